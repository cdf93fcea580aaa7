#include "app/lib/AudienceTestScene.h"
#include "app/lib/AppRunner.h"

#include <cstdio>
#include <filesystem>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <span>
#include <thread>

#include "app/lib/HudTestScene.h"
#include "app/lib/LevelRunner.h"
#include "app/lib/TutorialTestScene.h"
#include "app/lib/ResultsTestScene.h"
#include "ui/menus/OptionsTestScenes.h"
#include "app/lib/LevelTestScene.h"
#include "app/lib/SkyTestScene.h"
#include "app/lib/ViewTestScene.h"
#include "engine/Log.h"
#include "progress/ProgressStore.h"
#include "progress/UserProgressManager.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiRenderBridge.h"
#include "engine/ui/UiTestScene.h"
#include "levels/LevelManager.h"
#include "levels/ShipCrossingTestScene.h"
#include "levels/VehicleDriveTestScene.h"
#include "progress/HistogramTestScene.h"
#include "progress/LocalAchievements.h"
#include "progress/PlatformWidgetTemplates.h"
#include "progress/StatsManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/text/Localization.h"
#include "ui/TermFiles.h"
#include "tutorial/ManualScenes.h"
#include "ui/WidgetTestScene.h"
#include "ui/menus/StartupScenes.h"
#include "world/BlueprintTestScene.h"
#include "app/lib/SandboxTestScene.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"

namespace vz {
namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;
constexpr const char* kEmptyScene = "Empty";
// Where the game starts unless the command line names a scene or a level.
constexpr const char* kFirstScene = game::StartupScenes::kLogoScene;
}  // namespace

int AppRunner::Run() {
    // A scripted session that cannot be read is not worth starting.
    if (!options_.inputScript.empty() && !InputSystem::Instance().LoadScript(options_.inputScript)) return 2;
    if (!options_.level.empty() && !game::LevelManager::Instance()->GetLevelByName(options_.level) &&
        !FileSystem::IsFile(options_.level)) {
        std::fprintf(stderr, "--level: '%s' is neither a catalogue level nor a level file\n", options_.level.c_str());
        return 2;
    }
    if (auto code = LevelRunner::CheckInput(options_)) return *code;
    InputSystem::Instance().SetScreenSize(options_.width, options_.height);
    if (!options_.dataDir.empty()) AppPaths::SetDataRoot(options_.dataDir);
    AppPaths::EnsureFolders();
    // A store that cannot be opened is moved aside by the store itself; the game goes on with defaults.
    PlayerPrefs::Open(AppPaths::PreferencesFile());
    // Progress is read (or migrated) before any scene asks for it, and answers from the first frame.
    game::UserProgressManager* progress = game::UserProgressManager::Instance();
    progress->LoadProgress();
    game::ProgressStore::SetCurrent(progress);
    if (!SceneManager::HasScene(kEmptyScene)) SceneManager::RegisterScene(kEmptyScene, [](Scene&) {});
    RegisterRenderTestScene();
    RegisterUiTestScene();
    game::RegisterWidgetTestScene();
    RegisterSkyTestScenes();
    RegisterLevelTestScenes();
    RegisterHudTestScene();
    RegisterTutorialTestScene();
    RegisterResultsTestScenes();
    RegisterAudienceTestScenes();
    RegisterViewTestScene();
    game::RegisterShipCrossingTestScene();
    game::RegisterVehicleDriveTestScene();
    game::RegisterManualScenes();
    game::RegisterHistogramTestScene();
    game::RegisterBlueprintTestScene();
    RegisterSandboxTestScenes();
    game::RegisterOptionsTestScenes();
    game::StartupScenes::RegisterAll();
    game::PlatformWidgetTemplates::EnsureRegistered();
    ui::UiRenderBridge::Install();
    ui::UiInputBridge::Install();
    Application::SetHeadless(options_.headless);
    // A level run repeats exactly: the debris lengths come from the random stream too.
    if (options_.seed)
        Random::InitState(static_cast<int>(*options_.seed));
    else if (LevelRunner::IsRunRequested(options_))
        Random::InitState(1);
    game::TermFiles::Load(Localization::Shared(), AppPaths::ResourceFolder() / "terms");
    // Headless runs get the silent backend; the sound groups load either way so timings match.
    SoundSystem::Instance().Init((AppPaths::ResourceFolder() / "sounds").string());
    int code = options_.headless ? RunHeadless() : RunWindowed();
    ReportLastRun();
    game::UserProgressManager::Instance()->OnApplicationQuit();
    MainLoop::ResetEngine();
    SoundSystem::Instance().Shutdown();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    return code;
}

namespace {

// Managers that must have started before their first caller, whichever scene comes first; they
// survive the scene loads that follow.
void StartLongLivedManagers() {
    game::StatsManager::Instance();
    game::LocalAchievements::Instance();
}

}  // namespace

void AppRunner::StartFirstScene() {
    if (!options_.level.empty()) {
        // The world scene replaces this one at the end of the first frame.
        SceneManager::LoadSceneNow(kEmptyScene, LoadSceneMode::Single);
        game::LevelManager* levels = game::LevelManager::Instance();
        if (levels->GetLevelByName(options_.level)) {
            levels->LoadLevelByName(options_.level);
        } else {
            // A file is played as a workshop-style level read from its path.
            const std::string name = std::filesystem::path(options_.level).stem().string();
            levels->LoadLevelExplicit(game::LevelManager::Level(std::filesystem::absolute(options_.level).string(),
                                                                game::LevelManager::LevelCategory::Other, name, "",
                                                                game::LevelManager::FileType::WorkshopItem, ""));
        }
        StartLongLivedManagers();
        return;
    }
    std::string first = options_.scene.empty() ? kFirstScene : options_.scene;
    if (!SceneManager::HasScene(first)) {
        Log::Error("Unknown scene '{}', starting in an empty scene", first);
        first = kEmptyScene;
    }
    SceneManager::LoadSceneNow(first, LoadSceneMode::Single);
    StartLongLivedManagers();
}

bool AppRunner::WriteScreenshot(const RenderSystem& renderer) const {
    if (options_.screenshot.empty()) return true;
    auto pixels = renderer.ReadScreenPixels();
    if (pixels.empty()) {
        Log::Error("No screenshot written: nothing was rendered (no OpenGL)");
        return false;
    }
    // Screenshots are opaque whatever the cameras cleared to.
    Texture2D shot(renderer.width(), renderer.height(), TextureFormat::RGB24);
    shot.SetPixels32(pixels);
    auto png = shot.EncodeToPNG();
    if (png.empty() || !FileSystem::WriteFileAtomic(options_.screenshot, std::span<const std::uint8_t>(png))) {
        Log::Error("Could not write the screenshot '{}'", options_.screenshot);
        return false;
    }
    return true;
}

int AppRunner::RunHeadless() {
    // Off-screen pixels cost a software rasteriser's time every frame: only when they are wanted.
    bool pixels = !options_.screenshot.empty() || options_.pixels;
    RenderSystem renderer(RenderConfig{pixels ? RenderMode::Headless : RenderMode::Null, options_.width, options_.height});
    StartFirstScene();
    if (LevelRunner::IsRunRequested(options_)) {
        const int code = LevelRunner::Drive(options_, verdict_);
        if (code == 2) return code;
        // A screenshot that cannot be written spoils a won run's answer, as it does any run's.
        return WriteScreenshot(renderer) ? code : 1;
    }
    // A fixed frame time keeps headless runs deterministic; each frame's start follows the runs.
    MainLoop::Instance().Run(
        [this] {
            tracker_.Poll();
            return kHeadlessFrameTime;
        },
        options_.frames);
    tracker_.Poll();
    return WriteScreenshot(renderer) ? 0 : 1;
}

void AppRunner::ReportLastRun() {
    if (options_.verdict.empty() || LevelRunner::IsRunRequested(options_)) return;
    verdict_ = tracker_.Last();
    if (!verdict_) {
        Log::Error("No verdict written to '{}': no run was started", options_.verdict);
        return;
    }
    LevelRunner::Report(*verdict_, options_.verdict);
}

int AppRunner::RunWindowed() {
    auto renderer = std::make_unique<RenderSystem>(
        RenderConfig{RenderMode::Windowed, options_.width, options_.height, "Vuzazev"});
    if (renderer->mode() != RenderMode::Windowed) {  // the window logged why
        renderer.reset();
        SDL_Quit();
        return 1;
    }
    StartFirstScene();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // The input system drains the window's events at the start of each frame (a close asks to quit).
    InputSystem::Instance().SetSdlEvents(true);
    auto frameDelta = [&] {
        tracker_.Poll();
        // Without a swap interval to pace us, sleep to about 60 frames a second.
        auto target = last + std::chrono::microseconds(16667);
        std::this_thread::sleep_until(target);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        return dt;
    };
    MainLoop::Instance().Run(frameDelta, options_.frames);
    InputSystem::Instance().SetSdlEvents(false);
    bool shot = WriteScreenshot(*renderer);
    renderer.reset();
    SDL_Quit();
    return shot ? 0 : 1;
}

}  // namespace vz
