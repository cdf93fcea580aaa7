#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// The world-space labels over a level: the letters of vehicles and their goal flags, checkpoint
// numbers and the event labels the world puts on every level. The overlay is a world-space canvas
// drawn through the main camera; each label is a badge (a translucent box sized to its text, with a
// NumberItemFlag) and a text child. Labels never take the pointer: clicks go on to the world.
class CreatorUIGameSpaceUI : public Singleton<CreatorUIGameSpaceUI> {
public:
    static constexpr float kLabelDepth = -10.0f;
    // World units per canvas unit of a badge, and the badge's text size in canvas units.
    static constexpr float kBadgeScale = 0.02f;
    static constexpr int kBadgeFontSize = 30;

    std::vector<Handle<GameObject>> items;

    void Awake() override;
    void Start() override;

    // A new shown label at p, moved up by 1 while another stands at the same x and y (to hundredths).
    GameObject* AddNumberedItemAtPosition(std::string_view text, Vector3 position);
    bool ItemExistsAtPosition(float x, float y) const;
    std::vector<GameObject*> ItemsAtPosition(float x, float y) const;
    // Labels sharing a spot are spread upwards one unit apart, in list order.
    void CheckAndResolveOverlaps();
    void ToggleVisibilityForItems(bool value);
    void SwitchToBuildingMode();
    // Takes one label off the list; the caller destroys it.
    void RemoveIndicator(GameObject* go);
    void Clear();
};

}  // namespace vz::game
