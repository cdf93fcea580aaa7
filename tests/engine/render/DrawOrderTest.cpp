#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace vz {
namespace {

using testing::ColorMaterial;
using testing::HeadlessRenderTest;
using testing::MeshObject;
using testing::Near;
using testing::QuadMesh;

class DrawOrder : public HeadlessRenderTest {};

TEST_F(DrawOrder, NearerOpaqueSurfaceWinsWhateverTheDrawOrder) {
    // Both creation orders, and a queue that draws the far quad last: the depth buffer decides.
    struct Case {
        bool nearFirst;
        int farQueue;
    };
    for (Case c : {Case{true, -1}, Case{false, -1}, Case{true, 2100}}) {
        SCOPED_TRACE(::testing::Message() << "near first " << c.nearFirst << ", far queue " << c.farQueue);
        auto nearMat = ColorMaterial(Color::red());
        auto farMat = ColorMaterial(Color::green());
        farMat->SetRenderQueue(c.farQueue);
        std::vector<GameObject*> made;
        if (c.nearFirst) made.push_back(MeshObject(QuadMesh(), nearMat, {0, 0, 1}));
        made.push_back(MeshObject(QuadMesh(), farMat, {0.25f, 0, 3}));
        if (!c.nearFirst) made.push_back(MeshObject(QuadMesh(), nearMat, {0, 0, 1}));
        EXPECT_TRUE(Near(FramePixel(40, 32), {255, 0, 0, 255}));  // overlap
        EXPECT_TRUE(Near(Pixel(52, 32), {0, 255, 0, 255}));       // far quad alone
        for (GameObject* go : made) DestroyImmediate(go);
    }
}

TEST_F(DrawOrder, TransparentSurfacesBlendBackToFront) {
    // Half-transparent white in front of half-transparent blue over black: blue first, then white.
    // Drawn the other way round the pixel would come out bluer.
    MeshObject(QuadMesh(), ColorMaterial(Color(1, 1, 1, 0.5f), "Unlit/Transparent"), {0, 0, 1});
    MeshObject(QuadMesh(), ColorMaterial(Color(0, 0, 1, 0.5f), "Unlit/Transparent"), {0, 0, 2});
    EXPECT_TRUE(Near(FramePixel(32, 32), {128, 128, 191, 255}, 4));
}

TEST_F(DrawOrder, TransparentDrawsMergeOnlyWhereNothingBetweenThemOverlaps) {
    // Two kinds of transparent material, alternating far to near.
    auto kindA = [](Color c) { return ColorMaterial(c, "Unlit/Transparent"); };
    auto kindB = [](Color c) { return ColorMaterial(c, "Particles/Alpha"); };
    // Apart from each other, each kind draws in one call.
    for (int i = 0; i < 8; ++i)
        MeshObject(QuadMesh(0.2f), i % 2 ? kindA(Color::red()) : kindB(Color::green()),
                   {-0.85f + i * 0.24f, 0.6f, 8.0f - i});
    Frame();
    EXPECT_EQ(system_->lastFrameStats().drawCalls, 2);

    // Stacked on one spot, the far-to-near order has to stay: red, then green, then blue on top.
    MeshObject(QuadMesh(0.4f), kindA(Color(1, 0, 0, 0.5f)), {0, -0.5f, 3});
    MeshObject(QuadMesh(0.4f), kindB(Color(0, 1, 0, 0.5f)), {0, -0.5f, 2});
    MeshObject(QuadMesh(0.4f), kindA(Color(0, 0, 1, 0.5f)), {0, -0.5f, 1});
    Frame();
    // Red still joins the first red batch (nothing drawn since covers it); green and blue cannot.
    EXPECT_EQ(system_->lastFrameStats().drawCalls, 4);
    EXPECT_TRUE(Near(Pixel(32, 16), {32, 64, 128, 255}, 3));
}

TEST_F(DrawOrder, SortingOrderBeatsDistanceForTransparentDraws) {
    auto tex = Texture2D::whiteTexture();
    auto sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 4.0f);  // 4 px texture at 4 px a unit: 1x1
    GameObject* a = GameObject::Create("near");
    a->transform()->SetPosition({0, 0, 1});
    auto* ra = a->AddComponent<SpriteRenderer>();
    ra->SetSprite(sprite);
    ra->SetColor(Color::red());
    GameObject* b = GameObject::Create("far but on top");
    b->transform()->SetPosition({0, 0, 5});
    auto* rb = b->AddComponent<SpriteRenderer>();
    rb->SetSprite(sprite);
    rb->SetColor(Color::green());
    rb->SetSortingOrder(1);
    EXPECT_TRUE(Near(FramePixel(32, 32), {0, 255, 0, 255}));
    rb->SetSortingOrder(-1);
    EXPECT_TRUE(Near(FramePixel(32, 32), {255, 0, 0, 255}));
}

TEST_F(DrawOrder, MaterialFloatsChangeTheColour) {
    auto mat = std::make_shared<Material>("Game/Bridge");
    mat->SetColor(Color(0.2f, 0.4f, 0.8f));
    MeshObject(QuadMesh(), mat, {0, 0, 0});
    struct Case {
        const char* what;
        float stress, contrast, colorBlind, flash;
        Color32 expected;
    };
    const Case cases[] = {
        {"own colour without stress", 0, 1, 0, 0, {51, 102, 204, 255}},
        {"low stress is green", 0.01f, 1, 0, 0, {52, 204, 64, 255}},
        {"full stress is red", 1, 1, 0, 0, {242, 38, 25, 255}},
        {"colour-blind full stress is orange", 1, 1, 1, 0, {255, 140, 13, 255}},
        {"no contrast is grey", 0, 0, 0, 0, {117, 117, 117, 255}},
        {"flash brightens", 0, 1, 0, 1, {194, 209, 240, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mat->SetFloat("_Stress", c.stress);
        mat->SetFloat("_Contrast", c.contrast);
        mat->SetFloat("_ColorBlind", c.colorBlind);
        mat->SetFloat("_Flash", c.flash);
        EXPECT_TRUE(Near(FramePixel(32, 32), c.expected, 3));
    }
}

TEST_F(DrawOrder, AlphaFloatFadesTransparentMaterials) {
    LogCapture capture;
    for (const char* shader : {"Unlit/Transparent", "Sprites/Default"}) {
        SCOPED_TRACE(shader);
        auto mat = ColorMaterial(Color(1, 1, 1, 0.5f), shader);
        GameObject* go = MeshObject(QuadMesh(), mat, {0, 0, 0});
        // White over black: the pixel is the product of the colour's alpha and the fade.
        struct Case {
            float alpha;
            uint8_t grey;
        };
        for (Case c : {Case{1.0f, 128}, Case{0.5f, 64}, Case{0.0f, 0}, Case{2.0f, 128}}) {
            mat->SetFloat("_Alpha", c.alpha);
            EXPECT_TRUE(Near(FramePixel(32, 32), {c.grey, c.grey, c.grey, 255}, 2)) << "_Alpha " << c.alpha;
        }
        DestroyImmediate(go);
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(DrawOrder, PropertyBlockOverridesTheSharedMaterialForOneRenderer) {
    auto shared = ColorMaterial(Color::blue());
    GameObject* left = MeshObject(QuadMesh(), shared, {-0.5f, 0, 0});
    GameObject* right = MeshObject(QuadMesh(), shared, {0.5f, 0, 0});
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red());
    right->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    EXPECT_TRUE(Near(FramePixel(16, 32), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(48, 32), {255, 0, 0, 255}));

    // A change to the shared material shows where the block does not override it.
    shared->SetColor(Color::green());
    EXPECT_TRUE(Near(FramePixel(16, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(48, 32), {255, 0, 0, 255}));

    // Clearing the block hands the renderer back to the material.
    block.Clear();
    right->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    EXPECT_TRUE(Near(FramePixel(48, 32), {0, 255, 0, 255}));

    // The renderer's own material copy leaves the other renderer alone.
    left->GetComponent<MeshRenderer>()->material()->SetColor(Color::white());
    EXPECT_TRUE(Near(FramePixel(16, 32), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 255, 0, 255}));
}

TEST_F(DrawOrder, ManyPiecesWithTheirOwnBlocksShareOneDraw) {
    auto shared = std::make_shared<Material>("Game/Bridge");
    auto mesh = QuadMesh(0.05f);
    for (int i = 0; i < 300; ++i) {
        GameObject* go = MeshObject(mesh, shared, {-0.9f + (i % 20) * 0.09f, -0.9f + (i / 20) * 0.12f, 0});
        MaterialPropertyBlock block;
        block.SetFloat("_Stress", (i % 10) / 10.0f + 0.05f);
        go->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    }
    Frame();
    const RenderStats& s = system_->lastFrameStats();
    EXPECT_EQ(s.items, 300);
    EXPECT_EQ(s.drawCalls, 1);
    EXPECT_EQ(s.triangles, 600);
}

TEST_F(DrawOrder, UnknownShaderIsLoggedAndDrawsMagenta) {
    LogCapture log;
    auto mat = std::make_shared<Material>("No/Such Shader");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No/Such Shader"));
    MeshObject(QuadMesh(), mat, {0, 0, 0});
    EXPECT_TRUE(Near(FramePixel(32, 32), {255, 0, 255, 255}));
}

TEST_F(DrawOrder, ShaderThatDoesNotCompileIsLoggedAndDrawsMagenta) {
    ShaderDesc desc;
    desc.name = "Test/Broken";
    desc.vertex = "void vert() { gl_Position = vz_WorldToClip(a_Position); }";
    desc.fragment = "void frag() { fragColor = no_such_thing; }";
    const Shader* broken = Shader::TryFind(desc.name) ? Shader::TryFind(desc.name) : Shader::Register(desc);
    LogCapture log;
    MeshObject(QuadMesh(), std::make_shared<Material>(broken), {0, 0, 0});
    EXPECT_TRUE(Near(FramePixel(32, 32), {255, 0, 255, 255}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Test/Broken"));
}

TEST_F(DrawOrder, PropertyTheShaderLacksIsLoggedOnceAndDrawsTheDefaultLook) {
    LogCapture log;
    auto mat = ColorMaterial(Color::green());
    mat->SetFloat("_Stress", 1.0f);
    mat->SetFloat("_Stress", 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_Stress"));
    EXPECT_FLOAT_EQ(mat->GetFloat("_Stress"), 0.5f);  // kept for a shader that reads it
    MeshObject(QuadMesh(), mat, {0, 0, 0});
    EXPECT_TRUE(Near(FramePixel(32, 32), {0, 255, 0, 255}));
}

TEST_F(DrawOrder, EveryBuiltInShaderCompiles) {
    const char* names[] = {"Hidden/Error",     "Unlit/Color",    "Unlit/VertexColor", "Unlit/Texture",
                           "Unlit/Transparent", "Sprites/Default", "Lit/VertexColor",   "Game/Bridge",
                           "Game/Water",       "Game/SkyGradient", "Lines/Default",     "Particles/Alpha",
                           "Particles/Additive", "UI/Default"};
    LogCapture log;
    for (const char* n : names) {
        const Shader* s = Shader::TryFind(n);
        ASSERT_NE(s, nullptr) << n;
        MeshObject(QuadMesh(0.1f), std::make_shared<Material>(s), {0, 0, 0});
    }
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(DrawOrder, LayersOutsideTheCullingMaskAreNotDrawn) {
    GameObject* go = MeshObject(QuadMesh(), ColorMaterial(Color::red()), {0, 0, 0});
    go->SetLayer(5);
    camera_->SetCullingMask(~(1 << 5));
    EXPECT_TRUE(Near(FramePixel(32, 32), {0, 0, 0, 255}));
    EXPECT_FALSE(go->GetComponent<MeshRenderer>()->isVisible());
    camera_->SetCullingMask(~0);
    EXPECT_TRUE(Near(FramePixel(32, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(go->GetComponent<MeshRenderer>()->isVisible());
}

}  // namespace
}  // namespace vz
