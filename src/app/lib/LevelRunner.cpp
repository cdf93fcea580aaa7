/*
 * Plays one level without a window and turns the outcome into a verdict and an exit code. Run
 * translates its options for AppRunner and collects the result, while CheckInput refuses bad input
 * before an engine is needed. Drive steps the shared MainLoop through set-up, bridge placement and
 * the run, polling a tracker after each step of the run, and hands the verdict to Report.
 */
#include "app/lib/LevelRunner.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/lib/AppOptions.h"
#include "app/lib/AppRunner.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

// The step is fixed and not taken from the wall clock, so a run of 180 s is about 10,800 frames
// however fast the machine is.
constexpr double kFrame = 1.0 / 60.0;
// The world scene and its level are in within a few frames; a level that never sets up is bad input.
constexpr int kMaxSetUpFrames = 600;

}  // namespace

// Fields are copied one by one, so a new option has no effect until it is added here. The run time
// is always set, which makes any call with a level count as a run for IsRunRequested, even without
// a bridge.
LevelRunner::Result LevelRunner::Run(const Options& o) {
    AppOptions options;
    options.headless = true;
    options.level = o.level;
    options.bridge = o.bridge;
    options.runSeconds = o.runSeconds;
    options.verdict = o.verdictFile;
    options.dataDir = o.dataDir;
    options.frames = o.frames;
    options.screenshot = o.screenshot;
    options.width = o.width;
    options.height = o.height;
    options.seed = o.seed;
    AppRunner runner(std::move(options));
    Result result;
    result.exitCode = runner.Run();
    result.verdict = runner.Verdict();
    if (result.verdict) result.json = result.verdict->ToJson();
    return result;
}

// A headless start with only a level is not a run; a bridge, a time limit or a verdict file has to
// be named as well.
bool LevelRunner::IsRunRequested(const AppOptions& options) {
    return options.headless && !options.level.empty() &&
           (!options.bridge.empty() || options.runSeconds || !options.verdict.empty());
}

std::optional<int> LevelRunner::CheckInput(const AppOptions& options) {
    // Written as a negated "above 0" so that NaN is refused too; a test for <= 0 would let it
    // pass.
    if (options.runSeconds && !(*options.runSeconds > 0.0)) {
        std::fprintf(stderr, "--run-seconds: expected a number of seconds above 0\n");
        return 2;
    }
    if ((!options.bridge.empty() || options.runSeconds) && options.level.empty()) {
        std::fprintf(stderr, "--bridge and --run-seconds need --level\n");
        return 2;
    }
    if (!options.bridge.empty()) {
        std::vector<game::WorldBehaviourScript::ObjectSaveParameters> records;
        if (FileSystem::IsFile(options.bridge))
            game::BridgeSaveCodec::ReadRecords(game::UserProgressManager::GetJSONStringForProgressFile(options.bridge),
                                               records);
        // A missing file, unreadable content and a save without pieces all leave the list empty
        // and end in the same refusal.
        if (records.empty()) {
            std::fprintf(stderr, "--bridge: '%s' is no readable bridge save file with pieces\n", options.bridge.c_str());
            return 2;
        }
    }
    return std::nullopt;
}

bool LevelRunner::Report(const game::RunVerdict& verdict, const std::string& file) {
    const std::string line = verdict.ToJson();
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
    if (file.empty()) return true;
    const std::filesystem::path path(file);
    // An error in making the folder is not looked at: the write below then fails and reports it.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (FileSystem::WriteFileAtomic(path, line + "\n")) return true;
    Log::Error("Could not write the verdict '{}'", file);
    return false;
}

int LevelRunner::Drive(const AppOptions& options, std::optional<game::RunVerdict>& verdict) {
    using game::WorldBehaviourScript;
    MainLoop& loop = MainLoop::Instance();
    game::RunTracker tracker;
    // The world is asked for again after frames instead of keeping the pointer, since a frame may
    // end it.
    auto world = [&tracker] { return tracker.World(); };
    WorldBehaviourScript* w = nullptr;
    for (int i = 0; i < kMaxSetUpFrames; ++i) {
        loop.Frame(kFrame);
        w = world();
        if (w && w->levelParameters) break;
    }
    if (!w || !w->levelParameters) {
        std::fprintf(stderr, "--level: '%s' could not be set up\n", options.level.c_str());
        return 2;
    }
    // A frame after the set-up, the bridge replaces whatever the level brought; the run starts the next.
    loop.Frame(kFrame);
    if ((w = world()) && !options.bridge.empty()) w->GUILoadFromFullFilePath(options.bridge, false);
    // No player reads the level's description in a program's run: it would only hide the run.
    if (game::DesktopUIManager* hud = game::UIManager::Instance()->instance.get())
        if (GameObject* panel = hud->levelDescriptionPanel.get()) panel->SetActive(false);
    loop.Frame(kFrame);
    if (!(w = world())) return 2;
    w->BeginRun();

    // The default applies when only a bridge or a verdict file was given.
    const double limit = options.runSeconds.value_or(180.0);
    for (;;) {
        loop.Frame(kFrame);
        tracker.Poll();
        w = world();
        if (!w) break;
        // Tested before the time limit, so a run decided on the very last frame still counts as
        // decided.
        if (w->RunJudged() || w->simulationState == WorldBehaviourScript::SimulationState::Fail) break;
        // Whole frames only: the run is out of time at the first frame that reaches the limit.
        if (Time::timeAsDouble() - w->RunStartTime() >= limit - 1e-9) break;
    }
    if (w) {
        verdict = tracker.Describe(*w, "timeout");
    } else if (tracker.Last()) {
        // The world went away during the run: the last polled state is reported, with its result
        // overwritten, so the exit code is 1.
        verdict = *tracker.Last();
        verdict->result = "timeout";
    }
    // Without a world or any polled state there is nothing to print, and the run counts as bad
    // input.
    if (!verdict) return 2;
    // Reported before the extra frames, so the verdict is already out while they run.
    Report(*verdict, options.verdict);
    while (Time::frameCount() < options.frames) loop.Frame(kFrame);
    return verdict->result == "won" ? 0 : 1;
}

}  // namespace vz
