#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vz::game {

// A text-rendering check: compares the current text of the custom-shape tooltip term with its
// English text, logs the comparison (negative, 0 or positive) and shows the term's text in its own
// text component.
class testtmpbug2 : public Component {
public:
    static constexpr std::string_view kEnglishText = "Edit the shape's points";
    void Start() override;
};

}  // namespace vz::game
