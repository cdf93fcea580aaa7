#pragma once

#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"
#include "world/WorldBehaviourScript.h"

namespace vz::ui {
class CanvasGroup;
}  // namespace vz::ui

namespace vz::game {

// The small ring of six material buttons the HUD opens at the pointer and closes as soon as a
// material is chosen. Only the materials the level offers can be pressed.
class QuickAccessWheel : public Component {
public:
    using BrushType = WorldBehaviourScript::BrushType;
    static constexpr float kAnimationDuration = 0.1f;
    // How far the centre keeps from the screen's edges, in pixels.
    static constexpr float kMarginX = 90.0f;
    static constexpr float kMarginBottom = 154.0f;
    static constexpr float kMarginTop = 144.0f;

    Handle<ui::CanvasGroup> canvasGroup;
    Handle<GameObject> road, wood, steel, hydraulic, rope, cable;
    bool m_bOpen = false;
    TweenSequence sequence;

    void Toggle();
    void Open();
    void Close();
    void CloseIfNecessary();
    void ResetTools();
    void EnableBrush(BrushType brush);
    static void SetToolEnabled(GameObject* button, bool value);
    void AnimationOpenFinished() { sequence = {}; }
    void AnimationCloseFinished() { sequence = {}; }

    // Where the wheel's centre goes for a pointer at `pointer` on a screen of that size.
    static Vector2 ClampedCentre(Vector2 pointer, float screenWidth, float screenHeight);

    void Start() override;

private:
    void Animate(float scale, float alpha, bool opening);
};

}  // namespace vz::game
