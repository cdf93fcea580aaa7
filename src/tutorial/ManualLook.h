#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// The manual's shared look: sizes and colours of its texts, and pictures as interface sprites.
// Each element class builds its own object tree from these, the way a template would hold it.
class ManualLook {
public:
    ManualLook() = delete;

    static constexpr int kHeadingSize = 24;
    static constexpr int kBodySize = 18;
    static Color TextColor();
    static Color LinkColor();

    // A wrapping label that reports its height to the layout of its parent.
    static ui::Text* CreateText(ui::RectTransform* parent, const std::string& name, int size, bool bold);
    // Shows the text, or hides the label when the text is empty.
    static void ShowText(ui::Text* text, const std::string& value);
    // An object that lays its children out in a column (vertical) or a row, sized by them.
    static ui::RectTransform* CreateGroup(ui::RectTransform* parent, const std::string& name, bool vertical,
                                          float spacing);
    // The picture of that resource name ("Manual/…", or a sprite name), or none when it is missing;
    // missing pictures are not logged here.
    static ui::UiSpritePtr LoadPicture(const std::string& resource);
};

}  // namespace vz::game
