#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

// The logo scene's controller: shows the logo for a moment of real time (or until the player
// presses anything), then fires the start advert hook and loads the splash scene.
class LogoSplashScreenController : public Component {
public:
    static constexpr const char* kSplashScene = "Splash";
    // Real seconds the logo stays when nobody presses anything.
    static constexpr double kShowSeconds = 2.0;

    bool fadeIn = true;        // read by nothing
    Handle<GameObject> logo;   // read by nothing
    bool fadeOut = true;       // takes part in the splash fade-out
    float fadeOutDuration = 1.0f;

    void Start() override;
    // The logo's time is up after kShowSeconds of real time, or at the first key, click or tap.
    void Update() override;
    void OnDestroy() override;

    // Fires the advert hook "ShowStart", then loads the splash scene unless it is the active one.
    void LoadNext();
    // Fades the object's canvas group out over fadeOutDuration and destroys the object.
    void FadeOut();

private:
    double shownAt_ = 0.0;
    bool done_ = false;
};

}  // namespace vz::game
