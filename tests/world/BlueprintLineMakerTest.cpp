/*
 * Checks the chalk outlines that BlueprintLineMaker draws around the colliders of a drawing. Most
 * tests start from one drawing with a collider of each kind and read the resulting LineRenderers
 * through vectorLines, whose order is fixed as polygon, box, edge, circle. Lines are built as soon
 * as the component is added, get their camera-dependent width from UpdateLines, and are thrown
 * away and rebuilt when the box is resized. Selection, visibility and screenshot thickness are
 * then checked on top of that cycle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "world/BlueprintLineMaker.h"
#include "world/BlueprintPrefabManager.h"

namespace vz::game {
namespace {

class BlueprintLineMakerTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        look = BlueprintPrefabManager::Instance();
        // The tagged camera is the one the line widths are computed from. At orthographic size 5
        // the default lineWidth of 6 comes out as 12, the value many checks below rely on.
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(5.0f);
    }

    static GameObject* Child(GameObject* parent, const char* name, Vector3 at, Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalScale(scale);
        return go;
    }

    // A drawing whose shapes stand in an order unlike the lines': circle, edge, box, polygon.
    static BlueprintLineMaker* EveryKind() {
        GameObject* drawing = GameObject::Create("drawing");
        auto* circle = Child(drawing, "wheel", {3, 0, 0})->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.5f);
        circle->SetOffset({0.0f, 1.0f});
        Child(drawing, "rail", {0, -1, 0})->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}});
        auto* box = Child(drawing, "sensor", {-2, 0, 0})->AddComponent<BoxCollider2D>();
        box->SetSize({2.0f, 1.0f});
        box->SetOffset({0.5f, 0.25f});
        box->SetIsTrigger(true);
        Child(drawing, "hull", {1, 2, 0}, {2, 3, 1})->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {0, 1}});
        // Added last, because the maker collects the shapes while it is being added; a collider
        // attached later would have no line.
        return drawing->AddComponent<BlueprintLineMaker>();
    }

    static bool Shown(const BlueprintLineMaker* maker) {
        for (const auto& line : maker->vectorLines)
            if (!line->enabled()) return false;
        // A maker without lines counts as not shown, so a rebuild that produced nothing cannot
        // pass as visible.
        return !maker->vectorLines.empty();
    }

    BlueprintPrefabManager* look = nullptr;
    Camera* cam = nullptr;
};

TEST_F(BlueprintLineMakerTest, OneLinePerShapePolygonsThenBoxesThenEdgesThenCircles) {
    BlueprintLineMaker* maker = EveryKind();
    ASSERT_EQ(maker->vectorLines.size(), 4u);
    struct Row {
        const char* what;
        std::vector<Vector3> points;
        Vector3 holder;
        float width;
        bool dashed;
    };
    // The polygon point (1, 0) times the object's scale (2, 3) gives (2, 0), and (0, 1) gives (0,
    // 3), with the first point repeated to close the line. The box of 2 by 1 spans 1 and 0.5 to
    // each side of its centre, and its holder stands at (-2, 0) plus the offset (0.5, 0.25), so
    // (-1.5, 0.25). It is dashed because it is a trigger.
    const std::vector<Row> rows{
        {"polygon, scaled by its object and closed", {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 0}}, {1, 2, 0}, 16.0f, false},
        {"box, around its centre, placed at its offset",
         {{-1, -0.5f, 0}, {1, -0.5f, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}, {-1, -0.5f, 0}},
         {-1.5f, 0.25f, 0},
         16.0f,
         true},
        {"edge, open", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}, {0, -1, 0}, 8.0f, false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const LineRenderer* line = maker->vectorLines[i].get();
        SCOPED_TRACE(rows[i].what);
        EXPECT_EQ(line->points(), rows[i].points);
        EXPECT_EQ(line->transform()->localPosition(), rows[i].holder);
        EXPECT_EQ(line->gameObject()->name(), "chalk-container");
        EXPECT_EQ(line->transform()->parent(), maker->transform());
        // No frame has run yet, so these are the widths the lines are created with: 16 for polygon
        // and box, 8 for edge and circle. The first update gives them all one common width.
        EXPECT_FLOAT_EQ(line->width(), rows[i].width);
        EXPECT_EQ(line->texture().get(), (rows[i].dashed ? look->chalkDashedTexture : look->chalkLineTexture).get());
        EXPECT_FLOAT_EQ(line->textureScale(), 6.0f);
        EXPECT_EQ(line->color(), look->normalLineColor);
    }
    // The circle: twelve points on the radius around the offset, then the first again.
    const LineRenderer* circle = maker->vectorLines[3].get();
    ASSERT_EQ(circle->pointCount(), 13);
    EXPECT_EQ(circle->points().front(), circle->points().back());
    // The offset (0, 1) is part of the circle's points while the holder stays at (3, 0, 0). The
    // box does it the other way round and moves its holder.
    for (const Vector3& p : circle->points()) EXPECT_NEAR((Vector2{p.x, p.y} - Vector2{0.0f, 1.0f}).magnitude(), 0.5f, 1e-5f);
    EXPECT_EQ(circle->transform()->localPosition(), (Vector3{3, 0, 0}));
    EXPECT_FLOAT_EQ(circle->width(), 8.0f);
}

TEST_F(BlueprintLineMakerTest, ShapesOfInactiveDescendantsAndOfTheDrawingItselfAreOutlined) {
    GameObject* drawing = GameObject::Create("drawing");
    drawing->transform()->SetPosition({10, 0, 0});
    drawing->AddComponent<BoxCollider2D>();
    GameObject* deep = Child(Child(drawing, "a", {0, 0, 0}), "b", {0, 0, 0});
    deep->AddComponent<CircleCollider2D>();
    // Switched off before the maker is added, so the circle is found only if the search includes
    // inactive objects.
    deep->SetActive(false);
    auto* maker = drawing->AddComponent<BlueprintLineMaker>();
    ASSERT_EQ(maker->vectorLines.size(), 2u);
    // The holder already follows the drawing, so a shape of the drawing is not moved twice.
    EXPECT_EQ(maker->vectorLines[0]->transform()->localPosition(), Vector3::zero());
}

TEST_F(BlueprintLineMakerTest, RebuiltLinesShowNextFrameAndFollowTheDrawingsActivity) {
    BlueprintLineMaker* maker = EveryKind();
    Frames(1);
    EXPECT_FALSE(maker->hack);
    EXPECT_TRUE(Shown(maker));
    // A rebuild leaves the new lines hidden and raises hack; the next frame shows them and lowers
    // it again.
    maker->SetBoxColliderSizeAndOffset({1.0f, 1.0f}, {});
    EXPECT_TRUE(maker->hack);
    EXPECT_FALSE(Shown(maker));
    Frames(1);
    EXPECT_FALSE(maker->hack);
    EXPECT_TRUE(Shown(maker));

    maker->gameObject()->SetActive(false);
    EXPECT_FALSE(Shown(maker));
    // Reactivating shows the lines at once, without the one-frame wait that follows a rebuild.
    maker->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(maker));
    maker->SetLineVisibility(false);
    EXPECT_FALSE(Shown(maker));
}

TEST_F(BlueprintLineMakerTest, ADrawingWithoutShapesHasNoOutlines) {
    auto* maker = GameObject::Create("empty")->AddComponent<BlueprintLineMaker>();
    EXPECT_TRUE(maker->vectorLines.empty());
    EXPECT_EQ(maker->GetVectorLineTransform(0), nullptr);
    EXPECT_FALSE(maker->IsSelected());
    // With no line to colour, selecting has no effect, and the frame below checks that updating an
    // empty list works too.
    maker->SetSelected(true);
    EXPECT_FALSE(maker->IsSelected());
    Frames(1);
}

TEST_F(BlueprintLineMakerTest, TheChalkKeepsItsThicknessRelativeToTheDrawingAtEveryZoom) {
    BlueprintLineMaker* maker = EveryKind();
    // In these rows the width equals lineWidth times 10 divided by the orthographic size: 6 * 10 /
    // 5 is 12, 6 * 10 / 1.25 is 48 and 12 * 10 / 5 is 24. Halving the size doubles the width, so
    // line and drawing grow together.
    const struct {
        float size;
        float lineWidth;
        float pixels;
    } rows[] = {{5.0f, 6.0f, 12.0f}, {2.5f, 6.0f, 24.0f}, {1.25f, 6.0f, 48.0f}, {5.0f, 12.0f, 24.0f}};
    for (const auto& r : rows) {
        cam->SetOrthographicSize(r.size);
        maker->lineWidth = r.lineWidth;
        Frames(1);
        for (const auto& line : maker->vectorLines) EXPECT_FLOAT_EQ(line->width(), r.pixels) << r.size;
    }
    // Without a camera the widths stay as they were.
    DestroyImmediate(cam->gameObject());
    maker->UpdateLines();
    EXPECT_FLOAT_EQ(maker->vectorLines[0]->width(), 24.0f);
}

TEST_F(BlueprintLineMakerTest, TheHolderOfTheFirstLineAnswersForEveryIndex) {
    BlueprintLineMaker* maker = EveryKind();
    // The index is ignored, so even 99 and -1, which lie outside the four lines, give the first
    // holder. Only an empty list gives null.
    for (int index : {0, 2, 99, -1}) EXPECT_EQ(maker->GetVectorLineTransform(index), maker->vectorLines[0]->transform());
}

TEST_F(BlueprintLineMakerTest, ResizingTheBoxRebuildsEveryLineAndKeepsTheSelection) {
    for (bool selected : {true, false}) {
        BlueprintLineMaker* maker = EveryKind();
        maker->SetSelected(selected);
        // Copied out of the list, because the rebuild replaces the entries. A handle turns false
        // once its object is destroyed, which is how the test sees that the old line is gone.
        const Handle<LineRenderer> old = maker->vectorLines[1];
        maker->SetBoxColliderSizeAndOffset({4.0f, 2.0f}, {0.0f, 1.0f});
        EXPECT_FALSE(old) << "the old lines are gone";
        ASSERT_EQ(maker->vectorLines.size(), 4u);
        EXPECT_EQ(maker->IsSelected(), selected);
        for (const auto& line : maker->vectorLines)
            EXPECT_EQ(line->color(), selected ? look->selectedLineColor : look->normalLineColor);
        const LineRenderer* box = maker->vectorLines[1].get();
        // A box of 4 by 2 has its third corner at (2, 1). The new offset (0, 1) replaces the old
        // one instead of adding to it, so the holder moves to (-2, 1).
        EXPECT_EQ(box->points()[2], (Vector3{2, 1, 0}));
        EXPECT_EQ(box->transform()->localPosition(), (Vector3{-2, 1, 0}));
        auto* collider = maker->GetComponentInChildren<BoxCollider2D>(true);
        EXPECT_EQ(collider->size(), (Vector2{4.0f, 2.0f}));
        EXPECT_EQ(collider->offset(), (Vector2{0.0f, 1.0f}));
    }
    // Without a box nothing changes.
    GameObject* round = GameObject::Create("round");
    round->AddComponent<CircleCollider2D>();
    auto* maker = round->AddComponent<BlueprintLineMaker>();
    const Handle<LineRenderer> only = maker->vectorLines[0];
    maker->SetBoxColliderSizeAndOffset({4.0f, 2.0f}, {0.0f, 1.0f});
    // The same line must still be alive: without a box there is no reason to rebuild, and the
    // circle's outline is left alone.
    EXPECT_TRUE(only);
    EXPECT_EQ(maker->vectorLines.size(), 1u);
}

TEST_F(BlueprintLineMakerTest, ReshapingThePolygonReplacesItsOutlineUnscaled) {
    BlueprintLineMaker* maker = EveryKind();
    const std::vector<Vector2> points{{0, 0}, {3, 0}, {3, 3}};
    maker->SetPointsForPolygonCollider(points);
    EXPECT_EQ(maker->GetComponentInChildren<PolygonCollider2D>(true)->GetPath(0), points);
    // The points are taken as given although the hull is scaled by (2, 3): (3, 3) stays (3, 3),
    // where the first build would have made it (6, 9). The first point is still repeated to close
    // the outline.
    EXPECT_EQ(maker->vectorLines[0]->points(), (std::vector<Vector3>{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 0, 0}}));
    EXPECT_FLOAT_EQ(maker->vectorLines[0]->width(), 12.0f) << "resized for the camera at once";
}

TEST_F(BlueprintLineMakerTest, TheScreenshotThicknessDrawsNormalColourAndThenRestoresTheSelection) {
    for (bool selected : {true, false}) {
        BlueprintLineMaker* maker = EveryKind();
        maker->SetSelected(selected);
        // The factor 2 raises lineWidth from 6 to 12, which is a width of 24 at this camera size.
        // The selection is dropped for the picture but remembered, and the call with false brings
        // back both without a frame in between.
        maker->SetBlueprintThicknessForScreenshot(true, 2.0f);
        EXPECT_FALSE(maker->IsSelected());
        EXPECT_FLOAT_EQ(maker->lineWidth, 12.0f);
        for (const auto& line : maker->vectorLines) {
            EXPECT_EQ(line->color(), look->normalLineColor);
            EXPECT_FLOAT_EQ(line->width(), 24.0f);
        }
        maker->SetBlueprintThicknessForScreenshot(false, 2.0f);
        EXPECT_EQ(maker->IsSelected(), selected);
        EXPECT_FLOAT_EQ(maker->lineWidth, 6.0f);
        for (const auto& line : maker->vectorLines) EXPECT_FLOAT_EQ(line->width(), 12.0f);
    }
}

TEST_F(BlueprintLineMakerTest, RemovingTheLineMakerTakesItsLinesAlong) {
    BlueprintLineMaker* maker = EveryKind();
    // The handles are copied because the maker's own list goes away with it. Destroy takes effect
    // only with the next frame, so the lines are checked after that.
    std::vector<Handle<LineRenderer>> lines = maker->vectorLines;
    Destroy(maker);
    Frames(1);
    for (const auto& line : lines) EXPECT_FALSE(line);
}

}  // namespace
}  // namespace vz::game
