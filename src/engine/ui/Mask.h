#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {

// Clips the object's children to its rectangle (its screen-space bounds), for drawing and for the
// pointer alike. The object's own graphic shows unless showMaskGraphic is off.
class Mask : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    Rect ScreenClipRect() const;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace vz::ui
