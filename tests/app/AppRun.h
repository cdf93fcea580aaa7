#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/AppOptions.h"
#include "app/lib/AppRunner.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileSystem.h"

namespace vz {

// Runs the executable's start-up path with these flags, exactly as main() does.
inline int RunApp(std::vector<std::string> args) {
    args.insert(args.begin(), "vuzazev");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    AppOptions options;
    if (auto code = AppOptions::Parse(static_cast<int>(args.size()), argv.data(), options)) return *code;
    return AppRunner(std::move(options)).Run();
}

// A screenshot the executable wrote, or null when it is missing or no PNG.
inline std::unique_ptr<Texture2D> LoadPng(const std::filesystem::path& file) {
    auto bytes = FileSystem::ReadBytes(file);
    if (!bytes) return nullptr;
    auto image = std::make_unique<Texture2D>(1, 1);
    if (!image->LoadImage(*bytes)) return nullptr;
    return image;
}

// Hides any display the test machine has, for the life of the object.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~NoDisplay() {
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
        for (size_t i = 0; i < saved_.size(); ++i)
            if (saved_[i]) ::setenv(names[i], saved_[i]->c_str(), 1);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

}  // namespace vz
