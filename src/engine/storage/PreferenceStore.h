#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vz {

// Key-value store of int, float and text values kept in one SQLite file (mode 0600, WAL journal).
// Values live in memory; Save() writes every change since the last save in one transaction, so a crash
// loses at most the unsaved changes and never leaves a half-written store. A store file that SQLite
// cannot read is renamed to "<file>.corrupt-<n>" and the store starts empty. Without a file (never
// opened, or the file could not be opened at all) the store works in memory only and Save() fails.
//
// Reading a key with another type than it holds gives the default, with one exception: an int read
// as float is converted, as a typed store widens. A float read as int gives the default rather than
// a silently truncated value.
//
// Main thread only.
class PreferenceStore {
public:
    PreferenceStore();
    // Does not save: leaving without Save() or Close() is the same as a crash.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Closes the current file (saving it) and loads the given one, creating it and its folder when
    // missing. False when the store fell back to memory only.
    bool Open(const std::filesystem::path& file);
    // Saves, then forgets the file and every value.
    void Close();
    // True while a file backs the store.
    bool IsOpen() const;
    const std::filesystem::path& file() const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last save in one transaction. True when nothing is left unsaved.
    bool Save();
    bool HasUnsavedChanges() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
