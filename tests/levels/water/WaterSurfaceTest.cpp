/*
 * Checks the mesh, shader inputs, wave grid and level area that water gets for a given width.
 * Water usually comes from the fixture's MakeWater, and the assertions read either its shared mesh
 * and material or the public fields of its two controllers. Tests that look at uv and uv2 step a
 * frame first, because the surface controller fills in those channels once it runs. Loops over
 * several widths destroy the water and step one frame before building the next, so that cases do
 * not overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "WaterFixture.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"

namespace vz::game::testing {
namespace {

// Starts from a huge sentinel, so a mesh without vertices yields 1e9 rather than 0.
float MinX(const Mesh& m) {
    float v = 1e9f;
    for (const Vector3& p : m.vertices()) v = std::min(v, p.x);
    return v;
}
float MaxX(const Mesh& m) {
    float v = -1e9f;
    for (const Vector3& p : m.vertices()) v = std::max(v, p.x);
    return v;
}

// Below width 2 the template's single tile stays. From 2 upwards the count is half the width
// rounded up: 5 needs 3 copies, 7 needs 4.
TEST_F(WaterTest, TheSurfaceIsClonedToItsWidthInTwoUnitCopies) {
    const Mesh& tile = *PrefabManager::Instance()->waterMesh2Units.Instantiate()->GetComponent<MeshFilter>()->sharedMesh();
    // Taken, like the left edge below, before the loop runs its first frame, as the baseline for
    // each case.
    const int tileVertices = tile.vertexCount();
    const float left = MinX(tile);
    struct Case {
        int width;
        int copies;  // 0: the template's tile is kept
    };
    const Case cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 4}, {40, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width);
        GameObject* water = MakeWater(c.width);
        const Mesh& mesh = *water->GetComponent<MeshFilter>()->sharedMesh();
        // Compares addresses: the controller and the MeshFilter must share one mesh, or changes
        // made through the controller would not be drawn.
        EXPECT_EQ(Surface(water)->mesh.get(), &mesh);
        if (c.copies == 0) {
            EXPECT_EQ(mesh.name(), tile.name());
            EXPECT_EQ(mesh.vertexCount(), tileVertices);
            EXPECT_FLOAT_EQ(MaxX(mesh) - MinX(mesh), 2.0f);
        } else {
            EXPECT_EQ(mesh.name(), "combinedMesh" + std::to_string(c.copies));
            EXPECT_EQ(mesh.vertexCount(), tileVertices * c.copies);
            EXPECT_EQ(mesh.triangles().size(), tile.triangles().size() * static_cast<size_t>(c.copies));
            EXPECT_FLOAT_EQ(MinX(mesh), left);
            // Copies are laid rightwards from the tile's own left edge. Width 5 gives 3 copies
            // ending at left + 6, so an odd width overshoots by one unit.
            EXPECT_FLOAT_EQ(MaxX(mesh), left + 2.0f * static_cast<float>(c.copies));
        }
        // The trigger box covers the surface.
        auto* box = water->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // Measured against the mesh and not the requested width: for width 3 the box is 4 wide.
        EXPECT_FLOAT_EQ(box->size().x, MaxX(mesh) - MinX(mesh));
        Destroy(water);
        Frames(1);
    }
}

// Here uv.x is x divided by the width, with the divisor held at 1 or more so that width 0 stays
// finite. Width 40 has 20 copies spanning 40 units, a uv.x range of 1; width 1 keeps the two-unit
// tile, so its range is 2.
TEST_F(WaterTest, UvMapsAcrossTheWidthAndTheWatersDepthOntoZeroToOne) {
    using Water = KelvaWaterShaderController;
    for (int width : {0, 1, 40}) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        GameObject* water = MakeWater(width);
        Frames(1);
        const Mesh& mesh = *Surface(water)->mesh;
        // Fatal on mismatch, because the loop indexes uv by vertex number and would read past a
        // shorter array.
        ASSERT_EQ(mesh.uv().size(), mesh.vertices().size());
        bool sawFront = false, sawBack = false;
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            const Vector3 p = mesh.vertices()[static_cast<size_t>(i)];
            const Vector2 uv = mesh.uv()[static_cast<size_t>(i)];
            ASSERT_TRUE(std::isfinite(uv.x));
            EXPECT_FLOAT_EQ(uv.x, p.x / static_cast<float>(std::max(width, 1)));
            EXPECT_FLOAT_EQ(uv.y, (p.z - Water::kFrontZ) / (Water::kBackZ - Water::kFrontZ));
            // Exact comparison works at both edges: at the front the numerator is 0, and at the
            // back it equals the divisor. The flags make sure both edges really have a vertex.
            sawFront = sawFront || (p.z == Water::kFrontZ && uv.y == 0.0f);
            sawBack = sawBack || (p.z == Water::kBackZ && uv.y == 1.0f);
        }
        EXPECT_TRUE(sawFront);
        EXPECT_TRUE(sawBack);
        Destroy(water);
        Frames(1);
    }
}

TEST_F(WaterTest, TheBottomRowStaysStillAndTheSurfaceGetsPhasesAndShades) {
    GameObject* water = MakeWater(6);
    Frames(1);
    const Mesh& mesh = *Surface(water)->mesh;
    const auto& v = mesh.vertices();
    const auto& uv2 = mesh.uv2();
    ASSERT_EQ(uv2.size(), v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].y == 0.0f) {
            EXPECT_EQ(uv2[i].x, 0.0f) << i;
        } else {
            EXPECT_GT(uv2[i].x, 0.0f) << i;
            EXPECT_LE(uv2[i].x, 0.3f) << i;
        }
    }
    // Corners at one place share their phase.
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (v[i] == v[j]) {
                EXPECT_EQ(uv2[i].x, uv2[j].x);
            }
    // A triangle touching a corner below the surface is flat; one on the surface has a shade.
    const auto& t = mesh.triangles();
    bool sawShade = false;
    // Indices come in threes, one triangle per step. One corner below y = 4 is enough to demand
    // shade 0 on all three.
    for (size_t k = 0; k < t.size(); k += 3) {
        bool low = false;
        for (size_t c = 0; c < 3; ++c) low = low || v[static_cast<size_t>(t[k + c])].y < 4.0f;
        if (!low) continue;
        for (size_t c = 0; c < 3; ++c) EXPECT_EQ(uv2[static_cast<size_t>(t[k + c])].y, 0.0f);
    }
    // Corners on the front edge are left out, since they may belong to a front triangle that
    // reaches below the surface and therefore has shade 0.
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].y >= 4.0f && v[i].z > KelvaWaterShaderController::kFrontZ) {
            EXPECT_GE(uv2[i].y, 0.01f);
            EXPECT_LE(uv2[i].y, 0.99f);
            sawShade = true;
        }
    // Guards against the loop above passing because no vertex met its condition.
    EXPECT_TRUE(sawShade);
}

// Built straight from the prefab instead of MakeWater, so that the width and the editing flag are
// set before the first frame. While the flag is on, frames pass without uv2 being filled; one
// frame after it is cleared the work is done.
TEST_F(WaterTest, ShaderValuesWaitForTheCreatorsEditingModeToEnd) {
    GameObject* go = PrefabManager::Instance()->waterMesh2Units.Instantiate();
    KelvaWaterShaderController* surface = Surface(go);
    surface->waterWidth = 4;
    surface->sandboxMode = true;
    Frames(3);
    EXPECT_FALSE(surface->done);
    EXPECT_TRUE(surface->mesh->uv2().empty());
    surface->EnableSandboxMode(false);
    Frames(1);
    EXPECT_TRUE(surface->done);
    EXPECT_EQ(surface->mesh->uv2().size(), surface->mesh->vertices().size());
}

TEST_F(WaterTest, HeightAndContrastRiseAndFallOnRealTime) {
    GameObject* water = MakeWater(4);
    Material* material = water->GetComponent<MeshRenderer>()->sharedMaterial().get();
    EXPECT_EQ(material->GetFloat("_Height"), 0.0f);
    // Forced to 0 so that the 1 read later must have been written by the rise.
    material->SetFloat("_Contrast", 0.0f);
    // Paused: the rise still finishes in 0.2 s of real time.
    Time::SetTimeScale(0.0f);
    Messenger::Broadcast(StaticStrings::Start);
    // Thirteen frames cover the whole ramp, while the six used further down stop partway.
    Frames(13);
    EXPECT_FLOAT_EQ(material->GetFloat("_Height"), 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Contrast"), 1.0f);
    Time::SetTimeScale(1.0f);

    // A stop halfway down, then a start: it turns back from where it got to.
    Messenger::Broadcast(StaticStrings::Stop);
    Frames(6);
    const float reached = material->GetFloat("_Height");
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    Messenger::Broadcast(StaticStrings::Start);
    Frames(1);
    // One frame after the restart the height may not be lower than where it turned; starting again
    // from 0 would fail here.
    EXPECT_GE(material->GetFloat("_Height"), reached);
    Frames(12);
    EXPECT_FLOAT_EQ(material->GetFloat("_Height"), 1.0f);

    // Dismissing the level description lowers both values just as a stop does.
    Messenger::Broadcast(StaticStrings::LevelDescriptionDismissed);
    Frames(13);
    EXPECT_FLOAT_EQ(material->GetFloat("_Height"), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Contrast"), 0.0f);

    // Destroyed, it no longer listens.
    Destroy(water);
    Frames(1);
    // Counts listeners of any kind, so it also relies on nothing else in the fixture listening to
    // this message.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::LevelDescriptionDismissed), 0u);
}

// One column per unit of width, at least one, and always 8 rows. The ripple texture has the same
// dimensions, so there is one texel per node.
TEST_F(WaterTest, TheWaveGridTextureAndLevelAreaFollowTheWidth) {
    struct Case {
        int width;
        int columns;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{10, 10}, Case{40, 40}}) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width);
        GameObject* water = MakeWater(c.width, 3.0f);
        KelvaWaterManager* waves = Waves(water);
        ASSERT_NE(waves->waterGrid, nullptr);
        EXPECT_EQ(waves->waterGrid->width, c.columns);
        EXPECT_EQ(waves->waterGrid->height, 8);
        EXPECT_EQ(waves->waterGrid->nodes.size(), static_cast<size_t>(c.columns * 8));
        // The last node sits in the far corner: for width 10 there are 80 nodes and the last
        // origin is (9, 7).
        EXPECT_EQ(waves->waterGrid->nodes.back().origin, Vector2(static_cast<float>(c.columns - 1), 7.0f));
        ASSERT_NE(waves->rippleTexture, nullptr);
        EXPECT_EQ(waves->rippleTexture->width(), c.columns);
        EXPECT_EQ(waves->rippleTexture->height(), 8);
        EXPECT_EQ(waves->rippleTexture->format(), TextureFormat::RGB24);
        EXPECT_EQ(water->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), waves->rippleTexture);
        // Placed in world space whatever the water's own position.
        Handle<GameObject> area = waves->shipCollider;
        ASSERT_NE(area.get(), nullptr);
        // Uses the raw width, not the clamped column count: 0 gives 24 and 40 gives 64. The
        // position stays at x = -12 for each width.
        EXPECT_FLOAT_EQ(area->transform()->localScale().x, static_cast<float>(c.width) + 24.0f);
        EXPECT_EQ(area->transform()->position(), Vector3(-12.0f, 0.0f, 0.0f));
        Destroy(water);
        Frames(1);
        // The area is a separate object that must go away with the water. A handle is kept because
        // it reads null after destruction, when the wave controller can no longer be asked.
        EXPECT_EQ(area.get(), nullptr);
    }
}

}  // namespace
}  // namespace vz::game::testing
