#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// Keeps the splash scene's loading screen (the object tagged "LoadingScreen") alive across the scene
// loads that follow.
class Preloader : public Component {
public:
    static constexpr const char* kLoadingScreenTag = "LoadingScreen";

    std::string levelName;  // read by nothing
    bool additive = false;  // read by nothing
    int frameNumber = -10;  // counts frames; read by nothing

    void Start() override;
    void Update() override { ++frameNumber; }
};

}  // namespace vz::game
