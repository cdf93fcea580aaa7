#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "world/WorldBehaviourScript.h"

namespace vz::game {

// One run of a catalogue level with a given bridge, in process, as the game plays it: the level
// entered by name into the world scene, the bridge rebuilt from its records, the run started and
// judged. The data folder is the caller's (a fresh one per trial keeps progress out of it).
class LevelTrial {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;

    struct Verdict {
        bool won = false;
        bool failed = false;
        // 0 not won, 1 won, 2 won under budget, 3 under budget with nothing broken.
        int state = 0;
        int32_t spent = 0;
        int32_t budget = 0;
        float maxStressPercent = 0.0f;
        bool broke = false;
        int pieces = 0;
        int events = 0;
        double seconds = 0.0;
    };

    // Runs at most maxSeconds of game time after the start. The bridge is rebuilt as a load rebuilds
    // it, so records the rebuild drops (missing anchors) build nothing.
    // Called once in the building view with -1, then after every frame of the run with the game
    // seconds since its start.
    using FrameObserver = std::function<void(double seconds)>;
    static Verdict Run(const std::string& levelName, const std::vector<ObjectSaveParameters>& bridge,
                       const std::filesystem::path& dataFolder, double maxSeconds = 90.0,
                       const FrameObserver& observer = {});

    // The level entered by name in a fresh engine with the data folder, up to the building view;
    // null when the level could not be set up. Leave() ends the engine and the data folder.
    static WorldBehaviourScript* EnterLevel(const std::string& levelName, const std::filesystem::path& dataFolder);
    static void Leave();
};

}  // namespace vz::game
