#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vz::game {

// The splash scene's driver: readies the time scale, the quality level and the tweening package,
// keeps the three mouse bindings valid, and once the progress file is in decides where the game
// begins: the first unfinished tutorial level, or the main menu once the tutorial is done.
class SplashScreenScript : public Component {
public:
    static constexpr int kTweenCapacity = 200;
    static constexpr int kSequenceCapacity = 10;

    // True from the frame on which the progress store first said it has loaded.
    bool load = false;
    // Whether the progress file is in; the game's progress store by default (tests give their own).
    std::function<bool()> progressLoaded;

    void Awake() override;
    void Start() override;
    // The binding repair, then (one frame after the progress is in) the scene decision, once.
    void Update() override;

private:
    // Resets any of the three mouse-button actions whose binding is not a mouse button.
    static void RepairMouseBindings();
    void LoadNextScene();
    static void LoadFirstLevel();
    static void LoadMainMenu();

    bool decided_ = false;
};

}  // namespace vz::game
