#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace vz::ui {

Rect Mask::ScreenClipRect() const { return RectTransform::Of(gameObject())->ScreenRect(); }

}  // namespace vz::ui
