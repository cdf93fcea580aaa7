#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// One entry of the manual's chapter index.
class VuzazevManualIndex : public Component {
public:
    // The selected entry's colour.
    static constexpr const char* kSelectedColor = "D1D424FF";

    static VuzazevManualIndex* Create(ui::RectTransform* parent);

    // Shows the title and keeps the chapter's index.
    void SetChapter(const std::string& title, int32_t index);
    // Yellow when selected, white otherwise.
    void SetSelected(bool value);
    // Shows or hides the divider under the entry.
    void ShowDiv(bool val);
    // Selects its chapter in the panel that holds it, then marks itself selected.
    void Click();

    int32_t chapterIndex = 0;
    Handle<ui::Text> textObject;
    Handle<GameObject> div;
};

}  // namespace vz::game
