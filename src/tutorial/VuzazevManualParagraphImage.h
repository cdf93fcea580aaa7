#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {
class Image;
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// A paragraph with a picture beside its heading and body.
class VuzazevManualParagraphImage : public Component {
public:
    static constexpr float kPictureWidth = 280.0f;

    // A new element, last under parent.
    static VuzazevManualParagraphImage* Create(ui::RectTransform* parent);

    // As a paragraph's SetText, and shows the picture s, or hides the picture element without one.
    void SetText(const std::string& h, const std::string& b, ui::UiSpritePtr s);

    Handle<ui::Image> image;
    Handle<ui::Text> header;
    Handle<ui::Text> body;
};

}  // namespace vz::game
