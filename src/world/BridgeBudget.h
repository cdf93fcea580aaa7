#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/WorldBehaviourScript.h"

namespace vz::game {

class LevelParametersScript;

// The money and material rules of the world controller: the price of a piece, the money the bridge
// costs, the over-budget allowance, the per-material piece counts, the checks before a piece is
// drawn and the HUD's budget line and tool counters. Reads the controller's lists, budget fields
// and level parameters; changes nothing but what the HUD shows. Sums are 64-bit and saturate at the
// 32-bit range, so no bridge, however long, wraps to a negative price.
class BridgeBudget {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    explicit BridgeBudget(WorldBehaviourScript& world) : world_(world) {}

    // The price per metre of a brush; 0 for any brush without one.
    static float PricePerMetre(BrushType brush);
    // Clamps to the 32-bit range.
    static int32_t Saturate(int64_t value);
    // The most a bridge may cost on a budget: the budget plus the over-budget allowance, as a float,
    // never above the 32-bit range.
    static float Limit(int32_t budget);
    // The money spent on these pieces: each piece's length times its material's price, truncated
    // on its own; arcs and their segments both at the suspension price; anchors and objects without
    // a connecting piece cost nothing.
    static int32_t TotalCost(const std::vector<GameObject*>& connectingObjects);

    int32_t CalculateTotalSpentMoney() const;
    // In order: a tutorial affords everything; the money (refused with "Out of money!" when
    // budgetSpent plus the price passes the limit; a total exactly at it passes); an arc shorter
    // than 2 (silently); the material count (refused with "CantCreateAnymoreX").
    bool CanAfford(BrushType brush, float length) const;
    // Whether budgetSpent plus the price stays within the limit of the budget in force; true
    // without a budget. Shows nothing.
    bool WithinLimit(int64_t total) const;

    // --- Material counts (a count of 99 or below 0 is unlimited; 0 is not available) -------------
    bool IsResourceLimited(BrushType brush) const;
    // 99 with unlimited materials or for a brush that is not limited; 0 without level parameters;
    // below 0 when a loaded bridge holds more than the level allows.
    int32_t AmountLeftForResource(BrushType brush) const;
    int32_t AmountUsedForResource(BrushType brush) const;
    int32_t AmountBudgetedForResource(BrushType brush) const;
    // Whether the HUD offers the brush's tool.
    bool IsResourceAvailable(BrushType brush) const;
    // The localised material name of a limited brush; empty for any other.
    static std::string GetLocalizedStringForBrushType(BrushType brush);

    // --- Display -----------------------------------------------------------------------------------
    // The spent line, then the budget line.
    void UpdateBudgetUI() const;
    // Every brush from road to select: a badge for the limited ones, none for the rest.
    void UpdateResourceLimitUI() const;

    // --- Submission checks -------------------------------------------------------------------------
    // The level's own budget is above 0 and the bridge costs more; the allowance plays no part.
    bool AreWeOverBudget() const;
    // No piece and no anchor at all, fixed anchors included.
    bool IsBridgeEmpty() const;
    bool AreWeOverResourced() const;

private:
    // The level's count field of a limited brush; none for a brush that has none.
    std::optional<int32_t> LevelCountFor(BrushType brush) const;
    // The pieces of the brush's material in the bridge (arcs for the suspension brush).
    int32_t PiecesInBridge(BrushType brush) const;
    const LevelParametersScript* Parameters() const;

    WorldBehaviourScript& world_;
};

}  // namespace vz::game
