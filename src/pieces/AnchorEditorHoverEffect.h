#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

// The hover ring of an anchor's template. Nothing shows it again once stopped; its first
// visibility is the template's.
class AnchorEditorHoverEffect : public Component {
public:
    Handle<GameObject> hoverEffect;

    void Stop();
};

}  // namespace vz::game
