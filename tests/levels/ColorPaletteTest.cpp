/*
 * Checks how a palette replaces the vertex colours of a mesh and how several meshes are merged
 * into one. A mesh script looks up each vertex colour among the palette's source colours and takes
 * the swap colour at the same index, keeping the vertex colour where there is none. It remembers
 * the colours from before the first application, so later applications and resets start from
 * those. The tests build tiny meshes, apply palettes and compare the resulting vertex colours, and
 * read the log for colours or inputs that could not be used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "levels/ColorPaletteMeshScript.h"
#include "levels/ColorPaletteScript.h"
#include "levels/CombineMeshesScript.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

// One step of an 8-bit channel, about 0.004. That absorbs rounding to bytes yet stays far below
// the gaps between the test colours.
constexpr float kColorStep = 1.0f / 255.0f;

// The size check must be fatal, because the loop indexes both vectors by the length of the first.
// ASSERT leaves only this helper; the calling test carries on with its next line.
void ExpectColors(const std::vector<Color>& actual, const std::vector<Color>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].r, expected[i].r, kColorStep);
        EXPECT_NEAR(actual[i].g, expected[i].g, kColorStep);
        EXPECT_NEAR(actual[i].b, expected[i].b, kColorStep);
        EXPECT_NEAR(actual[i].a, expected[i].a, kColorStep);
    }
}

// None of these three equals a source colour, whose channels are all 0 or 1. A swapped vertex can
// therefore be told from an untouched one, and the grey has no entry to be swapped for.
const Color kSky{0.2f, 0.6f, 1.0f};
const Color kGrass{0.2f, 0.8f, 0.2f};
const Color kOdd{0.5f, 0.5f, 0.5f};

class ColorPaletteTest : public vz::testing::EngineTest {
protected:
    // A strip of four vertices painted red, blue, red and an off-palette grey.
    ColorPaletteMeshScript* PaintedMesh(std::vector<Color> colors = {Color::red(), Color::blue(), Color::red(), kOdd}) {
        // The vertex count follows the colour count, so there is one colour for each vertex. The
        // filter gets its mesh before the palette script is added to the object.
        auto mesh = std::make_shared<Mesh>();
        std::vector<Vector3> verts;
        for (size_t i = 0; i < colors.size(); ++i) verts.push_back({static_cast<float>(i), 0, 0});
        mesh->SetVertices(verts);
        mesh->SetColors(colors);
        GameObject* go = GameObject::Create("painted");
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return go->AddComponent<ColorPaletteMeshScript>();
    }
    // Returns a copy, so colours saved before a palette is applied keep their values while the
    // mesh is repainted.
    static std::vector<Color> ColorsOf(const Component* c) {
        return c->GetComponent<MeshFilter>()->sharedMesh()->colors();
    }
    // Red becomes sky, blue becomes grass.
    ColorPaletteScript* Palette() {
        // The index of a swap colour is the index of the source colour it replaces: red is 0 and
        // blue is 2. The other entries keep their defaults.
        auto* p = GameObject::Create("palette")->AddComponent<ColorPaletteScript>();
        p->swapColors[0] = kSky;
        p->swapColors[2] = kGrass;
        return p;
    }
};

TEST(ColorPaletteCompare, ChannelsMatchWithinTheSameTenth) {
    struct Case {
        Color a, b;
        bool same;
    };
    // Each channel is cut to whole tenths before comparing. So 0.5 and 0.59 match, both giving 5,
    // while 0.099 and 0.1 differ, giving 0 and 1. Closeness alone does not decide.
    const Case cases[] = {
        {{0.95f, 0.05f, 0.05f}, Color::red(), false},  // 9.5 cuts to 9, not 10
        {{1.0f, 0.05f, 0.05f}, Color::red(), true},
        {{0.0f, 0.099f, 0.0f}, Color::black(), true},
        {{0.0f, 0.1f, 0.0f}, Color::black(), false},
        {{1, 1, 1, 0}, Color::white(), true},  // alpha is not compared
        {{0.55f, 0.5f, 0.59f}, {0.5f, 0.59f, 0.5f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorPaletteScript::CompareColors(c.a, c.b), c.same) << c.a.r << "," << c.a.g << "," << c.a.b;
}

TEST_F(ColorPaletteTest, SourceColoursAreFoundInTheirFixedOrder) {
    auto* p = Palette();
    // This order is what gives swapColors its meaning. If two source colours changed places,
    // existing palettes would paint with the wrong entries.
    const Color order[] = {Color::red(),          Color::green(),        Color::blue(),    Color::white(),
                           Color::black(),        Color(1, 1, 0),        Color(0, 1, 1),   Color(1, 0, 1)};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p->IndexForSourceColor(order[i]), i);
    // Capture begins after the eight successful lookups, so the message found below comes from the
    // grey.
    LogCapture log;
    EXPECT_EQ(p->IndexForSourceColor(kOdd), -1);
    EXPECT_TRUE(log.Contains("couldn't find RGBA(0.500, 0.500, 0.500, 1.000)"));
}

TEST_F(ColorPaletteTest, ApplyingSwapsSourceColoursOnceAndResetGoesBack) {
    ColorPaletteMeshScript* painted = PaintedMesh();
    const std::vector<Color> original = ColorsOf(painted);
    auto* palette = Palette();

    // Has to exist before the palette is applied, since the messages are written during that call.
    LogCapture log;
    painted->ApplyColorPalette(palette);
    const std::vector<Color> once = ColorsOf(painted);
    ExpectColors(once, {kSky, kGrass, kSky, kOdd});
    // The grey is no source colour: the palette and the mesh each say so.
    EXPECT_TRUE(log.Contains("couldn't find "));
    EXPECT_TRUE(log.Contains("Couldn't replace color: "));

    // A second application starts again from the remembered colours, so palettes never stack.
    palette->swapColors[0] = Color::blue();
    // The mesh now holds sky and grass. Swapping from those would find no red and leave sky in
    // place; starting from the remembered red gives blue.
    painted->ApplyColorPalette(palette);
    ExpectColors(ColorsOf(painted), {Color::blue(), kGrass, Color::blue(), kOdd});
    palette->swapColors[0] = kSky;
    // This is the stricter case: the mesh shows blue where red was. A stacked application would
    // turn that blue into grass, whereas the remembered red turns into sky.
    painted->ApplyColorPalette(palette);
    ExpectColors(ColorsOf(painted), once);

    painted->ResetColors();
    ExpectColors(ColorsOf(painted), original);
    // A reset restores the colours without using up the remembered ones, so the palette can be
    // applied again with the same result.
    painted->ApplyColorPalette(palette);
    ExpectColors(ColorsOf(painted), once);
}

TEST_F(ColorPaletteTest, TheScenePaletteAndTheDefaultPaletteReachTheirMeshes) {
    ColorPaletteMeshScript* a = PaintedMesh({Color::red()});
    ColorPaletteMeshScript* b = PaintedMesh({Color::blue()});
    auto* palette = Palette();
    // The palette is given no mesh here and still reaches both painted ones in the scene.
    palette->ApplyColorPalette();
    ExpectColors(ColorsOf(a), {kSky});
    ExpectColors(ColorsOf(b), {kGrass});

    // Made after the palette was applied to the scene, so it is still blue and has to ask for the
    // palette itself.
    ColorPaletteMeshScript* c = PaintedMesh({Color::blue()});
    c->ApplyCurrentColorPalette();  // no palette set: nothing happens
    ExpectColors(ColorsOf(c), {Color::blue()});
    c->colorPalette = palette->gameObject();
    c->ApplyCurrentColorPalette();
    ExpectColors(ColorsOf(c), {kGrass});
}

TEST_F(ColorPaletteTest, FaultyInputIsLoggedAndLeavesTheMeshSound) {
    {
        SCOPED_TRACE("no palette, no mesh");
        LogCapture log;
        ColorPaletteMeshScript* painted = PaintedMesh();
        painted->ApplyColorPalette(nullptr);
        ExpectColors(ColorsOf(painted), {Color::red(), Color::blue(), Color::red(), kOdd});
        // This object has no MeshFilter, so there are no colours to swap or to put back.
        auto* bare = GameObject::Create("bare")->AddComponent<ColorPaletteMeshScript>();
        bare->ApplyColorPalette(Palette());
        bare->ResetColors();
        // Three calls with unusable input, two applications and one reset, log two errors in all.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Palette apply error"));
    }
    {
        SCOPED_TRACE("a palette shorter than its source colours");
        ColorPaletteMeshScript* painted = PaintedMesh();
        auto* shortPalette = GameObject::Create("short")->AddComponent<ColorPaletteScript>();
        // Two entries cover indexes 0 and 1. Blue looks up index 2, which lies past the end and
        // must be treated as having no swap colour instead of being read.
        shortPalette->UseColors({kSky, kGrass});
        ASSERT_EQ(shortPalette->swapColors.size(), 2u);
        LogCapture log;
        painted->ApplyColorPalette(shortPalette);
        // Red (0) has its swap colour, blue (2) has none and is kept.
        ExpectColors(ColorsOf(painted), {kSky, Color::blue(), kSky, kOdd});
        EXPECT_TRUE(log.Contains("Couldn't replace color: RGBA(0.000, 0.000, 1.000, 1.000)"));
    }
    {
        SCOPED_TRACE("the mesh grew after the colours were remembered");
        ColorPaletteMeshScript* painted = PaintedMesh({Color::red(), Color::blue()});
        painted->ApplyColorPalette(Palette());
        // Two colours were remembered, but the mesh now has three vertices. The reset writes back
        // the two it knows and leaves the third as it is, so the grey survives.
        Mesh* mesh = painted->GetComponent<MeshFilter>()->mesh();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        mesh->SetColors({kSky, kGrass, kOdd});
        painted->ResetColors();
        ExpectColors(ColorsOf(painted), {Color::red(), Color::blue(), kOdd});
    }
}

TEST_F(ColorPaletteTest, CombiningMergesTheMeshesInWorldCoordinatesAndHidesTheParts) {
    auto triangle = [](Color c) {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m->SetColors(std::vector<Color>(3, c));
        m->SetTriangles({0, 1, 2});
        return m;
    };
    // The root is left unmoved, so its local coordinates and world coordinates are the same and
    // the expected vertices can be written down directly.
    GameObject* root = GameObject::Create("scenery");
    root->AddComponent<MeshFilter>()->SetSharedMesh(triangle(Color::red()));
    GameObject* rock = GameObject::Create("rock", root->transform());
    rock->transform()->SetLocalPosition({5, 0, 0});
    rock->AddComponent<MeshFilter>()->SetSharedMesh(triangle(Color::blue()));
    GameObject* tree = GameObject::Create("tree", rock->transform());
    tree->transform()->SetLocalPosition({0, 2, 0});
    tree->transform()->SetLocalScale({2, 2, 2});
    tree->AddComponent<MeshFilter>()->SetSharedMesh(triangle(Color::green()));
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->AddComponent<MeshFilter>()->SetSharedMesh(triangle(Color::white()));
    hidden->SetActive(false);
    root->AddComponent<CombineMeshesScript>();
    // Gives the combining component a frame for its start-up work before the result is read.
    Frames(1);

    const Mesh* combined = root->GetComponent<MeshFilter>()->sharedMesh().get();
    // Three active triangles give 9 vertices. The inactive child would have made it 12.
    ASSERT_EQ(combined->vertexCount(), 9);
    // Vertex 4 is the rock's second corner: (1, 0, 0) moved by (5, 0, 0).
    EXPECT_EQ(combined->vertices()[4], (Vector3{6, 0, 0}));
    // Vertex 8 is the tree's third corner: (0, 1, 0) is scaled to (0, 2, 0), moved by its own (0,
    // 2, 0) and then by the rock's (5, 0, 0). Leaving out a parent's transform would show here.
    EXPECT_EQ(combined->vertices()[8], (Vector3{5, 4, 0}));
    // Each part's indices are shifted by the vertices before it, so the tree's 0, 1, 2 become 6,
    // 7, 8.
    EXPECT_EQ(combined->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ExpectColors({combined->colors()[6]}, {Color::green()});
    // The root carries the combined mesh and has to stay active, while the parts are switched off
    // so that they are not drawn twice.
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(rock->activeSelf());
    EXPECT_FALSE(tree->activeSelf());
}

}  // namespace
}  // namespace vz::game
