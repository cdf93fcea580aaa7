/*
 * Checks mesh data (validity, bounds, combining, extruding, sharing through a MeshFilter) on the
 * CPU, then checks in drawn pixels that edits reach the screen. Most cases start from QuadMesh, a
 * centred square of four vertices and six indices whose argument is the side length. The MeshData
 * tests need no render system; the MeshPixels ones use the headless fixture, where FramePixel
 * draws a new frame and Pixel samples the one already drawn.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace vz {
namespace {

using testing::ColorMaterial;
using testing::HeadlessRenderTest;
using testing::MeshObject;
using testing::Near;
using testing::QuadMesh;

TEST(MeshData, FaultyMeshesAreLoggedOnceAndNotDrawable) {
    struct Case {
        const char* what;
        std::vector<int> triangles;
        size_t colours;
    };
    // Each mesh has four vertices, so valid indices are 0 to 3 and 4 is the first one past them. A
    // colour count of 0 means that no colours are set, which is allowed; 2 colours for 4 vertices
    // are not.
    const Case cases[] = {
        {"index past the vertices", {0, 1, 4}, 0},
        {"negative index", {0, -1, 2}, 0},
        {"not a multiple of three", {0, 1, 2, 3}, 0},
        {"colours of the wrong count", {0, 1, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Mesh m;
        m.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        m.SetTriangles(c.triangles);
        if (c.colours) m.SetColors32(std::vector<Color32>(c.colours));
        EXPECT_FALSE(m.isDrawable());
        // Asked twice on purpose: the error count below must still be one.
        EXPECT_FALSE(m.isDrawable());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    Mesh good = *QuadMesh();
    EXPECT_TRUE(good.isDrawable());
}

TEST(MeshData, BoundsFollowTheVerticesUntilFixed) {
    Mesh m;
    m.SetVertices({{-1, 2, 0}, {3, -4, 5}});
    // Minimum and maximum are taken per axis, so a corner need not be a vertex: -1 comes from the
    // first point and -4 from the second.
    EXPECT_EQ(m.bounds().min(), Vector3(-1, -4, 0));
    EXPECT_EQ(m.bounds().max(), Vector3(3, 2, 5));
    m.SetBounds(Bounds({0, 0, 0}, {100, 100, 100}));
    // Bounds set by hand survive new vertices. RecalculateBounds goes back to the vertices, and a
    // single point has size zero.
    m.SetVertices({{0, 0, 0}});
    EXPECT_EQ(m.bounds().size(), Vector3(100, 100, 100));
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().size(), Vector3(0, 0, 0));
}

TEST(MeshData, CombineCopiesEachPartThroughItsMatrix) {
    Mesh coloured = *QuadMesh();
    coloured.SetColors32(std::vector<Color32>(4, Color32{1, 2, 3, 4}));
    Mesh plain = *QuadMesh();
    // The entries hold pointers, so both quads must outlive this array.
    const CombineInstance parts[] = {
        {&coloured, Matrix4x4::Translate({10, 0, 0})},
        {&plain, Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2})},
    };
    Mesh m;
    m.CombineMeshes(parts);
    ASSERT_EQ(m.vertexCount(), 8);
    ASSERT_EQ(m.triangles().size(), 12u);
    // Entries 0 to 5 belong to the first quad. The second quad's index 0 becomes 0 + 4, since four
    // vertices precede it.
    EXPECT_EQ(m.triangles()[6], 4);  // second part's indices follow the first part's vertices
    EXPECT_NEAR(m.vertices()[0].x, 9.5f, 1e-5f);
    // (-0.5, -0.5) scaled by 2 and turned a quarter: (1, -1), then moved up 5.
    EXPECT_NEAR(m.vertices()[4].x, 1.0f, 1e-5f);
    EXPECT_NEAR(m.vertices()[4].y, 4.0f, 1e-5f);
    // Colours exist for all or none: the plain part is white.
    ASSERT_EQ(m.colors32().size(), 8u);
    EXPECT_EQ(m.colors32()[0], Color32(1, 2, 3, 4));
    EXPECT_EQ(m.colors32()[7], Color32(255, 255, 255, 255));
    EXPECT_TRUE(m.isDrawable());

    Mesh unmoved;
    // With false the matrices are ignored, so vertex 4 is the second quad's first corner just as
    // it was.
    unmoved.CombineMeshes(parts, false);
    EXPECT_EQ(unmoved.vertices()[4], plain.vertices()[0]);
}

TEST(MeshData, ExtrudeClosesTheOutlineWithOutwardWalls) {
    Mesh m = *QuadMesh(2.0f);
    m.Extrude(3.0f);
    // Front 4, back 4, and 4 walls of 4.
    ASSERT_EQ(m.vertexCount(), 24);
    // Walls don't share vertices with the faces or with each other, because a vertex holds one
    // normal and the normals differ at the edges. That makes 4 + 4 + 16 vertices, and two
    // triangles for each of the six sides.
    ASSERT_EQ(m.triangles().size(), (2u + 2u + 8u) * 3u);
    ASSERT_TRUE(m.isDrawable());
    EXPECT_EQ(m.bounds().min(), Vector3(-1, -1, 0));
    EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 3));
    // Every wall normal points away from the centre line.
    for (int i = 8; i < 24; ++i) {
        Vector3 p = m.vertices()[i], n = m.normals()[i];
        // The square is centred on the z axis, so a positive dot product with the position means
        // outward. At corner (1, -1) a wall normal of (1, 0) gives 1, and an inward (-1, 0) would
        // give -1.
        EXPECT_GT(Vector3::Dot(n, Vector3{p.x, p.y, 0}), 0.0f) << i;
        EXPECT_FLOAT_EQ(n.z, 0.0f);
    }
    EXPECT_EQ(m.normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(m.normals()[4], Vector3(0, 0, 1));
}

TEST(MeshData, FilterMeshIsAPrivateCopyOfTheSharedOne) {
    MainLoop::ResetEngine();
    auto shared = QuadMesh();
    auto* a = GameObject::Create("a")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("b")->AddComponent<MeshFilter>();
    a->SetSharedMesh(shared);
    b->SetSharedMesh(shared);
    // The call to mesh() gives this filter its own copy and puts it in place of the shared one, so
    // a now reports one vertex while shared and b keep four.
    a->mesh()->SetVertices({{0, 0, 0}});
    EXPECT_EQ(shared->vertexCount(), 4);
    EXPECT_EQ(b->sharedMesh()->vertexCount(), 4);
    EXPECT_EQ(a->sharedMesh()->vertexCount(), 1);
    // The copy is made once; later calls return the same mesh, so a pointer to it can be kept
    // between edits.
    EXPECT_EQ(a->mesh(), a->mesh());
    MainLoop::ResetEngine();
}

class MeshPixels : public HeadlessRenderTest {};

TEST_F(MeshPixels, EditedMeshesDrawTheirNewShape) {
    // Side 0.5 covers pixels 24 to 40 around the centre. The new corners cover columns 48 to 60,
    // so the probes at 32 and 55 swap colours.
    GameObject* go = MeshObject(QuadMesh(0.5f), ColorMaterial(Color::red()), {0, 0, 0});
    EXPECT_TRUE(Near(FramePixel(32, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(55, 32), {0, 0, 0, 255}));
    Mesh* m = go->GetComponent<MeshFilter>()->mesh();
    m->SetVertices({{0.5f, -0.2f, 0}, {0.9f, -0.2f, 0}, {0.9f, 0.2f, 0}, {0.5f, 0.2f, 0}});
    EXPECT_TRUE(Near(FramePixel(55, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 0, 255}));
    // A broken edit draws nothing rather than garbage.
    m->SetTriangles({0, 1, 9});
    EXPECT_TRUE(Near(FramePixel(55, 32), {0, 0, 0, 255}));
}

TEST_F(MeshPixels, VertexColoursAndMirroredScaleDrawCorrectly) {
    auto mesh = QuadMesh(1.0f);
    mesh->SetColors32({{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
    GameObject* go = MeshObject(mesh, ColorMaterial(Color::white(), "Unlit/VertexColor"), {0, 0, 0});
    // Negative x and y together are a half turn, which brings the red bottom corners to the top.
    go->transform()->SetLocalScale({-1, -1, 1});
    Frame();
    // Upside down: blue at the bottom, red at the top.
    EXPECT_GT(Pixel(32, 20).b, 150);
    // Colours blend between the rows of corners. The quad spans rows 16 to 48, so row 44 is about
    // 0.9 of full red, well over 150.
    EXPECT_GT(Pixel(32, 44).r, 150);
}

}  // namespace
}  // namespace vz
