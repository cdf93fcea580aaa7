#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"

namespace vz {
class GameObject;
class LineRenderer;
}  // namespace vz

namespace vz::game {

class ArcTracer;

// One tangent handle of the tracer's curve. Its object sits on the end point it belongs to (the
// curve's control point); the handle itself is an offset from there, drawn as a marker at the tip
// and a line from the end point towards it. Dragging the marker reshapes the curve.
class ArcTracerHandle : public Component,
                        public ui::IBeginDragHandler,
                        public ui::IDragHandler,
                        public ui::IEndDragHandler {
public:
    static constexpr float kLineShortening = 0.3f;

    Handle<GameObject> handleSprite;
    Handle<LineRenderer> handleLine;
    // True for the incoming handle of the end point (B), false for the outgoing one of A.
    bool handleIn = false;
    Handle<ArcTracer> arcTracer;
    Handle<GameObject> controlPoint;
    float abDistance = 0.0f;

    // Finds the tracer among the parents and places the marker; logs when either is missing.
    void Awake() override;
    void Start() override { UpdateLine(); }

    // pos as an offset from the end point, or (worldPos) as the tip's world position.
    void MoveHandleTo(Vector2 pos, bool worldPos);
    // Subtracts delta from the offset, so a delta of tip - pointer brings the tip to the pointer.
    Vector2 MoveHandleBy(Vector2 delta);
    Vector2 GetHandlePosition() const { return offset_; }
    Vector2 GetHandlePositionWorld() const;
    Vector2 EndPoint() const;
    void SetHandleVisible(bool value);
    void UpdateLine();
    void SetABDistance(float value) { abDistance = value; }

    // Pointer events of the marker; an event already used elsewhere is ignored.
    void MoveHandleEvent(ui::PointerEventData& e);
    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override { MoveHandleEvent(e); }
    void OnEndDrag(ui::PointerEventData& e) override;

private:
    void PlaceMarker();

    Vector2 offset_;
};

}  // namespace vz::game
