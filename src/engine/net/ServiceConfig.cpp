#include "engine/net/ServiceConfig.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace vz {
namespace {

constexpr std::uintmax_t kMaxConfigBytes = 1024 * 1024;

}  // namespace

bool ServiceConfig::Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& overridePath) {
    values_.clear();
    const bool defaultsRead = MergeFile(defaultsPath, true);
    if (!overridePath.empty()) MergeFile(overridePath, false);
    return defaultsRead;
}

bool ServiceConfig::MergeFile(const std::filesystem::path& path, bool required) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (required) Log::Warning("Service configuration {} not found", path.string());
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxConfigBytes) {
        Log::Error("Service configuration {} is unreadable or too large; ignored", path.string());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error("Service configuration {} could not be read; ignored", path.string());
        return false;
    }

    // Parse without exceptions: a parser message quotes the text around the fault, which may be a secret.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Service configuration {} is malformed; ignored", path.string());
        return false;
    }
    int skipped = 0;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            ++skipped;
            continue;
        }
        values_[key] = value.get<std::string>();
    }
    // Key names come from the player's file too, so only the count is reported.
    if (skipped > 0) Log::Warning("Service configuration {}: {} settings are not text; ignored", path.string(), skipped);
    return true;
}

std::string ServiceConfig::Get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool ServiceConfig::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void ServiceConfig::Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

std::string ServiceConfig::JoinUrl(std::string base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.find("://") == std::string::npos) base = "https://" + base;
    return base + std::string(path);
}

}  // namespace vz
