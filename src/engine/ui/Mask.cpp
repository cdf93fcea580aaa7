/*
 * Enters the mask in UiRegistry while it is enabled and clips to the screen bounds of its
 * RectTransform.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace vz::ui {

void Mask::OnEnable() { UiRegistry::Add(gameObject(), this); }

void Mask::OnDisable() { UiRegistry::Remove(gameObject(), this); }

Rect Mask::ScreenClipRect() const { return RectTransform::Of(gameObject())->ScreenRect(); }

}  // namespace vz::ui
