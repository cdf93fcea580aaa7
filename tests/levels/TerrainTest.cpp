/*
 * Checks how terrain pieces are named, loaded, stretched, flipped and turned into colliders,
 * together with the ghost terrain mesh and the scaling of a platform's top. Most tests take a
 * piece from the layout manager, set its fields before any frame has run, and then let one frame
 * carry out the start-up work. The result is read back in three ways: the lowest vertex of the
 * mesh, the lowest point of the polygon collider and the y scale of the collider zone. The order
 * matters, because flags such as flip or the height flag are set ahead of that first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "levels/CollidersLayout.h"
#include "levels/GhostTerrainComponent.h"
#include "levels/LayoutManager.h"
#include "levels/PlatformScaler.h"
#include "levels/TerrainComponent.h"
#include "levels/TerrainTemplates.h"
#include "levels/VertexHelper.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using Theme = Static::Theme;
using Type = Static::TerrainType;

class Terrain : public vz::testing::EngineTest {
protected:
    // The engine fixture is set up first, then the prefab manager is touched once so that the
    // instance is already there when a test body begins.
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
    }

    // EXPECT_TRUE does not end the test, so a failed lookup is reported with its path and the code
    // still goes on to Instantiate. The position is set before any frame runs, so start-up already
    // sees the height given here.
    static GameObject* Piece(Theme theme, Type type, int index, Vector3 at = {}) {
        Prefab prefab = LayoutManager::Instance()->GetPrefabForLayoutOfTheme(theme, type, index);
        EXPECT_TRUE(prefab) << LayoutManager::LayoutPathForTheme(theme, type, index);
        GameObject* go = prefab.Instantiate();
        go->transform()->SetPosition(at);
        return go;
    }
    static GameObject* MeshOf(GameObject* piece) { return Utilities::FindChildWithTag(piece, "Terrain"); }
    static float LowestY(GameObject* piece) { return Rudaduv::VertexHelper::GetLowestVertexY(MeshOf(piece)); }
    static CollidersLayout* Colliders(GameObject* piece) { return piece->GetComponentInChildren<CollidersLayout>(true); }
    // The result is in the path's own coordinates; the piece's position is not added. The search
    // starts at 1000, so a path with no point below that returns 1000 rather than a real
    // coordinate.
    static float ColliderBottom(GameObject* piece) {
        auto path = Colliders(piece)->terrainCollider->GetComponent<PolygonCollider2D>()->GetPath(0);
        float lowest = 1000.0f;
        for (Vector2 p : path) lowest = std::min(lowest, p.y);
        return lowest;
    }
    static float ZoneScale(GameObject* piece) { return Colliders(piece)->colliderZone->transform()->localScale().y; }
};

TEST_F(Terrain, TemplateNamesByThemeRoleIndexAndWidth) {
    // Start and End count from one with two digits, so index 5 becomes 06, and both roles share
    // the same piece at index 0. Indices 98 and 99 select the flat and the tunnel piece, and the
    // tunnel's suffix depends on the role. The sandbox's End has no number at all, and a theme
    // outside the enum leaves its name empty, which shows as a double slash.
    struct Row {
        Theme theme;
        Type type;
        int index;
        const char* path;
    } const byIndex[] = {
        {Theme::Alpine, Type::Start, 0, "LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_01"},
        {Theme::Alpine, Type::End, 0, "LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_01"},
        {Theme::Desert, Type::End, 5, "LayoutsColliders/DesertWinds/Layout_DesertWinds_06"},
        {Theme::Ancient, Type::Middle, 3, "LayoutsColliders/AncientRuins/Layout_AncientRuins_14"},
        {Theme::Alpine, Type::Start, 98, "LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_flat"},
        {Theme::Area51, Type::Start, 99, "LayoutsColliders/SecretWorld/Layout_SecretWorld_Tunnel_01100"},
        {Theme::Funland, Type::Middle, 99, "LayoutsColliders/Funland/Layout_Funland_Tunnel_0114"},
        {Theme::Sandbox, Type::Middle, 1, "LayoutsColliders/Sandbox/Layout_Sandbox_14"},
        {Theme::Sandbox, Type::End, 4, "LayoutsColliders/Sandbox/Layout_Sandbox"},
        {static_cast<Theme>(42), Type::Start, 0, "LayoutsColliders//Layout__01"},
    };
    for (const Row& r : byIndex)
        EXPECT_EQ(LayoutManager::LayoutPathForTheme(r.theme, r.type, r.index), r.path) << r.index;

    // The numbered rows fit half the width, rounded with ties to even, plus 12. Width 5 gives 2.5,
    // then 2, then 14; width 7 gives 3.5, then 4, then 16; width 2 gives 13. NaN has no usable
    // half and yields an empty path.
    struct WidthRow {
        Theme theme;
        Type type;
        float width;
        const char* path;
    } const byWidth[] = {
        {Theme::TropicalParadise, Type::Middle, 4, "LayoutsColliders/PacificIslands/Layout_PacificIslands_14"},
        {Theme::TropicalParadise, Type::Middle, 5, "LayoutsColliders/PacificIslands/Layout_PacificIslands_14"},
        {Theme::TropicalParadise, Type::Middle, 7, "LayoutsColliders/PacificIslands/Layout_PacificIslands_16"},
        {Theme::SnowDrift, Type::Middle, 2, "LayoutsColliders/SnowDrift/Layout_SnowDrift_13"},
        {Theme::Sandbox, Type::Middle, 4, "LayoutsColliders/Sandbox/Layout_Sandbox_14"},
        {Theme::Sandbox, Type::Start, 8, "LayoutsColliders/Sandbox/Layout_Sandbox"},
        {Theme::Alpine, Type::Middle, std::numeric_limits<float>::quiet_NaN(), ""},
    };
    for (const WidthRow& r : byWidth)
        EXPECT_EQ(LayoutManager::LayoutPathForThemeAndWidth(r.theme, r.type, r.width), r.path) << r.width;
}

TEST_F(Terrain, EveryThemeHasItsPiecesAndMissingOnesAreReportedOnlyOutsideTheSandbox) {
    LayoutManager* layouts = LayoutManager::Instance();
    // One capture spans the whole sweep, so a single error logged for any theme, index or width
    // shows up in the count after the loops.
    vz::LogCapture cap;
    for (int t = 0; t < static_cast<int>(Theme::Count); ++t) {
        const auto theme = static_cast<Theme>(t);
        for (int index : {0, 1, 2, 3, 4, 5, 98, 99}) {
            // The sandbox is asked for its Start and End at index 0 only; the other themes must
            // have the six numbered pieces as well as 98 and 99.
            if (theme == Theme::Sandbox && index > 0) continue;
            EXPECT_TRUE(layouts->GetPrefabForLayoutOfTheme(theme, Type::Start, index)) << t << " " << index;
            EXPECT_TRUE(layouts->GetPrefabForLayoutOfTheme(theme, Type::End, index)) << t << " " << index;
        }
        // Middle pieces are requested at even widths, from 2 up to the largest width the templates
        // define.
        for (int width = 2; width <= TerrainTemplates::kMaxMiddleWidth; width += 2)
            EXPECT_TRUE(layouts->GetPrefabForLayoutOfThemeAndWidth(theme, Type::Middle, static_cast<float>(width)))
                << t << " " << width;
    }
    EXPECT_EQ(cap.Count(vz::LogLevel::Error), 0u);

    // Index 40 is past the built pieces, and the logged path ends in 41 because the number in the
    // name is the index plus one.
    EXPECT_FALSE(layouts->GetPrefabForLayoutOfTheme(Theme::Alpine, Type::Start, 40));
    EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, "NOT FOUND: LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_41"));
    // The error from the lookup above would otherwise be counted below, where the sandbox has to
    // fail without a log line of any level.
    cap.Clear();
    EXPECT_FALSE(layouts->GetPrefabForLayoutOfThemeAndWidth(Theme::Sandbox, Type::Middle, 90.0f));
    EXPECT_EQ(cap.lines().size(), 0u);
}

// A piece placed high keeps its bottom where it would be at height 0; the colliders follow the
// absolute form. A piece whose creator set heightChanged keeps its meshes as built.
TEST_F(Terrain, StartUpStretchesTheExtenderOnceUnlessTheCreatorSaidNo) {
    GameObject* high = Piece(Theme::Alpine, Type::Start, 0, {0.0f, 2.0f, 0.0f});
    GameObject* sandbox = Piece(Theme::Alpine, Type::Start, 0, {0.0f, 2.0f, 0.0f});
    // The flag has to be set before the first frame, since that frame does the stretching. Both
    // pieces are otherwise the same, so a difference between them comes from this flag.
    sandbox->GetComponent<TerrainComponent>()->SetAlreadyHeightChanged(true);
    Frames(1);

    auto* terrain = high->GetComponent<TerrainComponent>();
    EXPECT_TRUE(terrain->heightChanged);
    EXPECT_FLOAT_EQ(terrain->lowestAtRest, TerrainTemplates::kBottom);
    // The vertex is measured in the mesh's own space. Going down by 2 there cancels the piece's
    // height of 2, so the bottom edge stays at kBottom in the world.
    EXPECT_FLOAT_EQ(LowestY(high), TerrainTemplates::kBottom - 2.0f);
    EXPECT_FLOAT_EQ(Rudaduv::VertexHelper::MeshOf(MeshOf(high))->bounds().extents.y, 1000.0f);
    // The absolute form adds 4.9 to the height it is given, so 11.9 stands for a height of 7, not
    // for the 2 at which the piece was placed. The polygon's bottom goes to the same depth with
    // the opposite sign.
    EXPECT_NEAR(ZoneScale(high), 7.0f + 4.9f, 1e-5f);
    EXPECT_NEAR(ColliderBottom(high), -4.9f - 7.0f, 1e-5f);

    // 4.98 is the zone's scale as built, which is also the base that the relative form adds to.
    EXPECT_FLOAT_EQ(LowestY(sandbox), TerrainTemplates::kBottom);
    EXPECT_FLOAT_EQ(ZoneScale(sandbox), 4.98f);

    // Only once: later frames change nothing.
    Frames(2);
    // A second stretch would take the lowest vertex down by another 2, to kBottom - 4.
    EXPECT_FLOAT_EQ(LowestY(high), TerrainTemplates::kBottom - 2.0f);
}

TEST_F(Terrain, AbsoluteHeightIgnoresTheSignAndRelativeHeightUsesTheBase) {
    GameObject* a = Piece(Theme::Desert, Type::Middle, 0);
    GameObject* b = Piece(Theme::Desert, Type::Middle, 0);
    // The absolute form uses the height's magnitude: -3 and 3 both give 3 + 4.9 = 7.9 for the two
    // zones, and -7.9 for the polygon's bottom.
    Colliders(a)->SetHeightAbsolute(-3.0f);
    Colliders(b)->SetHeightAbsolute(3.0f);
    for (GameObject* piece : {a, b}) {
        EXPECT_NEAR(ZoneScale(piece), 7.9f, 1e-5f);
        EXPECT_NEAR(Colliders(piece)->noClickZone->transform()->localScale().y, 7.9f, 1e-5f);
        EXPECT_NEAR(ColliderBottom(piece), -7.9f, 1e-5f);
    }
    // Only the bottom corners moved.
    auto path = Colliders(a)->terrainCollider->GetComponent<PolygonCollider2D>()->GetPath(0);
    // Comparing floats exactly is fine here, because the two top corners keep the 0 they were
    // built with and no arithmetic touches them.
    EXPECT_EQ(std::count_if(path.begin(), path.end(), [](Vector2 p) { return p.y == 0.0f; }), 2);

    // The relative form drops the sign too, giving 1 + 4.98 = 5.98. It sets the zones only, so the
    // polygon's bottom remains at -7.9 from the absolute call before it.
    Colliders(a)->SetHeight(-1.0f);
    EXPECT_NEAR(ZoneScale(a), 1.0f + 4.98f, 1e-5f);
    EXPECT_NEAR(ColliderBottom(a), -7.9f, 1e-5f);
    // Without its no-click zone the collider zone still follows the relative height.
    Colliders(a)->noClickZone = nullptr;
    // The result is again counted from the fixed base and not from the last scale: 2 + 4.98 =
    // 6.98, rather than 2 + 5.98.
    Colliders(a)->SetHeight(2.0f);
    EXPECT_NEAR(ZoneScale(a), 2.0f + 4.98f, 1e-5f);

    // A path with nothing below 100 stays as it is.
    auto* collider = Colliders(b)->terrainCollider->GetComponent<PolygonCollider2D>();
    // Two of the points lie exactly at 100, so the limit itself does not count as below it.
    const std::vector<Vector2> high{{0, 100}, {1, 100}, {1, 101}};
    collider->SetPath(0, high);
    Colliders(b)->SetHeightAbsolute(2.0f);
    EXPECT_EQ(collider->GetPath(0), high);
}

TEST_F(Terrain, ShiftingTheExtenderMovesTheBottomRowAndNothingForZero) {
    GameObject* piece = Piece(Theme::ZenGardens, Type::Middle, 0);
    // With the flag set, start-up leaves mesh and zone as built, and the changes measured below
    // come from the shifts alone.
    piece->GetComponent<TerrainComponent>()->SetAlreadyHeightChanged(true);
    Frames(1);
    auto* terrain = piece->GetComponent<TerrainComponent>();

    // The scale of 3 is a marker. Had a shift of zero gone on to set the zone, it would read 0 +
    // 4.98 here.
    Colliders(piece)->colliderZone->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
    terrain->ShiftHeightAndRebuild(0.0f);
    EXPECT_FLOAT_EQ(LowestY(piece), TerrainTemplates::kBottom);
    EXPECT_FLOAT_EQ(ZoneScale(piece), 3.0f);

    // Shifts add up in the mesh and in GetHeight: -1.5 and -0.5 make -2. The zone does not add
    // them up, so its scale reflects the -0.5 only.
    terrain->ShiftHeightAndRebuild(-1.5f);
    terrain->ShiftHeightAndRebuild(-0.5f);
    EXPECT_FLOAT_EQ(terrain->GetHeight(), -2.0f);
    EXPECT_FLOAT_EQ(LowestY(piece), TerrainTemplates::kBottom - 2.0f);
    EXPECT_NEAR(ZoneScale(piece), 0.5f + 4.98f, 1e-5f);  // the relative form: the last shift alone
    EXPECT_FLOAT_EQ(Rudaduv::VertexHelper::GetLowestVertexY(MeshOf(piece)), TerrainTemplates::kBottom - 2.0f);
}

TEST_F(Terrain, AFlippedPieceIsMirroredWithItsExcludedPartsTurnedBack) {
    GameObject* end = Piece(Theme::Alpine, Type::Start, 2);
    auto* terrain = end->GetComponent<TerrainComponent>();
    // The sign's x scale of 2 makes it possible to tell a negated scale, -2, from one overwritten
    // with -1.
    GameObject* sign = GameObject::Create("sign", end->transform());
    sign->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    terrain->excludeObjectsFromFlip.push_back(sign);
    // The first frame reads flip and the exclusion list, so both are filled in before it runs.
    terrain->flip = true;
    Frames(1);
    EXPECT_EQ(end->transform()->localScale(), (Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(sign->transform()->localScale(), (Vector3{-2.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(sign->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    // The mirrored piece's ground lies right of its origin.
    auto outline = *Colliders(end)->GetColliderPoints();
    // The outline is in world coordinates and the piece stands at the origin, so the largest x
    // shows directly how far the mirrored ground reaches to the right.
    EXPECT_GT(std::max_element(outline.begin(), outline.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; })->x, 20.0f);
}

TEST_F(Terrain, OutlinesAreInWorldCoordinatesAndTheExtenderGoesWithThePiece) {
    GameObject* piece = Piece(Theme::Funland, Type::Middle, 0, {10.0f, 1.0f, 0.0f});
    GameObject* extender = GameObject::Create("extender");
    piece->GetComponent<TerrainComponent>()->terrainExtenderObject = extender;
    auto points = Colliders(piece)->GetColliderPoints();
    // A fatal check is needed, because the points are dereferenced right after it.
    ASSERT_TRUE(points);
    // Middle index 0 is the piece of width 4, so its template outline moved by (10, 1) must match
    // point for point and in the same order.
    const auto local = TerrainTemplates::MiddleOutline(4.0f);
    ASSERT_EQ(points->size(), local.size());
    for (size_t i = 0; i < local.size(); ++i) EXPECT_EQ((*points)[i], local[i] + Vector2(10.0f, 1.0f)) << i;

    GameObject* bare = GameObject::Create("bare");
    // A layout that has been given no terrain collider returns an empty result instead of failing.
    EXPECT_FALSE(bare->AddComponent<CollidersLayout>()->GetColliderPoints());

    // The extender has no parent, so it can only go if the piece takes it along. The handle turns
    // false once its object is destroyed, which is why a frame has to pass after Destroy.
    Handle<GameObject> watch = extender;
    Destroy(piece);
    Frames(1);
    EXPECT_FALSE(watch);
}

TEST_F(Terrain, GhostTerrainBuildsOnlyFromUsableOutlines) {
    GameObject* ghost = PrefabManager::Instance()->ghostTerrain.Instantiate();
    auto* component = ghost->GetComponent<GhostTerrainComponent>();
    ASSERT_NE(component, nullptr);
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    EXPECT_TRUE(component->Make(square));
    const Mesh* mesh = component->meshObject->GetComponent<MeshFilter>()->sharedMesh().get();
    ASSERT_EQ(mesh->vertexCount(), 4);
    // Outline points become vertices in the same order with z set to 0, and the uv is the plain x
    // and y, so it runs past 1 on a shape two units wide.
    EXPECT_EQ(mesh->vertices()[2], (Vector3{2, 1, 0}));
    EXPECT_EQ(mesh->uv()[2], (Vector2{2, 1}));
    // A square is cut into two triangles of three indices each.
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(ghost->GetComponent<PolygonCollider2D>()->GetPath(0), square);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One point more than the limit, spread evenly around a unit circle. The shape is a sound
    // polygon, so its point count is the only reason to refuse it.
    std::vector<Vector2> tooMany(GhostTerrainComponent::kMaxPoints + 1);
    for (size_t i = 0; i < tooMany.size(); ++i) {
        float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(tooMany.size());
        tooMany[i] = {std::cos(a), std::sin(a)};
    }
    // An empty outline, one with two points, one holding a NaN, and one over the limit.
    const std::vector<std::vector<Vector2>> bad{{}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {nan, 1}}, tooMany};
    for (const auto& outline : bad) {
        // The capture is renewed for each outline, so exactly one warning per refusal is checked.
        // The square's mesh and collider path must survive, which means that Make rejects an
        // outline before changing either.
        vz::LogCapture cap;
        EXPECT_FALSE(component->Make(outline)) << outline.size();
        EXPECT_EQ(cap.Count(vz::LogLevel::Warning), 1u);
        EXPECT_EQ(component->meshObject->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 4);
        EXPECT_EQ(ghost->GetComponent<PolygonCollider2D>()->GetPath(0), square);
    }
}

TEST_F(Terrain, PlatformTopKeepsItsShapeUnderVerticalScale) {
    // The expected values undo the parent's scale s: the top's scale is 1 / s, its height 2 + 0.1
    // / s and the collider's height 0.2 / s. For s = 2 that gives 0.5, 2.05 and 0.1. The
    // collider's width stays 5.
    struct Row {
        float scale, topScale, topHeight, colliderHeight;
    } const rows[] = {{2.0f, 0.5f, 2.05f, 0.1f}, {0.5f, 2.0f, 2.2f, 0.4f}, {1.0f, 1.0f, 2.1f, 0.2f}};
    for (const Row& r : rows) {
        GameObject* platform = GameObject::Create("platform");
        auto* box = platform->AddComponent<BoxCollider2D>();
        auto* scaler = platform->AddComponent<PlatformScaler>();
        scaler->topGeometry = GameObject::Create("top", platform->transform());
        scaler->UpdateWithParentScale(r.scale);
        EXPECT_TRUE(scaler->done);
        EXPECT_NEAR(scaler->topGeometry->transform()->localScale().y, r.topScale, 1e-5f) << r.scale;
        EXPECT_NEAR(scaler->topGeometry->transform()->localPosition().y, r.topHeight, 1e-5f) << r.scale;
        EXPECT_NEAR(box->size().x, 5.0f, 1e-6f);
        EXPECT_NEAR(box->size().y, r.colliderHeight, 1e-5f) << r.scale;
    }

    // Non-positive scales are ignored; a played platform adapts once, in its first frame.
    GameObject* played = GameObject::Create("played");
    auto* scaler = played->AddComponent<PlatformScaler>();
    scaler->topGeometry = GameObject::Create("top", played->transform());
    // A rejected scale must leave done unset, otherwise the adaptation in the first frame would be
    // skipped.
    for (float bad : {0.0f, -2.0f}) scaler->UpdateWithParentScale(bad);
    EXPECT_FALSE(scaler->done);
    EXPECT_EQ(scaler->topGeometry->transform()->localScale().y, 1.0f);
    // A scale of 4 gives the top 1 / 4. The later change to 2 would give 0.5 if the platform
    // adapted again.
    played->transform()->SetLocalScale({1.0f, 4.0f, 1.0f});
    Frames(1);
    EXPECT_TRUE(scaler->done);
    EXPECT_NEAR(scaler->topGeometry->transform()->localScale().y, 0.25f, 1e-6f);
    played->transform()->SetLocalScale({1.0f, 2.0f, 1.0f});
    Frames(1);
    EXPECT_NEAR(scaler->topGeometry->transform()->localScale().y, 0.25f, 1e-6f);
}

}  // namespace
}  // namespace vz::game
