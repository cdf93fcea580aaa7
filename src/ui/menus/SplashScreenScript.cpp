#include "ui/menus/SplashScreenScript.h"

#include "core/SettingsManager.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "levels/LevelManager.h"
#include "progress/UserProgressManager.h"

namespace vz::game {

void SplashScreenScript::Awake() { Time::SetTimeScale(1.0f); }

void SplashScreenScript::Start() {
    const int quality = SettingsManager::Instance()->aaQuality;
    if (QualitySettings::qualityLevel() != quality) QualitySettings::SetQualityLevel(quality, true);
    // Sized once here so the interface's animations never make the tween pool grow during play.
    Tween::SetCapacity(kTweenCapacity, kSequenceCapacity);
}

void SplashScreenScript::Update() {
    RepairMouseBindings();
    // A scene change takes effect at the end of the frame; until then the decision is not taken
    // again, so one launch asks for one load.
    if (decided_) return;
    if (load) {
        decided_ = true;
        LoadNextScene();
        return;
    }
    load = progressLoaded ? progressLoaded() : UserProgressManager::Instance()->Loaded();
}

void SplashScreenScript::RepairMouseBindings() {
    using Action = SettingsManager::KeyMapAction;
    SettingsManager* settings = SettingsManager::Instance();
    for (Action action : {Action::SelectDraw, Action::DeleteStopDraw, Action::MouseRotate}) {
        if (!Input::IsMouseButton(settings->KeyCodeForKeyAction(action))) settings->ResetKeyCodeForAction(action);
    }
}

void SplashScreenScript::LoadNextScene() {
    SettingsManager* settings = SettingsManager::Instance();
    if (settings->IsFirstLaunch()) {
        settings->SetAsPlayedBefore();
        LoadFirstLevel();
    } else if (LevelManager::Instance()->HasCompletedTutorial()) {
        LoadMainMenu();
    } else {
        LoadFirstLevel();
    }
}

void SplashScreenScript::LoadFirstLevel() { LevelManager::Instance()->LoadFirstLevel(false); }

void SplashScreenScript::LoadMainMenu() { LevelManager::Instance()->LoadMainMenu(); }

}  // namespace vz::game
