/*
 * Drives the key rebinding panel inside a fully built options menu and checks stored bindings, row
 * labels and the prompt. The fixture opens the menu before each test, and its helpers find a row
 * by action, read its label or stored binding, and post key events to the interface. A capture
 * starts with ChangeKey on a row's object and lasts until an input is accepted or the capture is
 * cancelled. Results are read from the settings and from the panel, since the two must agree after
 * a capture.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiKeyEvent.h"
#include "ui/menus/BindableKeyText.h"
#include "ui/menus/KeyMappingPanel.h"
#include "ui/menus/KeyMappingRowElement.h"
#include "ui/menus/OptionsFixture.h"
#include "ui/menus/OptionsPanelBuilder.h"
#include "ui/menus/OptionsUIController.h"

namespace vz::game::testing {
namespace {

using Action = SettingsManager::KeyMapAction;

// Bindings are plain ints. A key row holds the value of its KeyCode and a mouse row holds a button
// number, so keys are cast before they are compared.
int Code(KeyCode k) { return static_cast<int>(k); }

class KeyMappingTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        options = OptionsPanelBuilder::BuildFull(root());
        options->gameObject()->SetActive(true);
        Frames(20);
        keys = options->keyMappingPanel.get();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // panel.
        ASSERT_NE(keys, nullptr);
    }
    // Returns the first row found for the action, or null when there is none. Callers use the
    // result unchecked, so pass actions that have a row.
    KeyMappingRowElement* Row(Action a) const {
        for (KeyMappingRowElement* r : keys->gameObject()->GetComponentsInChildren<KeyMappingRowElement>(true))
            if (r->action == a) return r;
        return nullptr;
    }
    std::string Shown(Action a) const { return Row(a)->currentKeyText->text(); }
    bool PromptUp() const { return keys->renbindingNowPanel->activeSelf(); }
    // Posts a single key-down to the event system, without the fixture's Key and with no key-up
    // after it.
    static void InterfaceKey(KeyCode k) {
        ui::UiKeyEvent e;
        e.keyCode = Code(k);
        e.down = true;
        ui::EventSystem::Current().ProcessKey(e);
    }
    int Bound(Action a) const { return settings->KeyCodeForKeyAction(a); }

    OptionsUIController* options = nullptr;
    KeyMappingPanel* keys = nullptr;
};

TEST_F(KeyMappingTest, ConflictsSwapExceptForTheSharedAndMaterialKeys) {
    struct Case {
        Action action;
        KeyCode key;
        bool accepted;
        Action other;      // an action whose binding is checked afterwards
        KeyCode otherKey;  // what it holds then
    };
    const Case cases[] = {
        // Undo (Z) takes G from the grid, which gets Z.
        {Action::UndoKey, KeyCode::G, true, Action::ToggleGrid, KeyCode::Z},
        // The tool wheel's A is shared on purpose: it keeps A.
        {Action::StartStop, KeyCode::A, true, Action::ToolWheel, KeyCode::A},
        // A modifier action bound to a plain key swaps with the key's holder.
        {Action::MoveModifier, KeyCode::P, true, Action::PauseSimulation, KeyCode::LeftShift},
        // The material digits are refused; nothing moves.
        {Action::Redo, KeyCode::Alpha3, false, Action::StartStop, KeyCode::Space},
        {Action::Redo, KeyCode::Keypad6, false, Action::StartStop, KeyCode::Space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SettingsManager::KeyMapActionName(c.action)));
        // Starting from the defaults keeps a swap made by one case out of the next. It must come
        // before the old binding is read, as a refused key has to leave exactly that value.
        settings->ResetKeyBindings();
        const int before = Bound(c.action);
        EXPECT_EQ(KeyMappingPanel::Assign(c.action, Code(c.key)), c.accepted);
        EXPECT_EQ(Bound(c.action), c.accepted ? Code(c.key) : before);
        EXPECT_EQ(Bound(c.other), Code(c.otherKey));
    }
}

TEST_F(KeyMappingTest, RowsShowKeysMouseButtonsAndTheDoubleClick) {
    EXPECT_EQ(Shown(Action::StartStop), "Space");
    EXPECT_EQ(Shown(Action::MoveModifier), "LeftShift");
    EXPECT_EQ(Shown(Action::SplitJoint), "[Double Click]");
    // Stored buttons count from 0 and labels from 1, so a stored 1 is shown as 2.
    settings->SetKeyCodeForAction(Action::MouseRotate, 1);
    // The setting was written past the panel, so the row has to be told to read it again.
    Row(Action::MouseRotate)->RefreshKey();
    EXPECT_EQ(Shown(Action::MouseRotate), "[Mouse] 2");
    // Rows are zebra-coloured in list order.
    EXPECT_FLOAT_EQ(Row(Action::StartStop)->background->color().r, 0.1f);
    EXPECT_FLOAT_EQ(Row(Action::SelectDraw)->background->color().r, 0.2f);
}

TEST_F(KeyMappingTest, CaptureByKeyRefusesDigitsAndCancelsOnEscape) {
    keys->ChangeKey(Row(Action::UndoKey)->gameObject());
    EXPECT_TRUE(PromptUp());
    EXPECT_EQ(keys->renbindingNowPanel->GetComponentInChildren<ui::Text>(true)->text(),
              "<size=20>[NewKeyAction]\n<#eedd44>" + settings->GetDisplayStringForKeyMapAction(Action::UndoKey) +
                  "\n</color></size><size=14>[PressESC]</size>");
    // Escape ends the capture and leaves Undo on Z; it is not taken as the new key.
    InterfaceKey(KeyCode::Escape);
    EXPECT_FALSE(PromptUp());
    EXPECT_FALSE(keys->IsRemapping());
    EXPECT_EQ(Bound(Action::UndoKey), Code(KeyCode::Z));

    keys->ChangeKey(Row(Action::UndoKey)->gameObject());
    // A refused digit keeps the prompt open, so the player can press another key without starting
    // again.
    InterfaceKey(KeyCode::Alpha2);
    EXPECT_TRUE(PromptUp());
    InterfaceKey(KeyCode::LeftShift);  // modifiers are for modifier rows
    EXPECT_TRUE(keys->IsRemapping());
    InterfaceKey(KeyCode::U);
    EXPECT_FALSE(PromptUp());
    EXPECT_EQ(Bound(Action::UndoKey), Code(KeyCode::U));
    EXPECT_EQ(Shown(Action::UndoKey), "U");
}

TEST_F(KeyMappingTest, ModifierRowsPollShiftAndMouseRowsTakeAButton) {
    keys->ChangeKey(Row(Action::DeleteModifier)->gameObject());
    // A modifier row looks at the held keys during a frame, so the key must stay down while one
    // frame runs. Releasing it first would leave nothing to poll.
    Key(KeyCode::RightShift, true);
    Frames(1);
    Key(KeyCode::RightShift, false);
    EXPECT_FALSE(keys->IsRemapping());
    EXPECT_EQ(Shown(Action::DeleteModifier), "RightShift");

    keys->ChangeKey(Row(Action::MouseRotate)->gameObject());
    EXPECT_NE(keys->renbindingNowPanel->GetComponentInChildren<ui::Text>(true)->text().find("(Press ESC to cancel)"),
              std::string::npos);
    InterfaceKey(KeyCode::Q);  // keys do not bind a mouse row
    EXPECT_TRUE(keys->IsRemapping());
    // The middle button is stored as 2 and shown as 3, one higher, as on the other mouse labels.
    ui::EventSystem::Current().PressPointer(ui::InputButton::Middle);
    ui::EventSystem::Current().ReleasePointer(ui::InputButton::Middle);
    EXPECT_FALSE(keys->IsRemapping());
    EXPECT_EQ(Bound(Action::MouseRotate), 2);
    EXPECT_EQ(Shown(Action::MouseRotate), "[Mouse] 3");
}

TEST_F(KeyMappingTest, TheReturnThatCancelsACaptureDoesNotSaveTheOptions) {
    // Keys reach the interface as they do in the game, so the capture sees this Return too.
    ui::UiInputBridge::Install();
    // Moving the slider does not touch the stored level yet. It stays at 1.0 until the options are
    // saved, which is how the test tells a saving Return from a cancelling one.
    options->optionsMasterAudioSlider->SetValue(0.3f);
    keys->ChangeKey(Row(Action::UndoKey)->gameObject());
    Tap(KeyCode::Return);
    EXPECT_TRUE(options->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(settings->masterAudioLevel, 1.0f);
    // With no capture running, Return saves.
    Tap(KeyCode::Return);
    EXPECT_FALSE(options->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(settings->masterAudioLevel, 0.3f);
    // Takes the bridge out again so that it does not stay installed for later tests. The checks
    // above are all EXPECTs, so a failed one still reaches this call.
    ui::UiInputBridge::Uninstall();
}

TEST_F(KeyMappingTest, ResetRestoresDefaultsAndBindableTextsNameTheKey) {
    KeyMappingPanel::Assign(Action::UndoKey, Code(KeyCode::U));
    // Resetting takes two steps: this call opens the confirmation, and ResetConfirm puts the
    // defaults back, here U to Z.
    options->ResetControls();
    EXPECT_TRUE(options->resetControlsPanel->activeSelf());
    options->ResetConfirm();
    EXPECT_EQ(Shown(Action::UndoKey), "Z");

    GameObject* label = GameObject::Create("Hint");
    // The label stays inactive while the component is filled in. Activating it comes last, so the
    // text is expected to be built from the final prefix, suffix and action.
    label->SetActive(false);
    ui::Text* text = label->AddComponent<ui::Text>();
    auto* bindable = label->AddComponent<BindableKeyText>();
    bindable->prefix = "Press [";
    bindable->suffix = "] to undo";
    bindable->action = Action::UndoKey;
    label->SetActive(true);
    EXPECT_EQ(text->text(), "Press [Z] to undo");
}

}  // namespace
}  // namespace vz::game::testing
