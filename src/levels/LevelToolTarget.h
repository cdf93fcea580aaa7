#pragma once

#include <cstdint>

#include "world/WorldBehaviourScript.h"

namespace vz::game {

// What a level's parameters hand their tools and budget to when a level is set up: the HUD's tool
// bar and the world's budget. The HUD facade and the world controller answer through it.
class LevelToolTarget {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    virtual ~LevelToolTarget() = default;
    // Turns every drawing tool off.
    virtual void ResetDrawingTools() = 0;
    virtual void AddDrawingTool(BrushType brush) = 0;
    // The unlimited-materials modifier of the current run.
    virtual bool UnlimitedMaterials() const = 0;
    // Sets the world's budget and refreshes its display.
    virtual void SetBudgetAvailable(int32_t amount) = 0;
};

}  // namespace vz::game
