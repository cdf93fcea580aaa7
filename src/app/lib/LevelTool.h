#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelTrial.h"
#include "app/lib/RunVerdict.h"

namespace vz::game {

// The level tool's commands, shared by its executable and the tests.
class LevelTool {
public:
    static int Main(int argc, char** argv);

    // The world descriptions shipped in the source tree, in world order.
    static std::vector<std::filesystem::path> DefaultWorldFiles();

    // What proving one level found.
    struct Proof {
        std::string level;
        // The executable's verdict of the stored solution, byte for byte (RunVerdict::ToJson).
        RunVerdict solution;
        int pieces = 0;  // in the stored solution
        bool emptyWon = false;
        bool emptyFailed = false;  // the run without a bridge was failed by a fall, not left to time out
        bool halfWon = false;
        float score = 0.0f;
        std::string problem;  // empty when the level is proven
    };
    // Runs the stored solution, no bridge, and three fixed-seed halves of the solution through the
    // executable's level runner, each in a fresh data folder under workFolder, on VZ_JOBS workers.
    static Proof ProveLevel(const LevelDescription& level, const std::filesystem::path& workFolder);
    // A level's difficulty: span, events, weight, mechanics and how little budget slack it leaves.
    static float DifficultyScore(const LevelConfig& config, const std::vector<LevelTrial::ObjectSaveParameters>& bridge);
};

}  // namespace vz::game
