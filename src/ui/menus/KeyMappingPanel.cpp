/*
 * Lets the player rebind a key by capturing the next fitting press. ChangeKey() remembers the row
 * and sets one of three flags; OnGUI() then takes keys and mouse buttons while Update() polls for
 * modifiers. Both paths go through Assign(), which writes to the settings, and on success they
 * refresh the rows and close the prompt. Closing it clears the flags and notes the frame, so other
 * code can tell a captured press from an ordinary one.
 */
#include "ui/menus/KeyMappingPanel.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/menus/KeyMappingRowElement.h"

namespace vz::game {

namespace {

// Digits 1 to 6 of the top row and the keypad, which Assign() refuses for every action. The range
// tests need the enum values of each group to be consecutive.
bool IsMaterialDigit(int code) {
    return (code >= static_cast<int>(KeyCode::Alpha1) && code <= static_cast<int>(KeyCode::Alpha6)) ||
           (code >= static_cast<int>(KeyCode::Keypad1) && code <= static_cast<int>(KeyCode::Keypad6));
}

// Used to keep modifiers out of OnGUI(). The Windows keys are listed here but not in
// kPolledModifiers, so neither path assigns them.
bool IsModifierKey(int code) {
    switch (static_cast<KeyCode>(code)) {
        case KeyCode::LeftShift:
        case KeyCode::RightShift:
        case KeyCode::LeftControl:
        case KeyCode::RightControl:
        case KeyCode::LeftAlt:
        case KeyCode::RightAlt:
        case KeyCode::LeftCommand:
        case KeyCode::RightCommand:
        case KeyCode::LeftWindows:
        case KeyCode::RightWindows: return true;
        default: return false;
    }
}

// These keys end a capture before anything is bound, so none of them can be chosen as a binding
// through OnGUI().
bool IsCancelKey(int code) {
    const auto k = static_cast<KeyCode>(code);
    return k == KeyCode::Escape || k == KeyCode::Return || k == KeyCode::KeypadEnter;
}

// The modifier keys a modifier row takes by polling, in the order they are looked at.
constexpr std::array<KeyCode, 8> kPolledModifiers{KeyCode::LeftShift,   KeyCode::RightShift, KeyCode::LeftAlt,
                                                  KeyCode::RightAlt,    KeyCode::LeftControl, KeyCode::RightControl,
                                                  KeyCode::LeftCommand, KeyCode::RightCommand};

}  // namespace

// Returns false, with nothing changed, only for a material digit. A key held by another action is
// swapped: if one action has Z and another Y, giving Y to the first leaves the second with Z.
bool KeyMappingPanel::Assign(KeyMapAction action, int code) {
    if (IsMaterialDigit(code)) return false;
    SettingsManager* s = SettingsManager::Instance();
    if (s->KeyAlreadyAssigned(code, action)) {
        // Read before the new code is written below; afterwards the old key would be lost and
        // there would be nothing to hand over.
        const int old = s->KeyCodeForKeyAction(action);
        for (int i = 0; i < SettingsManager::kKeyMapActionCount; ++i) {
            const auto holder = static_cast<KeyMapAction>(i);
            // ToolWheel and SplitJoint never give up their key in a swap, so the new code may end
            // up shared with them.
            if (holder == action || holder == KeyMapAction::ToolWheel || holder == KeyMapAction::SplitJoint) continue;
            if (s->keyMapping[static_cast<size_t>(i)] == code) {
                s->SetKeyCodeForAction(holder, old);
                // Only the first holder in action order receives the old key.
                break;
            }
        }
    }
    s->SetKeyCodeForAction(action, code);
    return true;
}

// The size and colour tags open and close across the joined pieces, so an edit has to keep them
// paired.
std::string KeyMappingPanel::PromptText(KeyMapAction action, bool mouseRow) {
    const std::string name = SettingsManager::Instance()->GetDisplayStringForKeyMapAction(action);
    if (mouseRow)
        return "<size=20>" + ScriptLocalization::Get("NewMouseButton") + "\n<#eedd44>" + name +
               "\n</color></size><size=14>(Press ESC to cancel)</size>";
    return "<size=20>" + ScriptLocalization::Get("NewKeyAction") + "\n<#eedd44>" + name + "\n</color></size><size=14>" +
           ScriptLocalization::Get("PressESC") + "</size>";
}

KeyMappingPanel::KeyMapAction KeyMappingPanel::SenderAction() const {
    const KeyMappingRowElement* row = m_sender ? m_sender->GetComponent<KeyMappingRowElement>() : nullptr;
    // The action is read when the key arrives, not when the prompt opened; StartStop is the answer
    // if the row cannot be found.
    return row ? row->action : KeyMapAction::StartStop;
}

void KeyMappingPanel::ChangeKey(GameObject* sender) {
    const KeyMappingRowElement* row = sender ? sender->GetComponent<KeyMappingRowElement>() : nullptr;
    // A sender without a row changes nothing, and a capture already running goes on.
    if (!row) return;
    m_sender = sender;
    // Cleared first so that exactly one flag is set afterwards, even when another row is chosen in
    // the middle of a capture.
    rebindingKeyboard = rebindingMouse = rebindingModifier = false;
    switch (row->type) {
        case Static::KeyMappingType::Modifier: rebindingModifier = true; break;
        case Static::KeyMappingType::Mouse: rebindingMouse = true; break;
        default: rebindingKeyboard = true; break;
    }
    // The prompt is optional: without its object the capture still runs, just unseen.
    if (GameObject* box = renbindingNowPanel.get()) {
        box->SetActive(true);
        if (ui::Text* t = box->GetComponentInChildren<ui::Text>(true))
            t->SetText(PromptText(row->action, row->type == Static::KeyMappingType::Mouse));
    }
}

void KeyMappingPanel::UpdateDisplayKeys() {
    // All rows are refreshed, not only the sender's, because a swap in Assign() changes two of
    // them.
    for (KeyMappingRowElement* row : gameObject()->GetComponentsInChildren<KeyMappingRowElement>(true)) row->RefreshKey();
}

void KeyMappingPanel::Bind(int code) {
    // A refused key leaves the prompt up: the player picks another.
    if (!Assign(SenderAction(), code)) return;
    UpdateDisplayKeys();
    ToggleBindingNowPanel(false);
}

// Ends like Bind(), but takes its action from the caller; a refused key keeps the prompt open here
// too.
void KeyMappingPanel::UpdateKeyForModifier(KeyMapAction action, int keyCode) {
    if (!Assign(action, keyCode)) return;
    UpdateDisplayKeys();
    ToggleBindingNowPanel(false);
}

void KeyMappingPanel::ToggleBindingNowPanel(bool value) {
    if (GameObject* box = renbindingNowPanel.get()) box->SetActive(value);
    if (!value) {
        // Has to come before the flags are cleared, while the capture still counts as running.
        // Closing a panel that captures nothing leaves the noted frame alone.
        if (IsRemapping()) captureEndedFrame_ = static_cast<long long>(Time::frameCount());
        rebindingKeyboard = rebindingMouse = rebindingModifier = false;
    }
}

// Stays true for the rest of the frame in which a capture ended: if it ends in frame 120, the
// answer is true in 120 and false in 121, unless a new capture has begun.
bool KeyMappingPanel::WasRemappingThisFrame() const {
    return IsRemapping() || captureEndedFrame_ == static_cast<long long>(Time::frameCount());
}

void KeyMappingPanel::OnEnable() {
    // Drops a capture left over from before the panel was hidden, so the first key after reopening
    // is not taken as a binding.
    rebindingKeyboard = rebindingMouse = rebindingModifier = false;
    UpdateDisplayKeys();
}

void KeyMappingPanel::OnGUI() {
    if (!IsRemapping()) return;
    const ui::GuiEvent* e = ui::GuiEvent::current();
    if (!e) return;
    if (e->type == ui::GuiEventType::KeyDown) {
        if (IsCancelKey(e->keyCode)) {
            ToggleBindingNowPanel(false);
            return;
        }
        // Left to Update(), which takes them for modifier rows only; on a keyboard row a lone
        // Shift is ignored and the prompt stays.
        if (IsModifierKey(e->keyCode)) return;
        // A modifier row accepts ordinary keys here as well. On a mouse row the key is swallowed
        // without effect.
        if (rebindingKeyboard || rebindingModifier) Bind(e->keyCode);
        return;
    }
    // The button's index itself is stored as the code, not a KeyCode value.
    if (e->type == ui::GuiEventType::MouseDown && rebindingMouse) Bind(e->button);
}

void KeyMappingPanel::Update() {
    if (!rebindingModifier) return;
    // These keys cancel in OnGUI(), so a modifier pressed in the same frame must not be bound
    // first.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) return;
    // If two modifiers go down in one frame, the earlier in the list wins, for example left Shift
    // over left Control.
    for (KeyCode k : kPolledModifiers) {
        if (Input::GetKeyDown(k)) {
            UpdateKeyForModifier(SenderAction(), static_cast<int>(k));
            return;
        }
    }
}

}  // namespace vz::game
