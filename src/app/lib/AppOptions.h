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
    // The headless run of --level: a bridge save file to place, the game seconds the run may take
    // (180 when not given) and a file for its verdict. Without --level, --verdict reports at exit
    // the last run started.
    std::string bridge;
    std::optional<double> runSeconds;
    std::string verdict;

    // Parses argv. Returns an exit code when the program should stop at once (help, bad flags).
    static std::optional<int> Parse(int argc, char** argv, AppOptions& out);
};

}  // namespace vz
