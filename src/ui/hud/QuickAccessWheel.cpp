/*
 * Opens a ring of buttons at the pointer and shuts it again, scaling and fading at once. Open and
 * Close just run the animation; `m_bOpen` is kept by Toggle and CloseIfNecessary, so a direct call
 * to Open or Close leaves the flag behind. EnableBrush can only switch buttons on, so ResetTools
 * has to run first when the set of offered materials changes.
 */
#include "ui/hud/QuickAccessWheel.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace vz::game {

// On a 1920 x 1080 screen a pointer at (10, 1070) gives (90, 936): x is raised to the side margin
// and y lowered to 1080 - 144.
Vector2 QuickAccessWheel::ClampedCentre(Vector2 pointer, float screenWidth, float screenHeight) {
    // Upper bounds first, so a screen too small for both margins still ends at the lower ones.
    return {std::max(kMarginX, std::min(pointer.x, screenWidth - kMarginX)),
            std::max(kMarginBottom, std::min(pointer.y, screenHeight - kMarginTop))};
}

void QuickAccessWheel::Start() {
    transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    // A transparent group can still take the pointer, so input is switched off along with the
    // alpha.
    if (ui::CanvasGroup* g = canvasGroup.get()) {
        g->SetAlpha(0.0f);
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
}

void QuickAccessWheel::Toggle() {
    if (m_bOpen) Close();
    else Open();
    m_bOpen = !m_bOpen;
}

void QuickAccessWheel::Animate(float scale, float alpha, bool opening) {
    // The old sequence stops where it is, and its last callback can no longer clear the new
    // `sequence`.
    sequence.Kill(false);
    if (ui::CanvasGroup* g = canvasGroup.get()) {
        // Input changes when the motion starts: a closing wheel takes no more clicks, and an
        // opening one accepts them while it grows.
        g->SetInteractable(opening);
        g->SetBlocksRaycasts(opening);
    }
    Transform* t = transform();
    Handle<QuickAccessWheel> self = this;
    sequence = Tween::Sequence();
    sequence.Append(Tween::Scale(t, scale, kAnimationDuration));
    if (ui::CanvasGroup* g = canvasGroup.get())
        sequence.Insert(0.0f, Tween::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha,
                                        kAnimationDuration));
    sequence.AppendCallback([self, opening] {
        if (!self) return;
        if (opening) self->AnimationOpenFinished();
        else self->AnimationCloseFinished();
    });
    // Real time lets the wheel open and close in a paused game.
    sequence.SetUpdate(true)->SetTarget(this);
}

void QuickAccessWheel::Open() {
    const Vector3 pointer = Input::mousePosition();
    const Vector2 centre = ClampedCentre({pointer.x, pointer.y}, static_cast<float>(Screen::width()),
                                         static_cast<float>(Screen::height()));
    transform()->SetPosition({centre.x, centre.y, transform()->position().z});
    Animate(1.0f, 1.0f, true);
}

void QuickAccessWheel::Close() { Animate(0.0f, 0.0f, false); }

void QuickAccessWheel::CloseIfNecessary() {
    // The flag keeps a wheel that is already shut from playing its closing animation again.
    if (m_bOpen) Close();
    m_bOpen = false;
}

void QuickAccessWheel::SetToolEnabled(GameObject* button, bool value) {
    if (!button) return;
    if (ui::Button* b = button->GetComponentInChildren<ui::Button>(true)) b->SetInteractable(value);
}

void QuickAccessWheel::ResetTools() {
    for (const Handle<GameObject>* b : {&road, &wood, &steel, &hydraulic, &rope, &cable}) SetToolEnabled(b->get(), false);
}

void QuickAccessWheel::EnableBrush(BrushType brush) {
    switch (brush) {
        case BrushType::BrushRoad: SetToolEnabled(road.get(), true); break;
        case BrushType::BrushSegment: SetToolEnabled(wood.get(), true); break;
        case BrushType::BrushSegmentStrong: SetToolEnabled(steel.get(), true); break;
        case BrushType::BrushPiston: SetToolEnabled(hydraulic.get(), true); break;
        case BrushType::BrushRope: SetToolEnabled(rope.get(), true); break;
        case BrushType::BrushCableStrong: SetToolEnabled(cable.get(), true); break;
        // Other brushes have no button on the wheel and change nothing.
        default: break;
    }
}

}  // namespace vz::game
