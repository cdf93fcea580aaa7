#pragma once

#include "app/lib/AppOptions.h"

namespace vz {

// Sets the engine up from the options, runs the main loop and shuts everything down.
class AppRunner {
public:
    explicit AppRunner(AppOptions options) : options_(std::move(options)) {}
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    void StartFirstScene();

    AppOptions options_;
};

}  // namespace vz
