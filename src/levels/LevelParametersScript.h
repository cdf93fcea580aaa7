#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "levels/LevelToolTarget.h"

namespace vz::game {

// A level's budget, piece counts and flags, as the level scene or the level file gives them. The
// world controller sets the HUD's tools and the budget from it when a level is activated and reads
// the values while the level is played.
class LevelParametersScript : public Component {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    std::string levelDescription;     // only returned by GetDescriptionTitle
    std::string vehiclesDescription;  // only returned by GetDescriptionVehicles
    int32_t budgetAvailable = 100000;  // 0 is unlimited
    int32_t numRoads = 0;
    int32_t numSegments = 0;        // wood
    int32_t numSegmentsStrong = 0;  // steel
    int32_t numPistons = 0;
    int32_t numRopes = 0;
    int32_t numCablesStrong = 0;  // steel cable
    bool isTutorial = false;  // no move and delete tools
    bool isIntro = false;     // the main-menu level
    bool isSandbox = false;
    bool hydraulicControllerEnabled = false;
    Vector3 playModeCamera;
    float playModeCameraSize = 0.0f;  // 0: none given

    // Road, wood, steel, hydraulic, rope and steel cable, in that order: all of them with unlimited
    // materials, otherwise those whose count is above 0.
    std::vector<BrushType> MaterialTools(bool unlimitedMaterials) const;
    // The material tools, then move and delete unless this is a tutorial.
    std::vector<BrushType> DrawingTools(bool unlimitedMaterials) const;

    // Resets the tools, offers DrawingTools and sets the world's budget.
    void Setup(LevelToolTarget& target) const;
    // Adds the material tools only: no reset, no move or delete, no budget.
    void UpdateEnabledTools(LevelToolTarget& target) const;

    // The "Unlimited" term for a budget of 0, else "$" and the budget grouped by thousands with ","
    // whatever the interface language ("$2,500").
    std::string GetDescriptionBudget() const;
    // The terms of the materials whose count is above 0 (wood, steel, hydraulic, rope, cable), joined
    // by ", "; roads are never listed.
    std::string GetDescriptionMaterials() const;
    const std::string& GetDescriptionTitle() const { return levelDescription; }
    const std::string& GetDescriptionVehicles() const { return vehiclesDescription; }
    // Red, green and blue exactly 0; alpha does not matter.
    static bool IsColorBlack(const Color& color);
};

}  // namespace vz::game
