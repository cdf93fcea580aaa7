#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vz {

// Service base addresses and credentials. The shipped defaults file is read first, then the
// player's own file in the application data folder overrides it key by key. Values are never
// logged: some of them are secrets.
class ServiceConfig {
public:
    // Either file may be missing; a malformed one is reported and skipped. Returns false only
    // when the defaults could not be read.
    bool Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& overridePath);

    // "" when the key is absent.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    void Set(std::string key, std::string value);
    void Clear() { values_.clear(); }

    // A service's base address joined with a request path: trailing slashes of the base dropped,
    // "https://" put in front of a base without a scheme.
    static std::string JoinUrl(std::string base, std::string_view path);

private:
    // Merges one file into values_; false when it was missing or unusable.
    bool MergeFile(const std::filesystem::path& path, bool required);

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vz
