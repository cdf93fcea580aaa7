#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vz::ui {

class Button;
class Dropdown;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class ScrollWheelPicker;
class Slider;
class Text;
class Toggle;

// The look of the widgets DefaultControls builds.
struct UiStyle {
    Color panelColor{0.15f, 0.16f, 0.19f, 0.96f};
    Color widgetColor{0.86f, 0.88f, 0.91f, 1.0f};
    Color fieldColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color accentColor{0.20f, 0.50f, 0.90f, 1.0f};
    Color textColor{0.11f, 0.11f, 0.13f, 1.0f};
    Color lightTextColor{0.94f, 0.95f, 0.97f, 1.0f};
    Color placeholderColor{0.50f, 0.50f, 0.55f, 1.0f};
    Color trackColor{0.45f, 0.48f, 0.53f, 1.0f};
    int fontSize = 18;
};

// Builds ready-made widgets with their child objects wired up, the way the game's panels are put
// together in code. Each returns the widget's main component; its object is a child of parent, sized
// like a typical control and anchored at the parent's centre.
class DefaultControls {
public:
    static UiStyle& style();

    static Image* CreatePanel(RectTransform* parent, const std::string& name = "Panel");
    static Image* CreateImage(RectTransform* parent, const std::string& name = "Image");
    static Text* CreateText(RectTransform* parent, const std::string& text, const std::string& name = "Text");
    static Button* CreateButton(RectTransform* parent, const std::string& label, const std::string& name = "Button");
    static Toggle* CreateToggle(RectTransform* parent, const std::string& label, const std::string& name = "Toggle");
    static Slider* CreateSlider(RectTransform* parent, const std::string& name = "Slider");
    static Dropdown* CreateDropdown(RectTransform* parent, const std::vector<std::string>& options,
                                    const std::string& name = "Dropdown");
    static InputField* CreateInputField(RectTransform* parent, const std::string& placeholder,
                                        const std::string& name = "InputField");
    // A vertical scroll view; its content (anchored to the top, full width) is ScrollRect::content().
    static ScrollRect* CreateScrollView(RectTransform* parent, const std::string& name = "Scroll View");
    static ScrollWheelPicker* CreateScrollWheelPicker(RectTransform* parent, const std::string& name = "Wheel Picker");
};

}  // namespace vz::ui
