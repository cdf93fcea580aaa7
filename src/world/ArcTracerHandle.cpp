/*
 * Keeps one tangent handle as an offset from its end point and turns pointer drags into changes of
 * it. A drag does not move the handle directly: MoveHandleEvent hands the tracer the gap between
 * tip and pointer, and the offset changes through MoveHandleTo or MoveHandleBy. Both then refresh
 * marker and line, which would otherwise show the old offset.
 */
#include "world/ArcTracerHandle.h"

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "world/ArcTracer.h"

namespace vz::game {

void ArcTracerHandle::Awake() {
    arcTracer = Handle<ArcTracer>(GetComponentInParent<ArcTracer>(true));
    if (!arcTracer) Log::Error("ArcTracer component missing from parent");
    controlPoint = Handle<GameObject>(gameObject());
    PlaceMarker();
}

Vector2 ArcTracerHandle::EndPoint() const { return transform()->position().xy(); }

Vector2 ArcTracerHandle::GetHandlePositionWorld() const { return EndPoint() + offset_; }

void ArcTracerHandle::PlaceMarker() {
    if (handleSprite) handleSprite->transform()->SetLocalPosition({offset_.x, offset_.y, 0.0f});
}

void ArcTracerHandle::MoveHandleTo(Vector2 pos, bool worldPos) {
    offset_ = worldPos ? pos - EndPoint() : pos;
    PlaceMarker();
    UpdateLine();
}

Vector2 ArcTracerHandle::MoveHandleBy(Vector2 delta) {
    // With the tip at (5, 5) and the pointer at (6, 5) the delta is (-1, 0), so the offset grows
    // by 1 in x.
    offset_ -= delta;
    PlaceMarker();
    UpdateLine();
    return delta;
}

void ArcTracerHandle::SetHandleVisible(bool value) {
    if (handleSprite) handleSprite->SetActive(value);
    if (handleLine) handleLine->gameObject()->SetActive(value);
}

void ArcTracerHandle::UpdateLine() {
    if (!handleLine) return;
    // An offset of (3, 0) draws the line to (2.7, 0).
    Vector2 tip = offset_ - offset_.normalized() * kLineShortening;
    handleLine->SetPoints({{0.0f, 0.0f, 0.0f}, {tip.x, tip.y, 0.0f}});
}

void ArcTracerHandle::MoveHandleEvent(ui::PointerEventData& e) {
    if (e.used()) return;
    // Marked used before the camera check, so the event is consumed even when nothing can move.
    e.Use();
    Camera* cam = Camera::main();
    if (!cam || !arcTracer) return;
    Vector2 p = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0.0f}).xy();
    arcTracer->HandleBeingMovedBy(GetHandlePositionWorld() - p, this);
}

void ArcTracerHandle::OnBeginDrag(ui::PointerEventData& e) {
    if (arcTracer) arcTracer->BeginDragHandle(e);
}

void ArcTracerHandle::OnEndDrag(ui::PointerEventData& e) {
    if (arcTracer) arcTracer->EndDragHandle(e);
}

}  // namespace vz::game
