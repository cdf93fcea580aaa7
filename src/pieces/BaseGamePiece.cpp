/*
 * Supplies the default behaviour that bridge elements extend: run flags, world depth, highlight
 * tint, forced break and the tumble of a struck piece. StartSimulation clears isBroken and
 * ForceBreak sets it, so a forced break is reported once per run. StopSimulation ends the
 * element's coroutines, which includes a tumble still under way.
 */
#include "pieces/BaseGamePiece.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz::game {

void BaseGamePiece::StartSimulation() { isBroken = false; }

void BaseGamePiece::StopSimulation() { StopAllCoroutines(); }

void BaseGamePiece::SetHighlightVisibility(bool value, float alpha) {
    GameObject* highlight = highlightObject.get();
    if (!highlight) return;
    // An active highlight keeps its tint, so a hover never washes out a selection.
    if (highlight->activeSelf() && value) return;
    // Activated before tinting, because the search below passes false and so leaves out inactive
    // children.
    highlight->SetActive(value);
    if (!value) return;
    for (SpriteRenderer* sprite : highlight->GetComponentsInChildren<SpriteRenderer>(false))
        sprite->SetColor(Color{1.0f, 1.0f, 1.0f, alpha});
}

void BaseGamePiece::ResetPosition() { ShowGeometry(true); }

void BaseGamePiece::PrepareForSimulation() { SetDepthZ(0.0f); }

void BaseGamePiece::SetToEditorMode() { SetDepthZ(kPieceEditorZ); }

void BaseGamePiece::ForceBreak() {
    if (isBroken) return;
    // Reported before the flag is set, so code reached from this call still sees isBroken as
    // false.
    WorldBehaviourScript::Instance()->JointWasBroken(gameObject(), 1.0f);
    isBroken = true;
}

bool BaseGamePiece::CanBeDeleted() { return !IsPartOfSuspensionBridge(); }

bool BaseGamePiece::CanBeMoved() { return !IsPartOfSuspensionBridge(); }

// Goes by the parent's current type, not by isPartOfSuspension; an element whose parent is gone
// can be moved and deleted.
bool BaseGamePiece::IsPartOfSuspensionBridge() const {
    GameObject* parent = parentObject.get();
    if (!parent) return false;
    auto* piece = parent->GetComponent<BaseGamePiece>();
    return piece && piece->objectType == ObjectType::Suspension;
}

void BaseGamePiece::ShowGeometry(bool value) {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(value);
}

void BaseGamePiece::PlayFakeDepthAnimation(float zDepth, float duration) {
    if (unbreakable) return;
    StartCoroutine(DepthTumble(zDepth, duration));
}

Vector2 BaseGamePiece::PlanePosition(const GameObject* go) { return go ? go->transform()->position().xy() : Vector2{}; }

void BaseGamePiece::SetDepthZ(float z) {
    Vector3 p = transform()->position();
    p.z = z;
    transform()->SetPosition(p);
}

Routine BaseGamePiece::DepthTumble(float zDepth, float duration) {
    Vector3 spin = Vector3{static_cast<float>(Random::Range(0, 100)), static_cast<float>(Random::Range(0, 100)),
                           static_cast<float>(Random::Range(0, 100))}
                       .normalized();
    // A tumble that lasts no time is one step; one started while time stands still still ends.
    float frame = Time::deltaTime() > 0.0f ? Time::deltaTime() : Time::fixedDeltaTime();
    // The step is fixed at the start: a frame of 0.02 and a duration of 0.5 give 0.04, about 25
    // passes. The 2 exceeds the loop's limit, so only the pass at t = 0 runs.
    float step = duration > 0.0f ? frame / duration : 2.0f;
    for (float t = 0.0f; t <= 1.0f; t += step) {
        // Outside a run each pass waits two frames instead of one, so the tumble takes about twice
        // as long.
        if (!isSimulating) co_await Wait::NextFrame();
        // A quarter sine starts fast and eases out: at t = 0.5 the piece is already at about 0.71
        // of zDepth.
        SetDepthZ(zDepth * std::sin(t * Mathf::PI / 2.0f));
        transform()->SetLocalEulerAngles(transform()->localEulerAngles() + spin);
        co_await Wait::NextFrame();
    }
}

}  // namespace vz::game
