#include "app/lib/AppRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"

namespace vz {
namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;
constexpr const char* kEmptyScene = "Empty";
}  // namespace

int AppRunner::Run() {
    // A scripted session that cannot be read is not worth starting.
    if (!options_.inputScript.empty() && !InputSystem::Instance().LoadScript(options_.inputScript)) return 2;
    InputSystem::Instance().SetScreenSize(options_.width, options_.height);
    if (!options_.dataDir.empty()) AppPaths::SetDataRoot(options_.dataDir);
    AppPaths::EnsureFolders();
    // A store that cannot be opened is moved aside by the store itself; the game goes on with defaults.
    PlayerPrefs::Open(AppPaths::PreferencesFile());
    if (!SceneManager::HasScene(kEmptyScene)) SceneManager::RegisterScene(kEmptyScene, [](Scene&) {});
    Application::SetHeadless(options_.headless);
    if (options_.seed) Random::InitState(static_cast<int>(*options_.seed));
    int code = options_.headless ? RunHeadless() : RunWindowed();
    MainLoop::ResetEngine();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    return code;
}

void AppRunner::StartFirstScene() {
    std::string first = options_.scene.empty() ? kEmptyScene : options_.scene;
    if (!SceneManager::HasScene(first)) {
        Log::Error("Unknown scene '{}', starting in an empty scene", first);
        first = kEmptyScene;
    }
    SceneManager::LoadSceneNow(first, LoadSceneMode::Single);
}

int AppRunner::RunHeadless() {
    StartFirstScene();
    // A fixed frame time keeps headless runs deterministic.
    MainLoop::Instance().Run([] { return kHeadlessFrameTime; }, options_.frames);
    return 0;
}

int AppRunner::RunWindowed() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Could not open a window ({}); use --headless where no display exists", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Vuzazev", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                          options_.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error("Could not open a window ({}); use --headless where no display exists", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    StartFirstScene();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // The input system drains the window's events at the start of each frame (a close asks to quit).
    InputSystem::Instance().SetSdlEvents(true);
    auto frameDelta = [&] {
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
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace vz
