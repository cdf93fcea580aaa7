/*
 * Looks the loading screen up by its tag once at start; if none is found, nothing is kept.
 */
#include "ui/menus/Preloader.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void Preloader::Start() {
    if (GameObject* screen = GameObject::FindWithTag(kLoadingScreenTag)) DontDestroyOnLoad(screen);
}

}  // namespace vz::game
