#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The layout record of a radial arrangement of objects around an origin.
struct KVXUI_RadialAnimatorObject {
    std::vector<Handle<GameObject>> elements;
    Handle<GameObject> placeHolder;
    Vector3 origin;
    float radius = 256.0f;
    float radiusStep = 96.0f;
    bool expanded = false;
    Handle<GameObject> lastSelectedElement;

    void AddElement(GameObject* element) { elements.emplace_back(element); }
    void Reset() {
        elements.clear();
        expanded = false;
    }
};

}  // namespace vz::game
