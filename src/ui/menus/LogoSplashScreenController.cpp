/*
 * Waits for a key, a touch or the time limit, then moves on to the splash scene once. Separately,
 * FadeOut dissolves this object and destroys it.
 */
#include "ui/menus/LogoSplashScreenController.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/input/Input.h"
#include "engine/platform/Adverts.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menus/MenuWidgets.h"

namespace vz::game {

void LogoSplashScreenController::Start() { shownAt_ = Time::realtimeSinceStartup(); }

void LogoSplashScreenController::Update() {
    if (done_) return;
    const bool pressed = Input::anyKeyDown() || Input::touchCount() > 0;
    // Measured in real time from Start, so changes to the game's time scale do not stretch the
    // wait.
    if (!pressed && Time::realtimeSinceStartup() - shownAt_ < kShowSeconds) return;
    done_ = true;
    LoadNext();
}

void LogoSplashScreenController::OnDestroy() {
    if (fadeOut) Messenger::RemoveListener(StaticStrings::FadeOutSplashScreen, this, &LogoSplashScreenController::FadeOut);
}

void LogoSplashScreenController::LoadNext() {
    Adverts::Call("ShowStart");
    Scene* active = SceneManager::GetActiveScene();
    // With the splash scene already active nothing is loaded, though the advert call above has
    // still been made.
    if (active && active->name() == kSplashScene) return;
    SceneManager::LoadScene(kSplashScene, LoadSceneMode::Single);
}

void LogoSplashScreenController::FadeOut() {
    auto* group = gameObject()->GetComponent<ui::CanvasGroup>();
    if (!group) {
        Destroy(gameObject());
        return;
    }
    // The object may be destroyed before the fade ends, so the callback checks a handle.
    Handle<GameObject> self = gameObject();
    MenuWidgets::FadeGroup(group, 0.0f, fadeOutDuration, true)->OnComplete([self] {
        if (self) Destroy(self.get());
    });
}

}  // namespace vz::game
