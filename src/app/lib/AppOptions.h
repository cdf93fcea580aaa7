#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// The command line of the executable.
struct AppOptions {
    bool headless = false;
    uint64_t frames = 0;  // 0: run until quit
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::string scene;
    // A catalogue level name or a level file to play; empty: none.
    std::string level;
    std::string screenshot;
    bool pixels = false;  // render off screen when headless even without a screenshot
    int width = 1280;
    int height = 720;
    std::string inputScript;

    // Parses argv. Returns an exit code when the program should stop at once (help, bad flags).
    static std::optional<int> Parse(int argc, char** argv, AppOptions& out);
};

}  // namespace vz
