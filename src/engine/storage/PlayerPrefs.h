#pragma once

#include <filesystem>
#include <string>

namespace vz {

class PreferenceStore;

// The game's one preference store, reachable from everywhere. Start-up calls Open() (normally with
// AppPaths::PreferencesFile()) and shutdown calls Close(); until then values live in memory only.
// Types, conversions and crash behaviour are those of PreferenceStore. Main thread only.
class PlayerPrefs {
public:
    static bool Open(const std::filesystem::path& file);
    // Saves pending changes and goes back to an empty in-memory store.
    static void Close();
    static bool IsOpen();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every change since the last save in one transaction; false when something stays unsaved.
    static bool Save();

    // The instance behind the facade, for callers that need more than the calls above.
    static PreferenceStore& Store();
};

}  // namespace vz
