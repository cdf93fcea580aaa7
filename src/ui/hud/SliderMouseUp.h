#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz::game {

// Sits on a streamer panel slider: dragging changes only the slider's label, letting go sends the
// streamer's options.
class SliderMouseUp : public Component, public ui::IPointerUpHandler {
public:
    void OnPointerUp(ui::PointerEventData& e) override;
};

}  // namespace vz::game
