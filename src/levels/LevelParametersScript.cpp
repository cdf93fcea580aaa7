/*
 * Turns a level's stored piece counts, budget and flags into a tool list, a budget and display
 * texts. Setup and UpdateEnabledTools both build on MaterialTools, so they agree on which
 * materials are offered. Nothing is cached: each call reads the fields as they are at that moment.
 */
#include "levels/LevelParametersScript.h"

#include "engine/math/Format.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

std::vector<LevelParametersScript::BrushType> LevelParametersScript::MaterialTools(bool unlimitedMaterials) const {
    const struct {
        BrushType brush;
        int32_t count;
    } materials[] = {
        {BrushType::BrushRoad, numRoads},        {BrushType::BrushSegment, numSegments},
        {BrushType::BrushSegmentStrong, numSegmentsStrong}, {BrushType::BrushPiston, numPistons},
        {BrushType::BrushRope, numRopes},        {BrushType::BrushCableStrong, numCablesStrong},
    };
    std::vector<BrushType> tools;
    // The list keeps the table's order. With limited materials, numRoads 2, numRopes 1 and the
    // rest 0 give BrushRoad, then BrushRope.
    for (const auto& m : materials)
        if (unlimitedMaterials || m.count > 0) tools.push_back(m.brush);
    return tools;
}

std::vector<LevelParametersScript::BrushType> LevelParametersScript::DrawingTools(bool unlimitedMaterials) const {
    std::vector<BrushType> tools = MaterialTools(unlimitedMaterials);
    if (!isTutorial) {
        tools.push_back(BrushType::BrushMove);
        tools.push_back(BrushType::BrushDelete);
    }
    return tools;
}

void LevelParametersScript::Setup(LevelToolTarget& target) const {
    // The loop below can only add tools, so without this reset the tools of the level before would
    // stay on.
    target.ResetDrawingTools();
    for (BrushType brush : DrawingTools(target.UnlimitedMaterials())) target.AddDrawingTool(brush);
    target.SetBudgetAvailable(budgetAvailable);
}

void LevelParametersScript::UpdateEnabledTools(LevelToolTarget& target) const {
    for (BrushType brush : MaterialTools(target.UnlimitedMaterials())) target.AddDrawingTool(brush);
}

std::string LevelParametersScript::GetDescriptionBudget() const {
    if (budgetAvailable == 0) return ScriptLocalization::Unlimited();
    return "$" + Format::Grouped(static_cast<int64_t>(budgetAvailable));
}

std::string LevelParametersScript::GetDescriptionMaterials() const {
    const struct {
        int32_t count;
        std::string (*term)();
    } materials[] = {
        {numSegments, &ScriptLocalization::Wood},    {numSegmentsStrong, &ScriptLocalization::Steel},
        {numPistons, &ScriptLocalization::Hydraulic}, {numRopes, &ScriptLocalization::Rope},
        {numCablesStrong, &ScriptLocalization::Cable},
    };
    std::string text;
    for (const auto& m : materials) {
        if (m.count <= 0) continue;
        // The separator goes in front of each term but the first, so skipped materials leave no
        // stray comma: wood 3, steel 0 and rope 1 give two terms with one separator.
        if (!text.empty()) text += ", ";
        text += m.term();
    }
    return text;
}

bool LevelParametersScript::IsColorBlack(const Color& color) { return color.r == 0.0f && color.g == 0.0f && color.b == 0.0f; }

}  // namespace vz::game
