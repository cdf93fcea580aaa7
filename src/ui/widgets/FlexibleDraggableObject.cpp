/*
 * Logs the object's name on a press and the delta on each drag, and passes that delta straight to
 * Translate with 0 for z.
 */
#include "ui/widgets/FlexibleDraggableObject.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vz::game {

void FlexibleDraggableObject::OnPointerDown(ui::PointerEventData&) { Log::Info("{}", gameObject()->name()); }

void FlexibleDraggableObject::OnDrag(ui::PointerEventData& e) {
    Log::Info("({:.1f}, {:.1f})", e.delta.x, e.delta.y);
    transform()->Translate(Vector3{e.delta.x, e.delta.y, 0.0f});
}

}  // namespace vz::game
