#pragma once

#include <vector>

namespace vz {
class GameObject;
}

namespace vz::ui {

class CanvasGroup;
class Graphic;
class ILayoutElement;
class LayoutElement;
class Mask;
class RectTransform;

// What the interface needs to know about one object, kept up to date by the components themselves
// (they join in OnEnable and leave in OnDisable). The per-frame passes read it instead of searching
// every object's components, which would cost a type test for each of them.
struct UiNodeInfo {
    RectTransform* rect = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<Mask*> masks;
    std::vector<ILayoutElement*> layoutElements;
    std::vector<LayoutElement*> layoutOverrides;
    bool empty() const {
        return !rect && graphics.empty() && groups.empty() && masks.empty() && layoutElements.empty() && layoutOverrides.empty();
    }
};

// Engine use by the interface's own components.
class UiRegistry {
public:
    // The live interface parts of an object (only enabled components on active objects), or none.
    static const UiNodeInfo* Find(const GameObject* go);

    static void Add(const GameObject* go, RectTransform* r);
    static void Remove(const GameObject* go, RectTransform* r);
    static void Add(const GameObject* go, Graphic* g);
    static void Remove(const GameObject* go, Graphic* g);
    static void Add(const GameObject* go, CanvasGroup* g);
    static void Remove(const GameObject* go, CanvasGroup* g);
    static void Add(const GameObject* go, Mask* m);
    static void Remove(const GameObject* go, Mask* m);
    static void Add(const GameObject* go, ILayoutElement* e);
    static void Remove(const GameObject* go, ILayoutElement* e);
    static void Add(const GameObject* go, LayoutElement* e);
    static void Remove(const GameObject* go, LayoutElement* e);
    // Forgets everything (engine reset).
    static void Clear();
};

}  // namespace vz::ui
