#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BridgeBuilder.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz::game::testing {
namespace {

using Visuals = PiecesTest;

Color HighlightTint(const BaseGamePiece* piece) {
    auto sprites = piece->highlightObject->GetComponentsInChildren<SpriteRenderer>(false);
    return sprites.empty() ? Color::clear() : sprites.front()->color();
}

bool HighlightShown(const BaseGamePiece* piece) { return piece->highlightObject->activeSelf(); }

float StressOf(const BaseConnectingPiece* piece) {
    MaterialPropertyBlock block;
    piece->stressMeshObject->GetComponent<Renderer>()->GetPropertyBlock(block);
    return block.Has("_Stress") ? block.GetFloat("_Stress") : -1.0f;
}

BaseConnectingPiece* OneWoodPiece() {
    Bridge b = BuildBridge({{{{0, 0}}, {{1.5f, 0}}}, {{0, 1}}});
    MainLoop::Instance().Frame(1.0 / 60.0);
    return b.piece(0);
}

TEST_F(Visuals, HighlightKeepsItsTintWhileShownAndIsSizedToThePiece) {
    BaseConnectingPiece* piece = OneWoodPiece();
    ASSERT_FALSE(HighlightShown(piece));
    piece->SetHighlightVisibility(true, 0.5f);
    EXPECT_TRUE(HighlightShown(piece));
    EXPECT_EQ(HighlightTint(piece), (Color{1, 1, 1, 0.5f}));
    EXPECT_FLOAT_EQ(piece->highlightObject->transform()->localScale().x, 1.5f);

    piece->SetHighlightVisibility(true, 0.3f);  // a hover over a selection
    EXPECT_EQ(HighlightTint(piece), (Color{1, 1, 1, 0.5f}));
    piece->SetHighlightVisibility(false, 0.3f);
    EXPECT_FALSE(HighlightShown(piece));
    piece->SetHighlightVisibility(true, 0.3f);
    EXPECT_EQ(HighlightTint(piece), (Color{1, 1, 1, 0.3f}));
}

// The red flash always re-tints and hides after 0.2 s of real time at any non-zero speed.
TEST_F(Visuals, RedFlashOnAFakeClock) {
    struct Row {
        float timeScale;
        int shownAfterFrames;   // 1/60 s frames after which it must still show
        int hiddenAfterFrames;  // and by which it must be gone
    };
    for (const Row& r : std::vector<Row>{{1.0f, 10, 14}, {2.0f, 10, 14}, {0.5f, 10, 14}}) {
        BaseConnectingPiece* piece = OneWoodPiece();
        piece->SetHighlightVisibility(true, 0.5f);
        Time::SetTimeScale(r.timeScale);
        piece->ShowHighlightError();
        EXPECT_TRUE(HighlightShown(piece));
        EXPECT_EQ(HighlightTint(piece), Color::red());
        Frames(r.shownAfterFrames);
        EXPECT_TRUE(HighlightShown(piece)) << r.timeScale;
        Frames(r.hiddenAfterFrames - r.shownAfterFrames);
        EXPECT_FALSE(HighlightShown(piece)) << r.timeScale;
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(Visuals, ASecondFlashRestartsTheHideTime) {
    BaseConnectingPiece* piece = OneWoodPiece();
    piece->ShowHighlightError();
    Frames(9);
    piece->ShowHighlightError();
    Frames(9);  // 0.3 s after the first flash, 0.15 s after the second
    EXPECT_TRUE(HighlightShown(piece));
    Frames(5);
    EXPECT_FALSE(HighlightShown(piece));
}

TEST_F(Visuals, StressColoursGoThroughThePropertyBlock) {
    BaseConnectingPiece* piece = OneWoodPiece();
    EXPECT_EQ(StressOf(piece), -1.0f);
    EXPECT_EQ(piece->GetMaxStressPerceivedPercentage(), 0.0f);  // before any run

    piece->ShowStressColor();
    EXPECT_TRUE(piece->showStress);
    EXPECT_FLOAT_EQ(StressOf(piece), 0.01f);
    piece->UpdateStressColor(0.7f);
    EXPECT_FLOAT_EQ(StressOf(piece), 0.7f);

    piece->SetPropertyBlockContrast(0.3f);
    MaterialPropertyBlock block;
    piece->stressMeshObject->GetComponent<Renderer>()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Contrast"), 0.3f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Stress"), 0.7f);  // contrast does not clear the stress
    // Clearing the contrast restarts the stress colour at its floor until the next physics step.
    piece->ClearPropertyBlockContrast();
    piece->stressMeshObject->GetComponent<Renderer>()->GetPropertyBlock(block);
    EXPECT_FALSE(block.Has("_Contrast"));
    EXPECT_FLOAT_EQ(block.GetFloat("_Stress"), 0.01f);

    piece->prevStressValue = 0.4f;
    piece->SetStressColorsHidden(true);
    EXPECT_FALSE(piece->showStress);
    EXPECT_FALSE(piece->stressMeshObject->GetComponent<Renderer>()->HasPropertyBlock());
    piece->SetStressColorsHidden(false);
    EXPECT_TRUE(piece->showStress);
    EXPECT_FLOAT_EQ(StressOf(piece), 0.4f);

    piece->HideStressColor();
    EXPECT_FALSE(piece->stressMeshObject->GetComponent<Renderer>()->HasPropertyBlock());
    piece->ClearPropertyBlockContrast();  // stress off: nothing comes back
    EXPECT_FALSE(piece->stressMeshObject->GetComponent<Renderer>()->HasPropertyBlock());
}

TEST_F(Visuals, MissingMeshesMakeTheColourOperationsDoNothing) {
    BaseConnectingPiece* piece = OneWoodPiece();
    GameObject* mesh = piece->stressMeshObject.get();
    piece->meshObject = nullptr;
    piece->ShowStressColor();
    piece->UpdateStressColor(0.5f);
    piece->SetPropertyBlockContrast(0.5f);
    piece->SetMeshVisibility(false);
    EXPECT_FALSE(piece->showStress);
    EXPECT_FALSE(mesh->GetComponent<Renderer>()->HasPropertyBlock());
    EXPECT_TRUE(mesh->GetComponent<Renderer>()->enabled());

    piece->highlightObject = nullptr;
    piece->SetHighlightVisibility(true, 1.0f);
    piece->ShowHighlightError();
    Frames(20);
}

TEST_F(Visuals, MeshVisibilityAndGeometry) {
    BaseConnectingPiece* piece = OneWoodPiece();
    auto* mesh = piece->meshObject->GetComponent<MeshRenderer>();
    piece->SetMeshVisibility(false);
    EXPECT_FALSE(mesh->enabled());
    piece->SetMeshVisibility(true);
    EXPECT_TRUE(mesh->enabled());
    // Geometry reaches inactive children too (the hidden highlight).
    piece->ShowGeometry(false);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_FALSE(piece->highlightObject->GetComponent<SpriteRenderer>()->enabled());
    piece->ShowGeometry(true);
    EXPECT_TRUE(piece->highlightObject->GetComponent<SpriteRenderer>()->enabled());
}

// A piece tumbles when a ship breaks it; broken, it no longer follows its anchors.
BaseConnectingPiece* BrokenInARun() {
    BaseConnectingPiece* piece = OneWoodPiece();
    piece->isSimulating = true;
    piece->isBroken = true;
    return piece;
}

// The tumble eases the depth to its target and spins by a normalised random step each frame.
TEST_F(Visuals, DepthTumble) {
    BaseConnectingPiece* piece = BrokenInARun();
    piece->PlayFakeDepthAnimation(-2.0f, 0.5f);
    EXPECT_FLOAT_EQ(piece->transform()->position().z, 0.0f);  // sin 0 at once
    Frames(30);
    EXPECT_NEAR(piece->transform()->position().z, -2.0f, 0.01f);
    Vector3 spun = piece->transform()->localEulerAngles();
    Frames(10);
    EXPECT_EQ(piece->transform()->localEulerAngles(), spun) << "the tumble ends after its duration";
    EXPECT_GT(std::fabs(spun.x) + std::fabs(spun.y), 0.0f);

    // A tumble of no duration is one step: depth sin(0) and one spin.
    BaseConnectingPiece* other = BrokenInARun();
    other->PlayFakeDepthAnimation(-4.0f, 0.0f);
    Vector3 once = other->transform()->localEulerAngles();
    Frames(5);
    EXPECT_EQ(other->transform()->localEulerAngles(), once);

    // God mode keeps every piece in place; stopping a run ends a tumble on the way.
    BaseConnectingPiece* god = OneWoodPiece();
    god->unbreakable = true;
    god->PlayFakeDepthAnimation(-2.0f, 1.0f);
    Frames(5);
    EXPECT_EQ(god->transform()->localEulerAngles(), Vector3::zero());
    BaseConnectingPiece* stopped = BrokenInARun();
    stopped->PlayFakeDepthAnimation(-2.0f, 1.0f);
    Frames(5);
    stopped->StopSimulation();
    float z = stopped->transform()->position().z;
    Frames(5);
    EXPECT_EQ(stopped->transform()->position().z, z);
}

}  // namespace
}  // namespace vz::game::testing
