#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileEntry.h"

namespace vz {

// File helpers for everything the game stores. Every call reports failure through its result and one
// log line; none throws.
class FileSystem {
public:
    // Reads larger than this are refused unless the caller asks for more.
    static constexpr std::size_t kDefaultReadCap = 64u * 1024u * 1024u;

    // Replaces the file with exactly these bytes or leaves the old file untouched: temp file in the same
    // folder, write, fsync, rename over the target, fsync the folder. The folder must already exist.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The same with the temporary file made in tempFolder (created when missing), which must lie on the
    // target's file system: nothing half-written ever shows up in the target's folder.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                const std::filesystem::path& tempFolder);
    // Removes the temporary files that atomic writes of processes that have ended left behind (a process
    // killed between create and rename), in the folder and, when recursive, below it. Returns how many.
    static std::size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder, bool recursive);
    // The same for a file only its owner may read (mode 0600), such as a key: the bytes never sit in a
    // file with wider rights, and a replaced file that had them loses them.
    static bool WritePrivateFileAtomic(const std::filesystem::path& path, std::string_view bytes);

    // Whole file contents, or nothing when it is missing, unreadable or larger than maxBytes.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kDefaultReadCap);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                              std::size_t maxBytes = kDefaultReadCap);

    static bool Exists(const std::filesystem::path& path);
    static bool IsFile(const std::filesystem::path& path);
    static bool IsFolder(const std::filesystem::path& path);
    // Size and modification time of one file or folder (symbolic links are followed).
    static std::optional<FileEntry> Stat(const std::filesystem::path& path);

    // Direct children of a folder, files and folders, sorted by name. Empty with a log line when the folder
    // cannot be read.
    static std::vector<FileEntry> List(const std::filesystem::path& folder);
    // Every file and folder below the folder, sorted by path. Linked folders are listed but not entered,
    // so a link loop cannot trap the walk.
    static std::vector<FileEntry> ListRecursive(const std::filesystem::path& folder);
    // Regular files whose extension matches, with or without its dot ("kvl" or ".kvl"), ignoring ASCII
    // case so "A.KVL" copied in by hand still shows up.
    static std::vector<FileEntry> ListByExtension(const std::filesystem::path& folder, std::string_view extension,
                                                  bool recursive = false);

    // Creates the folder and any missing parents; true when it exists as a folder afterwards.
    static bool CreateFolder(const std::filesystem::path& folder);
    // Renames a file or folder; refuses to replace an existing destination. Falls back to copy and delete
    // across file systems.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Removes a file, a link or an empty folder.
    static bool Delete(const std::filesystem::path& path);
    // Removes a file or a folder with everything in it (links are removed, never followed).
    static bool DeleteRecursive(const std::filesystem::path& path);
};

}  // namespace vz
