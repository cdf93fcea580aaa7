/*
 * Steps a split marker's index and keeps its sprite in line with it. Show sets the flag that
 * clicks and hovering test, together with the marker's opacity. A click and Cycle both go through
 * Step, but only the click tests the flag and informs a receiver among the children.
 */
#include "pieces/JointSplitChooser.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseGamePiece.h"
#include "pieces/SplitChooserCycleReceiver.h"

namespace vz::game {

void JointSplitChooser::Start() {
    if (SpriteRenderer* r = MarkerRenderer()) r->material()->SetRenderQueue(kRenderQueue);
}

void JointSplitChooser::Show(bool value) {
    interactable = value;
    if (SpriteRenderer* r = MarkerRenderer()) r->material()->SetColor(value ? Color::white() : Color{1.0f, 1.0f, 1.0f, 0.0f});
}

void JointSplitChooser::OnMouseUpAsButton() {
    // A chooser the split lesson has taken out of play is disabled.
    if (!interactable || !enabled()) return;
    Step();
    if (auto* receiver = gameObject()->GetComponentInChildren<SplitChooserCycleReceiver>()) receiver->Cycle();
}

void JointSplitChooser::OnMouseEnter() {
    if (!interactable) return;
    if (GameObject* piece = connectedPiece.get())
        if (auto* p = piece->GetComponent<BaseGamePiece>()) p->SetHighlightVisibility(true, kHoverAlpha);
}

void JointSplitChooser::OnMouseExit() {
    if (!interactable) return;
    if (GameObject* piece = connectedPiece.get())
        if (auto* p = piece->GetComponent<BaseGamePiece>()) p->SetHighlightVisibility(false, kHoverEndAlpha);
}

void JointSplitChooser::Cycle() { Step(); }

void JointSplitChooser::SetIndex(int32_t val) {
    // Stored as given, without the wrap that Step applies.
    index = val;
    UpdateLabel();
}

void JointSplitChooser::Step() {
    ++index;
    // With maxIndex 1 the index runs 0, 1, 0; a value set above the maximum also returns to 0 on
    // the next step.
    if (index > maxIndex) index = 0;
    UpdateLabel();
}

void JointSplitChooser::UpdateLabel() {
    SpriteRenderer* r = MarkerRenderer();
    if (!r) return;
    // An index other than 0 or 1 leaves the previous sprite showing.
    if (index == 0) r->SetSprite(number1);
    else if (index == 1) r->SetSprite(number2);
}

SpriteRenderer* JointSplitChooser::MarkerRenderer() const { return gameObject()->GetComponent<SpriteRenderer>(); }

}  // namespace vz::game
