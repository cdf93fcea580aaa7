// The line-tracer facade of the guide-lines canvas: the rest of the game reaches the tracer only
// through these, so the tracer's own steps stay private to it.
#include "engine/scene/GameObject.h"
#include "world/ArcTracer.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {

// The tracer's object starts inactive and stays so until LineTracerDrawFrom activates it.
// LineTracerSetVisibilityForSimulation can later switch the same flag.
void LinesCanvasManager::MakeArcTracer() {
    GameObject* go = GameObject::Create("arcTracer", transform());
    arcTracer = Handle<ArcTracer>(go->AddComponent<ArcTracer>());
    go->SetActive(false);
}

void LinesCanvasManager::LineTracerDrawFrom(Vector2 pos) {
    if (!arcTracer) return;
    // A stroke must begin here rather than in LineTracerDrawTo, which does not activate the
    // object.
    arcTracer->gameObject()->SetActive(true);
    arcTracer->StartDrawingFrom(pos);
}

void LinesCanvasManager::LineTracerDrawTo(Vector2 pos) {
    if (arcTracer) arcTracer->ContinueDrawingTo(pos);
}

bool LinesCanvasManager::LineTracerFinish() { return arcTracer && arcTracer->Finish(); }

void LinesCanvasManager::LineTracerClear() {
    if (arcTracer) arcTracer->Clear();
    // The remembered visibility is dropped as well, so returning to editing does not bring back a
    // trace that was cleared in the meantime.
    lineTracerPreviousVisibility = false;
}

void LinesCanvasManager::LineTracerFlip() {
    if (arcTracer) arcTracer->Flip();
}

void LinesCanvasManager::LineTracerSetShape(int t) {
    if (arcTracer) arcTracer->SetShape(t);
}

void LinesCanvasManager::LineTracerSetShapeSilent(int t) {
    if (arcTracer) arcTracer->SetShapeSilent(t);
}

void LinesCanvasManager::LineTracerChangeDensity(int value) {
    if (!arcTracer) return;
    if (value < 0) arcTracer->DecreaseDensity();
    else if (value > 0) arcTracer->IncreaseDensity();
}

Vector2 LinesCanvasManager::LineTracerGetFrom() const { return arcTracer ? arcTracer->From() : Vector2{}; }

Vector2 LinesCanvasManager::LineTracerGetTo() const { return arcTracer ? arcTracer->To() : Vector2{}; }

// Without a tracer the short circuit answers false, as in the other queries here that return a
// bool.
bool LinesCanvasManager::LineTracerToggleTangetLock() { return arcTracer && arcTracer->ToggleTangetLock(); }

void LinesCanvasManager::LineTracerShowHandles(bool value) {
    if (arcTracer) arcTracer->ShowHandles(value);
}

bool LinesCanvasManager::LineTracerIsVisible() const { return arcTracer && arcTracer->IsTracerVisible(); }

bool LinesCanvasManager::LineTracerActiveBetweenPoints(Vector2 a, Vector2 b) const {
    return arcTracer && arcTracer->ActiveBetweenPoints(a, b);
}

bool LinesCanvasManager::IsDraggingHandles() const { return arcTracer && arcTracer->IsDraggingHandles(); }

std::vector<Handle<GameObject>>& LinesCanvasManager::GetNodes() {
    // The function returns a reference, so the empty list has to outlive the call. It is shared
    // between calls and emptied each time, because a caller may have added to it.
    static std::vector<Handle<GameObject>> none;
    if (!arcTracer) {
        none.clear();
        return none;
    }
    return arcTracer->GetNodes();
}

void LinesCanvasManager::CalculateSpacingForDistance(float maxLength) {
    if (arcTracer) arcTracer->CalculateSpacingForDistance(maxLength);
}

bool LinesCanvasManager::LineTracerClosestPointOnLineTo(Vector2 pos, float range, float maxDistance, Vector2 anchorPos,
                                                        Vector2& point) {
    // Set before the tracer is asked, so point has a defined value even when there is no tracer.
    point = Vector2::zero();
    return arcTracer && arcTracer->ClosestPointOnLineTo(pos, range, maxDistance, anchorPos, point);
}

void LinesCanvasManager::LineTracerInterruptFollowing() {
    if (arcTracer) arcTracer->LineTracerInterruptFollowing();
}

// Calls come in pairs around a run: false stores the state, true applies it. A trace showing
// before the run gives true, is hidden, and is shown again by the second call.
bool LinesCanvasManager::LineTracerSetVisibilityForSimulation(bool value) {
    if (!arcTracer) return lineTracerPreviousVisibility = false;
    GameObject* go = arcTracer->gameObject();
    if (!value) {
        // Both conditions count: the object must be active and the tracer must report itself
        // visible. A second call with false during the same run would find the object inactive and
        // overwrite the remembered true.
        lineTracerPreviousVisibility = go->activeSelf() && arcTracer->IsTracerVisible();
        if (lineTracerPreviousVisibility) go->SetActive(false);
        return lineTracerPreviousVisibility;
    }
    // When nothing was showing before the run, this deactivates the object instead of showing it.
    go->SetActive(lineTracerPreviousVisibility);
    return lineTracerPreviousVisibility;
}

}  // namespace vz::game
