#pragma once

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

class OptionsMobileUIController;
class OptionsUIController;

// Puts the two options panels together in code, every control wired to its handler: the full
// panel with its six tabs, key mapping list and dialogs, and the touch panel. Both are built closed,
// filling their parent (the overlay host's canvas), on a dimmed backdrop.
class OptionsPanelBuilder {
public:
    static OptionsUIController* BuildFull(ui::RectTransform* parent);
    static OptionsMobileUIController* BuildTouch(ui::RectTransform* parent);
};

}  // namespace vz::game
