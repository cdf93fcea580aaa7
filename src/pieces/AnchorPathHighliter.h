#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Puts the anchor on the layer the level creator's anchor highlighter works on.
class AnchorPathHighliter : public Component {
public:
    static constexpr const char* kLayerName = "HighlighterColliders";

    void Start() override;
};

}  // namespace vz::game
