#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vz {

// One row of a folder listing.
struct FileEntry {
    std::filesystem::path path;       // full path, as given folder + name
    std::string name;                 // last path component
    std::uint64_t size = 0;           // bytes; 0 for folders
    std::int64_t modifiedUtcSeconds = 0;  // seconds since 1970-01-01 UTC
    bool isFolder = false;
};

}  // namespace vz
