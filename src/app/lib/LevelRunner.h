#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lib/RunVerdict.h"

namespace vz {

struct AppOptions;

// The headless proof of a bridge: enters a level as --level does, places a bridge from its save
// file a frame after the set-up, starts the run the next frame (as a start from the program, which
// no tutorial restriction or camera move holds back) and steps at 1/60 s until the run is won,
// failed or out of time. The executable's --bridge/--run-seconds/--verdict path and in-process
// callers (the level tool) share it.
class LevelRunner {
public:
    struct Options {
        // A catalogue level name or a level file.
        std::string level;
        // A bridge save file; empty: the bridge the level brings (its autosave, if any).
        std::string bridge;
        double runSeconds = 180.0;
        // Where the verdict is written as well; empty: standard output only.
        std::string verdictFile;
        // The application data folder for this run (settings, progress, saves); empty: the default.
        std::string dataDir;
        // Steps on to this frame after the verdict (0: stop at the verdict), then the screenshot.
        uint64_t frames = 0;
        std::string screenshot;
        int width = 1280;
        int height = 720;
        // Engine random seed; the runner seeds 1 when none is given, so runs repeat exactly.
        std::optional<uint32_t> seed;
    };
    struct Result {
        // 0 won, 1 failed or timeout, 2 bad input.
        int exitCode = 2;
        // None on bad input.
        std::optional<game::RunVerdict> verdict;
        std::string json;
    };

    // The whole run, exactly as `vuzazev --headless --level ...` makes it.
    static Result Run(const Options& options);

    // For the executable: whether these options ask for a run of the level.
    static bool IsRunRequested(const AppOptions& options);
    // Checks the run's own inputs before anything starts; an error line and 2 when they are bad.
    static std::optional<int> CheckInput(const AppOptions& options);
    // Drives the frames from the first scene to the verdict and beyond; fills verdict.
    static int Drive(const AppOptions& options, std::optional<game::RunVerdict>& verdict);
    // One JSON line on standard output, and the file written atomically when one is named.
    static bool Report(const game::RunVerdict& verdict, const std::string& file);
};

}  // namespace vz
