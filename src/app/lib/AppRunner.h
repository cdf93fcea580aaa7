#pragma once

#include <optional>

#include "app/lib/AppOptions.h"
#include "app/lib/RunVerdict.h"

namespace vz {

class RenderSystem;

// Sets the engine up from the options, runs the main loop and shuts everything down.
class AppRunner {
public:
    explicit AppRunner(AppOptions options) : options_(std::move(options)) {}
    int Run();
    // The verdict of the level run (--level with --bridge, --run-seconds or --verdict), or of the
    // last run started when --verdict is given without --level; none otherwise.
    const std::optional<game::RunVerdict>& Verdict() const { return verdict_; }

private:
    int RunHeadless();
    int RunWindowed();
    void StartFirstScene();
    // Writes the last frame to --screenshot, if asked; false when that fails.
    bool WriteScreenshot(const RenderSystem& renderer) const;

    // Reports the last run started to --verdict at exit, when no level run was asked for.
    void ReportLastRun();

    AppOptions options_;
    game::RunTracker tracker_;
    std::optional<game::RunVerdict> verdict_;
};

}  // namespace vz
