#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// A link of the manual: shows its address and opens it with the system's handler when clicked.
class VuzazevManualLink : public Component {
public:
    static VuzazevManualLink* Create(ui::RectTransform* parent);

    // Keeps u and shows it with every "mailto:" removed.
    void SetUrl(const std::string& u);
    // Opens the kept address; only http, https and mailto addresses open, others are refused with a
    // log line. True when it was handed on.
    bool Click();

    std::string url;
    Handle<ui::Text> label;
};

}  // namespace vz::game
