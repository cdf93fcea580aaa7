/*
 * Runs mesh editing helpers and a position-merging network on tiny hand-made meshes, and compares
 * the results with values worked out by hand. Most tests pass a Mesh directly and look at its
 * arrays afterwards. The tests that start from an object go through its MeshFilter instead, and
 * also check that the asset it was given stays unchanged. Tests whose helpers draw random numbers
 * seed the generator first, so their results can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "levels/ColorPaletteScript.h"
#include "levels/VertexHelper.h"
#include "levels/VertexNetwork.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using Rudaduv::VertexHelper;
using Rudaduv::VertexNetwork;

// Colour checks allow one step of an eight-bit channel, so a rounded byte still matches: 0.5 is
// 127.5 of 255, and either neighbour is only about 0.002 away.
constexpr float kColorStep = 1.0f / 255.0f;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, kColorStep);
    EXPECT_NEAR(actual.g, expected.g, kColorStep);
    EXPECT_NEAR(actual.b, expected.b, kColorStep);
    EXPECT_NEAR(actual.a, expected.a, kColorStep);
}

// The tolerance is absolute and applies to each component, which suits the coordinates of a few
// units used here.
void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A unit square in two triangles that share the diagonal, coloured per corner.
Mesh Square() {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    m.SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m.SetNormals(std::vector<Vector3>(4, Vector3{0, 0, 1}));
    m.SetColors({Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)});
    // Corners 0 and 2 are in both triangles, while 1 and 3 are in one each. Later checks rely on
    // this to tell the effect of the first triangle from that of the second.
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

class VertexToolsTest : public vz::testing::EngineTest {
protected:
    // An object drawing its own copy of the mesh; the shared asset stays reachable for checks.
    GameObject* MeshObject(const Mesh& mesh) {
        // The asset is a copy of the caller's mesh. Holding it here keeps it alive and lets a test
        // compare both its address and its contents with what the object ends up drawing.
        shared = std::make_shared<Mesh>(mesh);
        GameObject* go = GameObject::Create("shape");
        go->AddComponent<MeshFilter>()->SetSharedMesh(shared);
        return go;
    }
    std::shared_ptr<Mesh> shared;
};

TEST(VertexHelperFlatten, GivesEveryCornerItsOwnVertexAndEveryFaceAFlatNormal) {
    Mesh m = Square();
    // Bend the square so that the two faces point different ways.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}});
    // The index list 0, 1, 2, 0, 2, 3 is written out as six vertices, so new vertices 3, 4 and 5
    // are the old corners 0, 2 and 3.
    VertexHelper::TriangulateAndFlatten(m, false);

    ASSERT_EQ(m.vertexCount(), 6);
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const std::vector<Vector3>& n = m.normals();
    ASSERT_EQ(n.size(), 6u);
    // Corner 0 is at the origin, so the other corners serve directly as edge vectors. The crosses
    // are (0, -1, 1) and (-1, 0, 1) before they are normalized; their order follows the winding,
    // and swapping them would flip the sign.
    const Vector3 first = Vector3::Cross(Vector3{1, 0, 0}, Vector3{1, 1, 1}).normalized();
    const Vector3 second = Vector3::Cross(Vector3{1, 1, 1}, Vector3{0, 1, 0}).normalized();
    for (int i = 0; i < 3; ++i) ExpectVector(n[i], first);
    for (int i = 3; i < 6; ++i) ExpectVector(n[i], second);
    // The corners keep their positions, uvs and colours.
    EXPECT_EQ(m.vertices()[4], (Vector3{1, 1, 1}));
    EXPECT_EQ(m.uv()[5], (Vector2{0, 1}));
    ExpectColor(m.colors()[5], Color::white());
    ExpectColor(m.colors()[3], Color::red());
    EXPECT_TRUE(m.isDrawable());
}

TEST(VertexHelperFlatten, ColoursAreClearWhenIgnoredAndTheFirstBeyondTheColourArray) {
    Mesh ignored = Square();
    VertexHelper::TriangulateAndFlatten(ignored, true);
    for (const Color& c : ignored.colors()) ExpectColor(c, Color::clear());

    Mesh shortColours = Square();
    // Two colours for four vertices: new vertex 1 is old corner 1 and keeps blue, while new
    // vertices 2 and 5 are old corners 2 and 3, which lie past the end.
    shortColours.SetColors({Color(0, 1, 0), Color(0, 0, 1)});
    VertexHelper::TriangulateAndFlatten(shortColours, false);
    // Corners 2 and 3 have no colour of their own and take the first one.
    const std::vector<Color> c = shortColours.colors();
    ExpectColor(c[1], Color::blue());
    ExpectColor(c[2], Color::green());
    ExpectColor(c[5], Color::green());
}

TEST(VertexHelperFlatten, AnIndexPastTheUvsIsLoggedAndGetsTheOrigin) {
    LogCapture log;
    Mesh m = Square();
    // With three uvs, only corner 3 lacks one. It occurs once in the index list, as the last
    // entry, so exactly one error is expected, naming index 3, and new vertex 5 gets the zero uv.
    m.SetUV({{0.5f, 0.5f}, {1, 0}, {1, 1}});
    VertexHelper::TriangulateAndFlatten(m, false);
    ASSERT_EQ(m.uv().size(), 6u);
    EXPECT_EQ(m.uv()[4], (Vector2{1, 1}));
    EXPECT_EQ(m.uv()[5], (Vector2{0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3"));
}

TEST(VertexHelperColors, SimilarColoursCompareEightBitChannelsWithinThirtyTwo) {
    struct Case {
        Color32 a, b;
        bool similar;
    };
    // The limit is exclusive and holds both ways: 231 and 169 are 31 away from 200 and pass, 232
    // and 168 are 32 away and fail. One channel out of range is enough to fail, as the blue of 40
    // shows.
    const Case cases[] = {
        {{200, 10, 10}, {231, 41, 41}, true},
        {{200, 10, 10}, {232, 10, 10}, false},
        {{200, 10, 10}, {168, 10, 10}, false},
        {{200, 10, 10}, {169, 10, 10}, true},
        {{200, 10, 10}, {200, 10, 10, 0}, true},  // alpha never matters
        {{0, 0, 0}, {0, 0, 40}, false},
    };
    for (const Case& c : cases) {
        auto f = [](Color32 v) { return Color(v.r / 255.0f, v.g / 255.0f, v.b / 255.0f, v.a / 255.0f); };
        EXPECT_EQ(VertexHelper::SimilarColors(f(c.a), f(c.b)), c.similar)
            << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b) << " vs " << int(c.b.r) << "," << int(c.b.g) << ","
            << int(c.b.b);
    }
}

TEST(VertexHelperColors, FillReplaceAndGradient) {
    Mesh m = Square();
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 0}});  // the last is in no triangle
    // Filling makes the colour array as long as the vertex array but paints only the vertices that
    // a triangle uses, so the fifth one comes out clear.
    VertexHelper::FillWithColor(m, Color(0.2f, 0.4f, 0.6f, 1));
    ASSERT_EQ(m.colors().size(), 5u);
    for (int i = 0; i < 4; ++i) ExpectColor(m.colors()[i], Color(0.2f, 0.4f, 0.6f, 1));
    ExpectColor(m.colors()[4], Color::clear());

    // Close to the source (within 32 of 255) is replaced, far from it is kept.
    m.SetColors({Color(0.9f, 0.1f, 0.1f), Color(1, 0, 0), Color(0.8f, 0, 0), Color::blue(), Color::red()});
    // 0.9 and 0.1 are each 25.5 of 255 away from pure red's channels, so corner 0 is replaced. 0.8
    // is 51 away, so corner 2 keeps its colour.
    VertexHelper::ReplaceColor(m, Color::red(), Color::green());
    const std::vector<Color> replaced = m.colors();
    ExpectColor(replaced[0], Color::green());
    ExpectColor(replaced[1], Color::green());
    ExpectColor(replaced[2], Color(0.8f, 0, 0));
    ExpectColor(replaced[3], Color::blue());

    // The first colour belongs to the top and the second to the bottom. The loose vertex at height
    // 5 must not stretch the blend: corners at height 1 are still expected to be fully white.
    VertexHelper::MakeGradient(m, Color::white(), Color::black());
    const std::vector<Color> gradient = m.colors();
    for (int i : {0, 1}) ExpectColor(gradient[i], Color::black());
    for (int i : {2, 3, 4}) ExpectColor(gradient[i], Color::white());

    Mesh flat = Square();
    // All heights are 2, so there is no range to blend over. The bottom colour is expected
    // everywhere, not the result of a division by zero.
    flat.SetVertices({{0, 2, 0}, {1, 2, 0}, {1, 2, 1}, {0, 2, 1}});
    VertexHelper::MakeGradient(flat, Color::white(), Color::black());
    for (const Color& c : flat.colors()) ExpectColor(c, Color::black());
}

TEST(VertexHelperColors, RandomisingShiftsEachTriangleAsOneFromItsFirstCorner) {
    Random::InitState(7);
    Mesh m = Square();
    m.SetColors({Color(0.5f, 0.5f, 0.5f), Color::black(), Color::black(), Color(0.2f, 0.4f, 0.6f, 0.5f)});
    VertexHelper::RandomizeColors(m, 2.0f);
    const std::vector<Color> c = m.colors();
    // The second triangle (0, 2, 3) runs last, so corners 0 and 2 carry its shift of corner 0's colour.
    ExpectColor(c[0], c[2]);
    ExpectColor(c[0], c[3]);
    // Corner 1 is only in the first triangle, so it shows that triangle's shift of corner 0's 0.5
    // alone. Red and green must move by the same amount.
    EXPECT_NEAR(c[1].r - 0.5f, c[1].g - 0.5f, kColorStep);
    EXPECT_LE(std::fabs(c[1].r - 0.5f), 0.1f + kColorStep);  // at most half of amount x 0.1
    // Corner 3 began with alpha 0.5. It takes the whole colour of its triangle's first corner,
    // alpha included, and so ends at 1.
    EXPECT_NEAR(c[3].a, 1.0f, kColorStep);

    Mesh grey = Square();
    grey.SetColors({Color(0.2f, 0.4f, 0.6f, 0.5f), Color::black(), Color::black(), Color::black()});
    VertexHelper::RandomizeSaturation(grey, 0.0f);
    // The weights add up to 1, so a grey keeps its own luminance. Corner 0 is already grey, about
    // 0.372, when the second triangle starts from it, and corner 3 therefore gets the same value.
    const float lum = 0.2f * 0.2125f + 0.4f * 0.7154f + 0.6f * 0.0721f;
    for (const Color& col : grey.colors()) ExpectColor(col, Color(lum, lum, lum, 0.5f));
}

TEST(VertexHelperColors, ContrastSaturationBrightnessClampsItsBlends) {
    struct Case {
        float brt, sat, con;
        Vector3 expected;
    };
    const Vector3 colour{0.2f, 0.4f, 0.6f};
    const float lum = Vector3::Dot(colour, {0.2125f, 0.7154f, 0.0721f});
    // Brightness scales the colour, saturation blends from its luminance and contrast blends from
    // middle grey. With contrast 0.5, red 0.2 becomes halfway between 0.2 and 0.5, which is 0.35.
    const Case cases[] = {
        {1, 1, 1, colour},
        {0.5f, 1, 1, colour * 0.5f},
        {1, 0, 1, {lum, lum, lum}},
        {1, 3, 1, colour},                 // saturation above 1 acts as 1
        {1, -2, 1, {lum, lum, lum}},       // below 0 as 0
        {1, 1, 0, {0.5f, 0.5f, 0.5f}},
        {1, 1, 0.5f, {0.35f, 0.45f, 0.55f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.brt << " " << c.sat << " " << c.con);
        ExpectVector(VertexHelper::ContrastSaturationBrightness(colour, c.brt, c.sat, c.con), c.expected);
    }
}

TEST_F(VertexToolsTest, ExtractingColoursMakesAPaletteOfTheDistinctOnes) {
    Mesh m = Square();
    // The second colour is about 13 of 255 away from red in each channel, so it counts as red. The
    // palette keeps the first colour met of each group, in vertex order.
    m.SetColors({Color::red(), Color(0.95f, 0.05f, 0.05f), Color::blue(), Color::red()});
    ColorPaletteScript* palette = VertexHelper::ExtractColors(m);
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->swapColors.size(), 2u);
    ExpectColor(palette->swapColors[0], Color::red());
    ExpectColor(palette->swapColors[1], Color::blue());
}

TEST(VertexHelperRows, TheBottomRowIsEveryVertexWithinATenthOfTheLowest) {
    struct Case {
        const char* what;
        std::vector<float> ys;
        float lowest;
        std::vector<bool> inRow;
    };
    // The reported lowest height is capped at 1000, which is also the answer for an empty mesh.
    // For heights above the cap the row is measured from 1000: 1000.05 is within a tenth, 1000.2
    // is not.
    const Case cases[] = {
        {"a tenth above is in, more is out", {2.0f, 2.1f, 2.11f, 5.0f}, 2.0f, {true, true, false, false}},
        {"all above 1000", {1000.05f, 1000.2f, 2000.0f}, 1000.0f, {true, false, false}},
        {"negative heights", {-3.0f, -2.95f, 0.0f}, -3.0f, {true, true, false}},
        {"no vertices", {}, 1000.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh m;
        std::vector<Vector3> verts;
        for (size_t i = 0; i < c.ys.size(); ++i) verts.push_back({static_cast<float>(i), c.ys[i], 0.5f});
        m.SetVertices(verts);
        EXPECT_FLOAT_EQ(VertexHelper::GetLowestVertexY(m), c.lowest);

        // Each move gets a fresh copy, because moving the row changes which height is lowest and
        // would change the row the next call picks.
        Mesh shifted = m;
        VertexHelper::MoveBottomRowOfVerticesByValue(shifted, -1.5f);
        Mesh set = m;
        VertexHelper::MoveBottomRowOfVerticesToHeightValue(set, -7.0f);
        for (size_t i = 0; i < c.ys.size(); ++i) {
            // Shifting keeps the differences within the row, so 2.0 and 2.1 become 0.5 and 0.6.
            // Setting a height flattens the row, and both become -7.
            EXPECT_FLOAT_EQ(shifted.vertices()[i].y, c.inRow[i] ? c.ys[i] - 1.5f : c.ys[i]) << i;
            EXPECT_FLOAT_EQ(set.vertices()[i].y, c.inRow[i] ? -7.0f : c.ys[i]) << i;
            EXPECT_EQ(set.vertices()[i].x, static_cast<float>(i));
            EXPECT_EQ(set.vertices()[i].z, 0.5f);
        }
    }
}

TEST_F(VertexToolsTest, ObjectOperationsWorkOnTheObjectsOwnCopy) {
    Mesh tall = Square();
    tall.SetVertices({{0, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}});
    GameObject* go = MeshObject(tall);
    EXPECT_FLOAT_EQ(VertexHelper::GetLowestVertexY(go), 1.0f);
    VertexHelper::MoveBottomRowOfVerticesToHeightValue(go, -2.0f);
    VertexHelper::ReverseTriangles(go);

    const Mesh* own = go->GetComponent<MeshFilter>()->sharedMesh().get();
    // The first edit must have given the object a mesh of its own. The second must then work on
    // that same mesh, since both changes are looked for in it.
    ASSERT_NE(own, shared.get());
    EXPECT_FLOAT_EQ(own->vertices()[0].y, -2.0f);
    EXPECT_FLOAT_EQ(own->vertices()[2].y, 3.0f);
    // The winding is reversed inside each triangle, while the triangles keep their order.
    // Reversing the whole list would give 3, 2, 0, 2, 1, 0 instead.
    EXPECT_EQ(own->triangles(), (std::vector<int>{2, 1, 0, 3, 2, 0}));
    EXPECT_FLOAT_EQ(shared->vertices()[0].y, 1.0f);
    EXPECT_EQ(shared->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    // An object without a mesh is left alone.
    GameObject* bare = GameObject::Create("bare");
    VertexHelper::ReverseTriangles(bare);
    VertexHelper::BakeTransform(bare);
    EXPECT_FLOAT_EQ(VertexHelper::GetLowestVertexY(bare), 1000.0f);
}

TEST_F(VertexToolsTest, BakingTheTransformMovesRotationAndScaleIntoTheMesh) {
    GameObject* go = MeshObject(Square());
    Transform* t = go->transform();
    t->SetPosition({5, 6, 0});
    t->SetLocalEulerAngles({0, 0, 90});
    t->SetLocalScale({2, 3, 1});
    // Taken before baking, as the reference: (1, 1) scales to (2, 3), turns to (-3, 2) and lands
    // at (2, 8) in the world. Baking must not move it.
    const Vector3 worldCorner = t->TransformPoint({1, 1, 0});

    VertexHelper::BakeTransform(go);
    EXPECT_EQ(t->position(), (Vector3{5, 6, 0}));
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_EQ(t->rotation(), Quaternion::identity());
    const Mesh* own = go->GetComponent<MeshFilter>()->sharedMesh().get();
    ExpectVector(t->TransformPoint(own->vertices()[2]), worldCorner);
    // Scale applies before rotation: (1, 0) becomes (2, 0) and then turns by 90 degrees to (0, 2).
    // The position stays in the transform and is not added here.
    ExpectVector(own->vertices()[1], {0, 2, 0});
    ExpectVector(own->normals()[0], {0, 0, 1});
}

TEST_F(VertexToolsTest, BakedLightShadesFacesByHowTheyFaceIt) {
    Mesh two;
    // A face turned toward +z and one turned toward -z.
    two.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // Each face has its own three vertices, so their shades cannot mix. No normals are set, so the
    // facing has to follow from the winding.
    two.SetColors(std::vector<Color>(6, Color(0.8f, 0.6f, 0.4f, 1)));
    two.SetTriangles({0, 1, 2, 3, 4, 5});
    GameObject* go = MeshObject(two);

    GameObject* lamp = GameObject::Create("lamp");
    auto* light = lamp->AddComponent<Light>();
    // Shining along -z: its normal (toward the light) is +z.
    lamp->transform()->SetLocalEulerAngles({0, 180, 0});
    LogCapture log;
    VertexHelper::BakeDirectionalLight(go, light);
    EXPECT_TRUE(log.Contains("Light normal: "));

    const std::vector<Color> c = go->GetComponent<MeshFilter>()->sharedMesh()->colors();
    ExpectColor(c[0], Color(0.8f, 0.6f, 0.4f, 1));
    // The face turned away keeps half of its colour instead of going black, and its alpha is not
    // dimmed.
    ExpectColor(c[4], Color(0.4f, 0.3f, 0.2f, 1));
    ExpectColor(shared->colors()[4], Color(0.8f, 0.6f, 0.4f, 1));
}

TEST(VertexNetworkTest, PositionsMergeOnAGridOfWholeUnitsRoundedHalfToEven) {
    struct Case {
        Vector3 a, b;
        bool same;
    };
    const Case cases[] = {
        {{0.4f, 0, 0}, {-0.4f, 0, 0}, true},
        {{0.5f, 0, 0}, {0, 0, 0}, true},     // 0.5 rounds to 0
        {{1.5f, 0, 0}, {2, 0, 0}, true},     // 1.5 rounds to 2
        {{1.5f, 0, 0}, {1, 0, 0}, false},
        {{2.5f, 0, 0}, {2, 0, 0}, true},
        {{0, 0.6f, 0}, {0, 0, 0}, false},
        {{0, 0, -0.6f}, {0, 0, -1}, true},
    };
    for (const Case& c : cases) {
        VertexNetwork net;
        const int a = net.IndexForPosition(c.a);
        const int b = net.IndexForPosition(c.b);
        EXPECT_EQ(a == b, c.same) << c.a.x << "," << c.a.y << "," << c.a.z << " vs " << c.b.x << "," << c.b.y << "," << c.b.z;
        EXPECT_EQ(net.sharedPositions.size(), c.same ? 1u : 2u);
        // The cell keeps the first position exactly as given, not its rounded form: after 0.4 and
        // -0.4 the stored x is still 0.4.
        EXPECT_EQ(net.sharedPositions[0], c.a);
    }
}

TEST(VertexNetworkTest, AMeshMapsItsVerticesAndASecondMeshSharesTheirPositions) {
    Random::InitState(3);
    Mesh first;
    first.SetVertices({{0, 0, 0}, {3, 0, 0}, {0.2f, 0.1f, 0}, {3.3f, 0, 0}});
    VertexNetwork net;
    // The result has one shared index per vertex. (0.2, 0.1, 0) falls into the cell of the origin
    // and 3.3 into that of 3, so four vertices need two positions and two offsets.
    EXPECT_EQ(net.BuildNetworkForMesh(first), (std::vector<int>{0, 1, 0, 1}));
    ASSERT_EQ(net.vertOffsets.size(), 2u);
    for (const Vector3& o : net.vertOffsets) {
        EXPECT_EQ(o.x, 0.0f);
        EXPECT_EQ(o.z, 0.0f);
        EXPECT_GE(o.y, 0.0f);
        EXPECT_LE(o.y, 0.099f + 1e-6f);
        // Offsets are whole thousandths, from 0 to 0.099, and lift along y only.
        EXPECT_FLOAT_EQ(std::nearbyint(o.y * 1000.0f), o.y * 1000.0f);
    }

    Mesh second;
    second.SetVertices({{9, 9, 9}, {2.9f, 0, 0}});
    // The network keeps its positions between meshes: (9, 9, 9) is new and becomes 2, while 2.9
    // rounds to 3 and reuses index 1.
    EXPECT_EQ(net.BuildNetworkForMesh(second), (std::vector<int>{2, 1}));
    EXPECT_EQ(net.PositionForIndex(1), (Vector3{3, 0, 0}));
    EXPECT_EQ(net.OffsetForIndex(1), net.vertOffsets[1]);
    // Vertices the last mesh does not have.
    LogCapture log;
    // The argument is a vertex number of the last mesh, not a shared index. Shared position 2
    // exists, but that mesh has only vertices 0 and 1, so the lookup warns and returns zero.
    EXPECT_EQ(net.PositionForIndex(2), Vector3{});
    EXPECT_EQ(net.OffsetForIndex(-1), Vector3{});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace vz::game
