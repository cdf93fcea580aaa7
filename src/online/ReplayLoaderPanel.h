#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {
class Button;
class InputField;
}  // namespace vz::ui

namespace vz::game {

// The main menu's box that loads a replay by its gallery id: the load button hands the id to the
// menu above it and stays disabled until the menu's request has ended.
class ReplayLoaderPanel : public Component {
public:
    Handle<ui::InputField> galleryLoaderInputField;
    Handle<ui::Button> loadButton;

    // With an id typed: the menu's LoadSaveFileForReplay runs with it and the button is disabled.
    void Load();
    void SetLoadButtonEnabled(bool value);
};

}  // namespace vz::game
