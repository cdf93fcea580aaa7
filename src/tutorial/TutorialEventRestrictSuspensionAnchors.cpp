/*
 * Restricts building to ropes between anchor pairs that are worked out from the level when the
 * step shows. ShowEvent splits the anchors into two groups, sorts each by x and fills pairs; the
 * guide line, the check of proposed ends and the check of finished pieces all read from it. The
 * step ends once each pair is joined.
 */
#include "tutorial/TutorialEventRestrictSuspensionAnchors.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/BaseConnectingPiece.h"
#include "tutorial/TutorialEventRestrictAnchorPositions.h"
#include "tutorial/TutorialGuideLine.h"

namespace vz::game {

namespace {

// By whole metres of x: anchors less than one apart count as level with each other. An insertion
// sort, because that order is no strict weak ordering and a library sort may then misbehave.
void SortByWholeX(std::vector<GameObject*>& anchors) {
    auto before = [](GameObject* a, GameObject* b) {
        // The cast drops the fraction: x 2.0 against 3.5 gives -1 and sorts first, while 2.9
        // against 3.4 gives 0 and counts as level.
        return static_cast<int>(a->transform()->position().x - b->transform()->position().x) < 0;
    };
    // Neighbours swap only when strictly before each other, so level anchors keep their order.
    for (size_t i = 1; i < anchors.size(); ++i)
        for (size_t j = i; j > 0 && before(anchors[j], anchors[j - 1]); --j) std::swap(anchors[j], anchors[j - 1]);
}

// An empty handle yields the default Vector2, not an error.
Vector2 PositionOf(const Handle<GameObject>& go) { return go ? BaseGamePiece::PlanePosition(go.get()) : Vector2{}; }

}  // namespace

void TutorialEventRestrictSuspensionAnchors::ShowEvent() {
    WorldBehaviourScript* world = Controller();
    std::vector<GameObject*> all = world ? world->GetAllAnchors(false) : std::vector<GameObject*>{};
    // The first four anchors in the world's own order form the left group, before any sorting, so
    // that order matters. Ten anchors split into 4 and 6; three leave the right group empty.
    const size_t split = std::min<size_t>(4, all.size());
    std::vector<GameObject*> left(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(split));
    std::vector<GameObject*> right(all.begin() + static_cast<std::ptrdiff_t>(split), all.end());
    SortByWholeX(right);
    SortByWholeX(left);
    if (all.size() < kAnchorsNeeded)
        Log::Error("Suspension lesson needs {} anchors, the level has {}", kAnchorsNeeded, all.size());
    // Indexes into the sorted groups; the first and last left anchors each take two partners. With
    // eight anchors the right group has four, so the last two pairs are skipped and four remain.
    static constexpr std::pair<size_t, size_t> kPairs[] = {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 5}};
    for (auto [l, r] : kPairs)
        if (l < left.size() && r < right.size()) pairs.push_back({left[l], right[r]});

    std::vector<Vector3> points;
    for (const Pair& pair : pairs) {
        const Vector2 a = PositionOf(pair.a), b = PositionOf(pair.b);
        points.emplace_back(a.x, a.y, 0.0f);
        points.emplace_back(b.x, b.y, 0.0f);
    }
    TutorialGuideLine::Destroy(vectorLine);
    // Created here, not in a preparation, because its points come from the pairs just found.
    vectorLine = TutorialGuideLine::Create("LineBau", lineTexture, TutorialEventRestrictAnchorPositions::kWidthPixels,
                                           LineType::Discrete, std::move(points));
    TutorialGuideLine::SetVisible(vectorLine.get(), true);
    Listen(StaticStrings::AnchorsConnected, [this] { AnchorsConnected(); });
    HideDuringRuns(vectorLine);
}

void TutorialEventRestrictSuspensionAnchors::HideEvent() {
    Unlisten(StaticStrings::AnchorsConnected);
    StopHidingDuringRuns();
    TutorialGuideLine::Destroy(vectorLine);
}

void TutorialEventRestrictSuspensionAnchors::Update() {
    if (LineRenderer* line = vectorLine.get()) TutorialGuideLine::Scroll(*line);
}

bool TutorialEventRestrictSuspensionAnchors::CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) {
    if (brushType != BrushType::BrushRope) return false;
    // Both sides must go through Hundredths, or ends that match could compare as different.
    const Vector2 first = Hundredths(firstPos), last = Hundredths(lastPos);
    for (const Pair& pair : pairs) {
        if (SameEnds(first, last, Hundredths(PositionOf(pair.a)), Hundredths(PositionOf(pair.b)))) return true;
    }
    return false;
}

void TutorialEventRestrictSuspensionAnchors::AnchorsConnected() {
    WorldBehaviourScript* world = Controller();
    BaseConnectingPiece* piece = LastConnectingPiece();
    if (!world || !piece) return;
    bool alongPair = false;
    if (piece->objectType == BaseGamePiece::ObjectType::Rope) {
        GameObject* a = piece->anchorA.get();
        GameObject* b = piece->anchorB.get();
        // Compares the anchor objects themselves, in either order, where CanConnectPoints compares
        // positions.
        for (const Pair& pair : pairs)
            if ((pair.a.get() == a && pair.b.get() == b) || (pair.a.get() == b && pair.b.get() == a)) alongPair = true;
    }
    // The count below runs even after a rejection, since it asks the world about each pair and not
    // about this piece.
    if (!alongPair) RejectPiece();
    size_t joined = 0;
    for (const Pair& pair : pairs)
        if (world->AlreadyConnected(pair.a.get(), pair.b.get())) ++joined;
    if (joined == pairs.size()) NextStep();
}

}  // namespace vz::game
