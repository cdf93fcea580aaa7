#pragma once

#include "core/Static.h"
#include "engine/scene/Component.h"

namespace vz::game {

// A scene's stand-in for one terrain piece: makes the piece of its type, theme and index in its own
// place, under its own parent.
class LegayTerrainLoader : public Component {
public:
    Static::TerrainType terrainType = Static::TerrainType::Start;
    Static::Theme theme = Static::Theme::Alpine;
    int index = 0;

    // Below 0 becomes 0 and 6 to 97 become 5; 0 to 5 and the special layouts from 98 up stay.
    static int ClampIndex(int index);

    // Runs at start rather than at creation, so that code that adds the component can set the
    // fields first: clamps the index, then makes the piece.
    void Start() override;
};

}  // namespace vz::game
