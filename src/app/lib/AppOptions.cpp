/*
 * Turns the command line into an AppOptions with CLI11. Most options are bound straight to fields
 * of the result, so a flag that is not given leaves the field's default in place. The seed, the
 * run time and the size go through locals instead and are copied or checked once parsing has
 * succeeded. An empty return value means that the program should go on.
 */
#include "app/lib/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace vz {

std::optional<int> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
    CLI::App app{"vuzazev - build bridges, then watch them hold (or not)", "vuzazev"};
    app.add_flag("--headless", out.headless, "Run without a window or display");
    app.add_option("--frames", out.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", out.dataDir, "Folder for settings, progress and saves (overrides VUZAZEV_DATA_DIR)");
    // A local, because the field is optional: copying it only when the flag was given keeps
    // "--seed 0" distinct from no seed at all.
    uint32_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the engine's random generator");
    app.add_option("--scene", out.scene, "Start in this registered scene");
    app.add_option("--level", out.level, "Play this catalogue level, or this level file");
    app.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG file");
    app.add_flag("--pixels", out.pixels, "With --headless, render off screen even without --screenshot");
    std::string size;
    auto* sizeOpt = app.add_option("--size", size, "Window or off-screen size, WxH (default 1280x720)");
    app.add_option("--input", out.inputScript, "Drive the run from a scripted input file");
    app.add_option("--bridge", out.bridge, "With --level: place this bridge save file, then run it");
    double runSeconds = 0.0;
    auto* runSecondsOpt = app.add_option("--run-seconds", runSeconds, "With --level: game seconds the run may take (180)");
    app.add_option("--verdict", out.verdict, "Write the verdict of the run to this JSON file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for a help request too; exit prints the help or the error and returns 0 for
        // help, non-zero for a bad flag.
        return app.exit(e);
    }
    if (*seedOpt) out.seed = seed;
    if (*runSecondsOpt) out.runSeconds = runSeconds;
    if (*sizeOpt) {
        int w = 0, h = 0;
        char x = 0;
        // "800x600" fills all three values; "800x" fills two and "800*600" has the wrong
        // separator, so both are refused before width or height is touched.
        if (std::sscanf(size.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
            w > 8192 || h > 8192) {
            std::fprintf(stderr, "--size: expected WxH between 16x16 and 8192x8192, got '%s'\n", size.c_str());
            return 2;
        }
        out.width = w;
        out.height = h;
    }
    return std::nullopt;
}

}  // namespace vz
