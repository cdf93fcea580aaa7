#pragma once

#include <string>

#include "core/SettingsManager.h"
#include "engine/scene/Component.h"
#include "engine/ui/GuiEvent.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// Captures a new binding for one row of the key mapping list: shows a prompt, waits for a key, a
// modifier key or a mouse button as the row accepts, swaps with the action that held it, and
// refreshes every row. Escape, Return and keypad Enter cancel. Bindings change in memory; the next
// settings save writes them.
class KeyMappingPanel : public Component, public ui::IGuiHandler {
public:
    using KeyMapAction = SettingsManager::KeyMapAction;

    // The prompt box; its text child receives the prompt.
    Handle<GameObject> renbindingNowPanel;
    Handle<GameObject> m_sender;
    bool rebindingKeyboard = false;
    bool rebindingMouse = false;
    bool rebindingModifier = false;

    void ChangeKey(GameObject* sender);
    void UpdateDisplayKeys();
    void UpdateKeyForModifier(KeyMapAction action, int keyCode);
    void ToggleBindingNowPanel(bool value);
    bool IsRemapping() const { return rebindingKeyboard || rebindingMouse || rebindingModifier; }
    // Also true in the frame a capture ended: the Return that cancels it is no Return for the
    // options panel, whichever of the two sees the key first.
    bool WasRemappingThisFrame() const;

    // Binds `code` to `action`, giving the action that held it the old binding. The material digits
    // are refused (false): no action holds them, so there is nothing to swap with.
    static bool Assign(KeyMapAction action, int code);
    // The prompt shown while waiting for a binding of `action`.
    static std::string PromptText(KeyMapAction action, bool mouseRow);

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    KeyMapAction SenderAction() const;
    long long captureEndedFrame_ = -1;
    void Bind(int code);
};

}  // namespace vz::game
