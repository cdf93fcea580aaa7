/*
 * Measures the tooltip and the canvas in screen pixels, then pushes the object back inside.
 * UpdateSizes has to run before UpdatePosition, as ManualUpdate does, because the second reads the
 * sizes stored by the first.
 */
#include "ui/widgets/FollowMousePointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vz::game {

void FollowMousePointer::UpdateSizes() {
    ui::Canvas* canvas = referenceCanvas.get();
    if (!canvas) return;
    ui::Image* image = gameObject()->GetComponentInChildren<ui::Image>(true);
    if (!image) return;
    const float scale = canvas->scaleFactor();
    const Vector2 size = ui::RectTransform::Of(image->gameObject())->size();
    // Halved because the pivot is in the middle: position plus w is the right edge, position minus
    // w the left.
    w = size.x * scale * 0.5f;
    h = size.y * scale * 0.5f;
    canvasW = canvas->size().x * scale;
    canvasH = canvas->size().y * scale;
}

void FollowMousePointer::UpdatePosition() {
    Vector3 p = transform()->position();
    // With canvasW 1280 and w 100, an x of 1250 would reach 1350 and becomes 1180, while an x of
    // 40 becomes 100.
    if (p.x + w > canvasW) p.x = canvasW - w;
    else if (p.x - w < 0.0f) p.x = w;
    if (p.y + h > canvasH) p.y = canvasH - h;
    transform()->SetPosition(p);
}

void FollowMousePointer::ManualUpdate() {
    UpdateSizes();
    UpdatePosition();
}

void FollowMousePointer::ForceUpdate() { ManualUpdate(); }

}  // namespace vz::game
