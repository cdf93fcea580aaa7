/*
 * Prices bridge pieces, counts them by material and holds both against the level's limits. Nothing
 * is cached here: counts and totals are worked out from the controller's lists on request, while
 * the running budgetSpent belongs to the controller. The check before drawing uses the
 * controller's budget plus the allowance, whereas the submission check uses the level's own budget
 * without it. LevelCountFor and PiecesInBridge supply the two sides of the material rules.
 */
#include "world/BridgeBudget.h"

#include <array>
#include <limits>

#include "core/Static.h"
#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelParametersScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "ui/ScriptLocalization.h"
#include "world/BridgeFeedback.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

// Indexed by BrushType; suspension segments are charged through BrushSuspension.
constexpr std::array<float, 10> kPricePerMetre{200.0f, 180.0f, 450.0f, 0.0f, 750.0f, 0.0f, 220.0f, 260.0f, 0.0f, 400.0f};

// Doubles as a marker in level data and as the amount reported for unlimited brushes, so the
// largest real limit a level can set is 98.
constexpr int32_t kUnlimitedCount = 99;

// Zero is not unlimited: it is a real limit that allows no pieces.
bool CountIsUnlimited(int32_t count) { return count == kUnlimitedCount || count < 0; }

// Needed because wood and steel segments share one list and differ only by objectType. Dead
// handles and objects without a piece are passed over.
int32_t CountOfType(const std::vector<Handle<GameObject>>& list, Type type) {
    int32_t n = 0;
    for (const auto& h : list)
        if (GameObject* go = h.get())
            if (auto* piece = go->GetComponent<BaseGamePiece>(); piece && piece->objectType == type) ++n;
    return n;
}

int32_t CountLive(const std::vector<Handle<GameObject>>& list) {
    int32_t n = 0;
    for (const auto& h : list)
        if (h.get()) ++n;
    return n;
}

}  // namespace

float BridgeBudget::PricePerMetre(BrushType brush) {
    auto index = static_cast<int32_t>(brush);
    // The negative test must come before the conversion to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || static_cast<size_t>(index) >= kPricePerMetre.size()) return 0.0f;
    return kPricePerMetre[static_cast<size_t>(index)];
}

int32_t BridgeBudget::Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

float BridgeBudget::Limit(int32_t budget) {
    // Widening before the multiplication keeps a large budget from overflowing. With an allowance
    // of 10 and a budget of 5000, the limit is 50000 * 0.01 + 5000 = 5500.
    const int64_t allowance = static_cast<int64_t>(Static::overBudgetAllowance) * budget;
    const float limit = static_cast<float>(allowance) * 0.01f + static_cast<float>(budget);
    constexpr float kMax = static_cast<float>(std::numeric_limits<int32_t>::max());
    constexpr float kMin = static_cast<float>(std::numeric_limits<int32_t>::min());
    return limit > kMax ? kMax : (limit < kMin ? kMin : limit);
}

int32_t BridgeBudget::TotalCost(const std::vector<GameObject*>& connectingObjects) {
    int64_t sum = 0;
    for (GameObject* go : connectingObjects) {
        auto* piece = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
        if (!piece) continue;
        Brush brush = BaseConnectingPiece::ObjectTypeToBrush(piece->objectType);
        // A piece made after this frame's updates (by the tracer fill) has not measured itself yet.
        const float length = piece->startingDistance > 0.0f ? piece->startingDistance : piece->GetLength();
        // Pieces are added in 64 bits and only the finished sum is clamped, so the running total
        // cannot wrap on the way.
        sum += WorldBehaviourScript::GetCostFor(brush, length);
    }
    return Saturate(sum);
}

int32_t BridgeBudget::CalculateTotalSpentMoney() const { return TotalCost(world_.GetAllConnectingObjects()); }

// The total must already include the new piece, since budgetSpent is not added here. A budget of 0
// means no budget. The negated comparison lets a total equal to the limit pass.
bool BridgeBudget::WithinLimit(int64_t total) const {
    if (world_.budgetAvailable == 0) return true;
    return !(Limit(world_.budgetAvailable) < static_cast<float>(Saturate(total)));
}

// The order decides which message appears: a piece that fails on both money and count shows only
// the money box. An active tutorial returns first, so even the minimum arc length is not checked
// then.
bool BridgeBudget::CanAfford(BrushType brush, float length) const {
    if (world_.Feedback().TutorialActive()) return true;
    if (!WithinLimit(static_cast<int64_t>(world_.budgetSpent) + WorldBehaviourScript::GetCostFor(brush, length))) {
        world_.Feedback().DisplayNoMoreMoney();
        return false;
    }
    if (brush == Brush::BrushSuspension && length < 2.0f) return false;
    if (!IsResourceLimited(brush)) return true;
    // The count is taken before the new piece exists, hence the strict comparison: with a limit of
    // 3, a bridge holding 2 may gain one more and a bridge holding 3 may not.
    if (PiecesInBridge(brush) < LevelCountFor(brush).value_or(0)) return true;
    world_.Feedback().DisplayNoMorePieces(GetLocalizedStringForBrushType(brush));
    return false;
}

const LevelParametersScript* BridgeBudget::Parameters() const { return world_.levelParameters.get(); }

// An empty result means either no level parameters or a brush without a count field. Callers that
// must tell these apart test Parameters() first.
std::optional<int32_t> BridgeBudget::LevelCountFor(BrushType brush) const {
    const LevelParametersScript* p = Parameters();
    if (!p) return std::nullopt;
    switch (brush) {
        case Brush::BrushRoad: return p->numRoads;
        case Brush::BrushSegment: return p->numSegments;
        case Brush::BrushSegmentStrong: return p->numSegmentsStrong;
        case Brush::BrushPiston: return p->numPistons;
        case Brush::BrushRope: return p->numRopes;
        case Brush::BrushCableStrong: return p->numCablesStrong;
        default: return std::nullopt;
    }
}

// Reads the bridge alone, so it also counts arcs, for which the level has no limit.
int32_t BridgeBudget::PiecesInBridge(BrushType brush) const {
    switch (brush) {
        case Brush::BrushRoad: return CountLive(world_._roads);
        case Brush::BrushSegment: return CountOfType(world_._segments, Type::Segment);
        case Brush::BrushSegmentStrong: return CountOfType(world_._segments, Type::SegmentStrong);
        case Brush::BrushPiston: return CountLive(world_._pistons);
        case Brush::BrushRope: return CountLive(world_._ropes);
        case Brush::BrushCableStrong: return CountLive(world_._cablesStrong);
        case Brush::BrushSuspension: return CountLive(world_._suspensions);
        default: return 0;
    }
}

bool BridgeBudget::IsResourceLimited(BrushType brush) const {
    if (world_.unlimitedMaterials) return false;
    std::optional<int32_t> count = LevelCountFor(brush);
    return count && !CountIsUnlimited(*count);
}

int32_t BridgeBudget::AmountLeftForResource(BrushType brush) const {
    if (world_.unlimitedMaterials) return kUnlimitedCount;
    // Must precede the limit test, because without parameters no brush is limited and the answer
    // would be 99 instead of 0.
    if (!Parameters()) return 0;
    if (!IsResourceLimited(brush)) return kUnlimitedCount;
    // The dereference relies on the test above, which passes only when a count exists. A level
    // allowing 5 roads with 7 loaded gives -2.
    return *LevelCountFor(brush) - PiecesInBridge(brush);
}

int32_t BridgeBudget::AmountUsedForResource(BrushType brush) const {
    if (!Parameters()) return 0;
    return PiecesInBridge(brush);
}

// Returns the level's raw number, so an unlimited material can come back as 99 or a negative
// value.
int32_t BridgeBudget::AmountBudgetedForResource(BrushType brush) const { return LevelCountFor(brush).value_or(0); }

bool BridgeBudget::IsResourceAvailable(BrushType brush) const {
    // Unlimited materials win over both creator mode and absent level parameters.
    if (world_.unlimitedMaterials) return true;
    if (!Parameters() || world_.creatorModeActive) return false;
    return LevelCountFor(brush).value_or(0) > 0;
}

// Covers the same brushes as LevelCountFor. A newly limited brush needs a case in both and in
// PiecesInBridge, or its refusal message would lack a material name.
std::string BridgeBudget::GetLocalizedStringForBrushType(BrushType brush) {
    switch (brush) {
        case Brush::BrushRoad: return ScriptLocalization::Get("Road");
        case Brush::BrushSegment: return ScriptLocalization::Get("Wood");
        case Brush::BrushSegmentStrong: return ScriptLocalization::Get("Steel");
        case Brush::BrushPiston: return ScriptLocalization::Get("Hydraulic");
        case Brush::BrushRope: return ScriptLocalization::Get("Rope");
        case Brush::BrushCableStrong: return ScriptLocalization::Get("Cable");
        default: return {};
    }
}

// Shows the stored budgetSpent without recalculating it, so the controller must update that field
// first.
void BridgeBudget::UpdateBudgetUI() const {
    world_.Feedback().UpdateBudgetSpent(world_.budgetSpent);
    world_.Feedback().SetBudget(world_.budgetAvailable);
}

void BridgeBudget::UpdateResourceLimitUI() const {
    // Depends on road to select being consecutive enumerators. Hiding the unlimited ones also
    // clears badges left from an earlier state.
    for (int32_t i = static_cast<int32_t>(Brush::BrushRoad); i <= static_cast<int32_t>(Brush::BrushSelect); ++i) {
        auto brush = static_cast<Brush>(i);
        if (IsResourceLimited(brush))
            world_.Feedback().ShowResourceLimit(brush, AmountUsedForResource(brush), AmountBudgetedForResource(brush));
        else
            world_.Feedback().HideResourceLimit(brush);
    }
}

// Recomputes the cost from the pieces instead of reading budgetSpent. On a budget of 1000, a cost
// of 1000 leaves 0 and is accepted, while 1001 leaves -1 and is over.
bool BridgeBudget::AreWeOverBudget() const {
    const LevelParametersScript* p = Parameters();
    return p && p->budgetAvailable > 0 &&
           static_cast<int64_t>(p->budgetAvailable) - CalculateTotalSpentMoney() < 0;
}

bool BridgeBudget::IsBridgeEmpty() const { return world_.GetAllSimulationObjects(true, true).empty(); }

bool BridgeBudget::AreWeOverResourced() const {
    for (Brush brush : {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong, Brush::BrushPiston,
                        Brush::BrushRope, Brush::BrushSuspension, Brush::BrushCableStrong})
        if (AmountLeftForResource(brush) < 0) return true;
    return false;
}

}  // namespace vz::game
