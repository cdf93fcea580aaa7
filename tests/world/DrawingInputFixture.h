#pragma once

#include <string>
#include <vector>

#include "BridgeEditingFixture.h"
#include "core/SettingsManager.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "world/InputWrapper.h"

namespace vz::game::testing {

// Records the HUD calls of the building screen too; the tutorial forbids what a test sets.
class InputFeedback : public RecordingFeedback {
public:
    bool TutorialForbids(TutorialRule rule) const override {
        for (TutorialRule r : forbidden)
            if (r == rule) return true;
        return false;
    }
    bool IsSomePanelShowing() const override { return panelShowing; }
    void ShowPistonRatePanelWithText(const std::string& text) override { pistonTexts.push_back(text); }
    void ToggleSelectionPanel(bool show) override { selectionPanel = show; }
    void ToggleSelectionCopyCut(bool enabled) override { copyCut = enabled; }
    void ToggleClipboardPanel(bool show) override { clipboardPanel = show; }
    void ShowClipboardDegreeSymbol(float angle) override { angles.push_back(angle); }

    std::vector<TutorialRule> forbidden;
    bool panelShowing = false;
    std::vector<std::string> pistonTexts;
    bool selectionPanel = false;
    bool copyCut = false;
    bool clipboardPanel = false;
    std::vector<float> angles;
};

// A 1280 x 720 screen under a camera at the origin with orthographic size 9: one world unit is 40
// pixels, the finger distance one unit. The pointer is scripted through the engine's input queue.
class DrawingInput : public BridgeEditing {
protected:
    static constexpr float kPixelsPerUnit = 40.0f;

    void SetUp() override {
        BridgeEditing::SetUp();
        InputWrapper::SimulateTouchWithMouse::Instance().Reset();
        input = std::make_shared<InputFeedback>();
        feedback = input;
        world()->SetFeedback(input);
        Screen::SetSize(1280, 720);
        GameObject* go = GameObject::Create("camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(9.0f);
        go->transform()->SetPosition({0.0f, 0.0f, -30.0f});
        SettingsManager* settings = SettingsManager::Instance();
        settings->autoDrawEnabled = false;
        settings->autoTriangulateEnabled = false;
        settings->lockCamera = false;
        // Past the first half second of real time, which counts as just after a connection.
        Frames(31);
    }
    void TearDown() override {
        InputWrapper::SimulateTouchWithMouse::Instance().Reset();
        BridgeEditing::TearDown();
    }

    static Vector2 ScreenAt(Vector2 w) { return {640.0f + w.x * kPixelsPerUnit, 360.0f + w.y * kPixelsPerUnit}; }
    static void Event(InputEvent::Type type, Vector2 at) {
        InputEvent e;
        e.type = type;
        e.button = 0;
        e.position = ScreenAt(at);
        e.hasPosition = true;
        InputSystem::Instance().Inject(e);
    }
    static void Key(KeyCode key, bool down) {
        InputEvent e;
        e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = key;
        InputSystem::Instance().Inject(e);
    }
    // Each is one frame with the pointer at a world point.
    static void Press(Vector2 w) {
        Event(InputEvent::Type::MouseMove, w);
        Event(InputEvent::Type::MouseDown, w);
        Frames(1);
    }
    static void DragTo(Vector2 w) {
        Event(InputEvent::Type::MouseMove, w);
        Frames(1);
    }
    static void Release(Vector2 w) {
        Event(InputEvent::Type::MouseMove, w);
        Event(InputEvent::Type::MouseUp, w);
        Frames(1);
    }
    // Drags in steps of at most `step` world units from one point to another.
    static void DragAlong(Vector2 from, Vector2 to, float step) {
        const int steps = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(from, to) / step)));
        for (int i = 1; i <= steps; ++i) DragTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    std::shared_ptr<InputFeedback> input;
    Camera* camera = nullptr;
};

}  // namespace vz::game::testing
