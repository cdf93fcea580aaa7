#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// A paragraph of the manual: an optional heading over its body text.
class VuzazevManualParagraph : public Component {
public:
    // A new paragraph element, last under parent.
    static VuzazevManualParagraph* Create(ui::RectTransform* parent);

    // Shows h as heading and b as body; an empty text hides its element.
    void SetText(const std::string& h, const std::string& b);
    // Centres both texts (the contact chapter).
    void SetCentred();

    Handle<ui::Text> header;
    Handle<ui::Text> body;
};

}  // namespace vz::game
