/*
 * Checks that moving an anchor either succeeds as a whole or changes nothing, and that long runs
 * of mixed edits leave the graph sound. A move acts on selectedAnchor, reprices the attached
 * pieces and is refused for terrain, money or a vehicle in the way of a road. The refusal tests
 * compare position, origin, money and messages before and after. The random test repeats drawing,
 * moving and removing on one world and, after each edit, checks the links, the ids and the price
 * from scratch.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "BridgeEditingFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/LayerMask.h"
#include "pieces/BridgeLayers.h"

namespace vz::game::testing {
namespace {

using Type = BaseGamePiece::ObjectType;

// Makes a small round obstacle of radius 0.1 on the named layer; the layer decides whether it acts
// as terrain or as a vehicle.
GameObject* Blocker(Vector2 at, const char* layer) {
    BridgeLayers::EnsureNamed();
    GameObject* go = GameObject::Create("blocker");
    go->transform()->SetPosition(Vector3{at.x, at.y, 0.0f});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    go->SetLayer(LayerMask::NameToLayer(layer));
    return go;
}

TEST_F(BridgeEditing, RefusedMovesPutTheAnchorBack) {
    WorldBehaviourScript* w = world();
    GameObject* fixed = Anchor({0, 0}, true);
    GameObject* moving = Anchor({1, 0});
    Connect(fixed, moving, Brush::BrushSegment);  // 180
    Frames(1);
    w->budgetAvailable = 150;  // limit 225
    w->budgetSpent = w->CalculateTotalSpentMoney();
    w->selectedAnchor = moving;

    // Exactly at the limit: moves, and the money spent follows.
    EXPECT_TRUE(w->AttemptAnchorMoveToPosition({1.25f, 0}));
    EXPECT_EQ(At(moving), (Vector2{1.25f, 0}));
    EXPECT_EQ(w->budgetSpent, 225);
    EXPECT_EQ(feedback->spentLine.back(), 225);

    // Both targets would cost too much: 1.5 m is 270, and the terrain spot, about 1.46 m from the
    // fixed end, is 262. The terrain row still expects no money box and no sound, so the terrain
    // has to be checked before the price.
    struct Row {
        const char* what;
        Vector2 to;
        std::vector<std::string> boxes;
        int errorSounds;
    };
    Blocker({1.25f, 0.75f}, "CollidableEnv");
    const std::vector<Row> rows = {
        {"past the budget", {1.5f, 0}, {"Out of money!"}, 1},
        {"onto the terrain", {1.25f, 0.75f}, {}, 0},
    };
    for (const Row& r : rows) {
        feedback->boxes.clear();
        feedback->errorSounds = 0;
        EXPECT_FALSE(w->AttemptAnchorMoveToPosition(r.to)) << r.what;
        EXPECT_EQ(At(moving), (Vector2{1.25f, 0})) << r.what;
        // The stored origin has to go back together with the position.
        EXPECT_EQ(moving->GetComponent<AnchorBehaviourScript>()->origin, (Vector2{1.25f, 0})) << r.what;
        EXPECT_EQ(feedback->boxes, r.boxes) << r.what;
        EXPECT_EQ(feedback->errorSounds, r.errorSounds) << r.what;
        EXPECT_EQ(w->budgetSpent, 225) << r.what;
    }

    // A fixed anchor never moves: drawing is interrupted with the error sound.
    feedback->errorSounds = 0;
    w->selectedAnchor = fixed;
    EXPECT_FALSE(w->AttemptAnchorMoveToPosition({0.25f, 0}));
    EXPECT_EQ(At(fixed), (Vector2{0, 0}));
    EXPECT_EQ(feedback->errorSounds, 1);
    EXPECT_FALSE(w->selectedAnchor);  // the move gesture is interrupted
    // With nothing selected the call just returns false.
    EXPECT_FALSE(w->AttemptAnchorMoveToPosition({0.25f, 0}));
}

TEST_F(BridgeEditing, AMoveThatWouldRunARoadThroughAVehicleIsRefusedSilently) {
    WorldBehaviourScript* w = world();
    GameObject* fixed = Anchor({0, 0}, true);
    GameObject* moving = Anchor({1, 0});
    Connect(fixed, moving, Brush::BrushRoad);
    Frames(1);
    Blocker({0.5f, 0.5f}, "Vehicles_1");
    w->selectedAnchor = moving;
    // The moved road would run along the diagonal, straight through the blocker at {0.5, 0.5}.
    // Unlike a refused drawing, this shows no box.
    EXPECT_FALSE(w->AttemptAnchorMoveToPosition({1, 1}));
    EXPECT_EQ(At(moving), (Vector2{1, 0}));
    EXPECT_TRUE(feedback->boxes.empty());
    // The road now slopes away below the blocker, so the same anchor may move.
    EXPECT_TRUE(w->AttemptAnchorMoveToPosition({1, -0.25f}));
}

// Thousands of random drawings, moves and removals keep the graph consistent: every piece sits in
// both its anchors' lists and every attached piece is listed, ids stay unique, and the money spent
// equals a fresh pricing of the pieces from their anchors' positions.
TEST_F(BridgeEditing, RandomEditingKeepsTheGraphConsistent) {
    WorldBehaviourScript* w = world();
    w->budgetAvailable = 30000;
    params->numRopes = 40;
    // A fixed seed makes the walk repeatable with the same standard library, so the step number in
    // a failure message can be found again.
    std::mt19937 rng(20261229);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Fixed anchors at 0, 3, 6 and 9 give the first step something to pick from.
    for (int i = 0; i < 4; ++i) Anchor({static_cast<float>(i * 3), 0}, true);
    const std::vector<Brush> brushes = {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong,
                                        Brush::BrushPiston, Brush::BrushRope, Brush::BrushCableStrong};
    // The list must not be empty: the range would become 0 to -1, which the distribution does not
    // allow.
    auto pick = [&](const std::vector<GameObject*>& from) { return from[static_cast<size_t>(uniform(0, static_cast<int>(from.size()) - 1))]; };

    int drawn = 0, moved = 0, removed = 0;
    for (int step = 0; step < 2500; ++step) {
        std::vector<GameObject*> anchors = w->GetAllAnchors(true);
        // 0 to 5 draws, 6 and 7 move, 8 and 9 remove.
        const int op = uniform(0, 9);
        if (op < 6) {
            GameObject* from = pick(anchors);
            w->selectedAnchor = from;
            w->brushType = brushes[static_cast<size_t>(uniform(0, 5))];
            w->drawingMaxLength = BaseConnectingPiece::MaxObjectLengthForBrushType(w->brushType);
            // Offsets reach 2.5 on each axis, so some drawings are longer than the brush allows
            // and the refusals get exercised too.
            Vector2 p = At(from) + Vector2{uniform(-10, 10) * 0.25f, uniform(-10, 10) * 0.25f};
            // One drawing in three aims at an existing anchor, which may be the start itself.
            GameObject* onto = uniform(0, 2) == 0 ? pick(anchors) : nullptr;
            // Counts any anchor handed back, including a target that was too far or refused.
            if (w->AttemptToCreateAnchorAndConnect(onto, onto ? At(onto) : p, onto ? At(onto) : p)) ++drawn;
            // A drawing can clear the selection, for example when it aims at its own start.
            if (w->brushType == Brush::BrushSegment && w->selectedAnchor) w->AutoTriangulate(w->selectedAnchor.get(), w->brushType);
        } else if (op < 8) {
            w->selectedAnchor = pick(anchors);
            if (w->AttemptAnchorMoveToPosition(At(w->selectedAnchor.get()) + Vector2{uniform(-2, 2) * 0.25f, uniform(-2, 2) * 0.25f}))
                ++moved;
        } else {
            std::vector<GameObject*> all = w->GetAllSimulationObjects(false, true);
            // Skips the checks as well, since nothing was changed in this step.
            if (all.empty()) continue;
            w->StartNewUndoOperation();
            w->RemoveGameObject(pick(all), true);
            w->RemoveOrphanAnchors(true);
            ++removed;
        }
        Frames(1);

        std::set<int32_t> ids;
        // 64 bits, so the fresh sum cannot wrap and hide a difference.
        int64_t price = 0;
        for (GameObject* go : w->GetAllSimulationObjects(true, true)) {
            auto* piece = go->GetComponent<BaseGamePiece>();
            // insert reports false for an id seen before, which is how a duplicate shows up.
            ASSERT_TRUE(ids.insert(piece->objectID).second) << "step " << step << " id " << piece->objectID;
            if (auto* anchor = dynamic_cast<AnchorBehaviourScript*>(piece)) {
                for (const auto& h : anchor->GetAttachedObjects()) ASSERT_TRUE(w->IsObjectInLists(h.get())) << "step " << step;
                continue;
            }
            auto* connecting = dynamic_cast<BaseConnectingPiece*>(piece);
            ASSERT_NE(connecting, nullptr);
            for (GameObject* end : {connecting->anchorA.get(), connecting->anchorB.get()}) {
                ASSERT_TRUE(w->IsObjectInLists(end)) << "step " << step;
                // The piece names its anchors, and here each of them has to list the piece in
                // return.
                ASSERT_TRUE(end->GetComponent<AnchorBehaviourScript>()->IsObjectAttached(go)) << "step " << step;
            }
            // Priced from where the anchors are now and not from the length stored in the piece,
            // so a length left stale by a move shows as a difference.
            price += WorldBehaviourScript::GetCostFor(BaseConnectingPiece::ObjectTypeToBrush(connecting->objectType),
                                                      Vector2::Distance(At(connecting->anchorA.get()), At(connecting->anchorB.get())));
        }
        ASSERT_EQ(w->budgetSpent, price) << "step " << step;
        // One and a half times the budget of 30000.
        ASSERT_LE(static_cast<float>(w->budgetSpent), 45000.0f) << "step " << step;
    }
    // The walk did all three kinds of edit many times.
    EXPECT_GT(drawn, 300);
    // Without these floors the walk could pass with nearly every edit refused.
    EXPECT_GT(moved, 100);
    EXPECT_GT(removed, 100);
}

}  // namespace
}  // namespace vz::game::testing
