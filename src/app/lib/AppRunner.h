#pragma once

#include "app/lib/AppOptions.h"

namespace vz {

class RenderSystem;

// Sets the engine up from the options, runs the main loop and shuts everything down.
class AppRunner {
public:
    explicit AppRunner(AppOptions options) : options_(std::move(options)) {}
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    void StartFirstScene();
    // Writes the last frame to --screenshot, if asked; false when that fails.
    bool WriteScreenshot(const RenderSystem& renderer) const;

    AppOptions options_;
};

}  // namespace vz
