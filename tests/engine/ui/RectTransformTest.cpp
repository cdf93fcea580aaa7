/*
 * Checks how anchors, pivot, offsets and parent size combine into a screen rectangle, and how
 * screen points are turned back into local ones. Most tests place a parent with Box, set up a
 * child and read ScreenRect, where y grows upwards from the bottom of the screen. Several read the
 * result straight after a setter, so geometry has to be current without a frame; others run Frames
 * or UpdateLayout because the change they make, such as a new parent or screen size, is picked up
 * by layout. The canvas tests cover the factor between canvas units and screen pixels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Image.h"

namespace vz::ui {
namespace {

using RectTransformTest = testing::UiTest;

void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* label) {
    EXPECT_NEAR(r.x, x, 1e-3f) << label;
    EXPECT_NEAR(r.y, y, 1e-3f) << label;
    EXPECT_NEAR(r.width, w, 1e-3f) << label;
    EXPECT_NEAR(r.height, h, 1e-3f) << label;
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // A 400x200 parent with its lower-left corner at (100, 100) on the screen.
    struct Case {
        const char* name;
        std::function<void(RectTransform*)> setup;
        Rect screen;
    };
    // The expected rectangles are screen pixels. A child that sets no anchors or pivot uses the
    // middle for both, so a 50x40 child is centred on (300, 200) and starts at (275, 180).
    const Case cases[] = {
        {"stretched with margins",
         [](RectTransform* c) {
             c->SetAnchors({0, 0}, {1, 1});
             // With stretched anchors the size delta is added to the parent's size: 400 - 20 = 380
             // and 200 - 10 = 190. The central pivot splits the difference evenly, leaving margins
             // of 10 and 5.
             c->SetSizeDelta({-20, -10});
         },
         {110, 105, 380, 190}},
        {"stretch helper", [](RectTransform* c) { c->Stretch(10, 20, 30, 40); }, {110, 120, 360, 140}},
        {"fixed size at the centre", [](RectTransform* c) { c->SetSizeDelta({50, 40}); }, {275, 180, 50, 40}},
        {"pivot at the top right, anchored to the top right corner",
         [](RectTransform* c) {
             c->SetAnchors({1, 1}, {1, 1});
             c->SetPivot({1, 1});
             c->SetSizeDelta({50, 40});
             // The pivot, here the child's own top right corner, goes 5 inside the parent's corner
             // at (500, 300), to (495, 295). Taking off the size gives (445, 255).
             c->SetAnchoredPosition({-5, -5});
         },
         {445, 255, 50, 40}},
        {"inset from the top edge",
         [](RectTransform* c) {
             c->SetSizeDelta({50, 40});
             // The call replaces the height of 40 with 60 and leaves the horizontal axis alone.
             // The bottom is at 300 - 15 - 60 = 225.
             c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
         },
         {275, 225, 50, 60}},
        {"inset from the right edge with a low pivot",
         [](RectTransform* c) {
             c->SetPivot({0.2f, 0.5f});
             c->SetSizeDelta({50, 40});
             // The inset is measured to the child's edge, not to its pivot: the right edge is at
             // 500 - 10 = 490 and the left at 490 - 80 = 410. The pivot of 0.2 must not shift
             // this.
             c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 80);
         },
         {410, 180, 80, 40}},
        {"size with current anchors on a half-width band",
         [](RectTransform* c) {
             c->SetAnchors({0, 0}, {0.5f, 1});
             c->SetSizeDelta({0, 0});
             // The value is the final width, not a delta to the anchored band. The band spans 100
             // to 300, so a width of 120 about its middle runs from 140 to 260.
             c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
         },
         {140, 100, 120, 200}},
        {"offsets set directly",
         [](RectTransform* c) {
             c->SetAnchors({0, 0}, {1, 1});
             c->SetOffsetMin({5, 6});
             // Setting the upper corner must leave the lower one where the previous call put it.
             // The edges are 105 and 493 across, 106 and 292 up, so the size is 388x186.
             c->SetOffsetMax({-7, -8});
         },
         {105, 106, 388, 186}},
    };
    for (const Case& tc : cases) {
        RectTransform* parent = Box("Parent", 100, 100, 400, 200);
        RectTransform* child = RectTransform::Create("Child", parent);
        tc.setup(child);
        ExpectRect(child->ScreenRect(), tc.screen.x, tc.screen.y, tc.screen.width, tc.screen.height, tc.name);
        DestroyImmediate(parent->gameObject());
    }
}

TEST_F(RectTransformTest, OffsetsReadBackWhatStretchWrote) {
    RectTransform* parent = Box("Parent", 0, 0, 400, 200);
    RectTransform* child = RectTransform::Create("Child", parent);
    // An off-centre pivot makes sure the offsets are edge distances that do not depend on it.
    child->SetPivot({0.3f, 0.8f});
    // The order is left, bottom, right, top. Right and top read back negative because offsetMax
    // points from the upper anchor to the corner, and a margin lies inwards.
    child->Stretch(10, 20, 30, 40);
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
    RectTransform* parent = Box("Parent", 0, 0, 400, 200);
    RectTransform* mid = RectTransform::Create("Mid", parent);
    mid->Stretch(10, 10, 10, 10);
    RectTransform* leaf = RectTransform::Create("Leaf", mid);
    leaf->SetAnchors({0.5f, 0}, {1, 1});
    leaf->SetSizeDelta({0, 0});
    // Only the top parent is resized; the two levels below have to follow before the rectangles
    // are read. The middle becomes 600 - 20 = 580 wide, and the leaf takes its right half,
    // starting at 10 + 290 = 300.
    parent->SetSizeDelta({600, 300});
    ExpectRect(mid->ScreenRect(), 10, 10, 580, 280, "middle");
    ExpectRect(leaf->ScreenRect(), 300, 10, 290, 280, "leaf");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* parent = Box("Parent", 100, 100, 400, 200);
    RectTransform* child = RectTransform::Create("Child", parent);
    child->Place({0, 0}, {0, 0}, {0, 0}, {20, 20});
    // This writes the transform, not the anchored position, which has to be derived back: (150,
    // 130) less the parent's corner at (100, 100) is (50, 30). If it were not, the resize below
    // would return the child to its old place at the anchor.
    child->transform()->SetPosition({150, 130, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 30));
    // A later resize of the parent keeps the moved place relative to the anchor.
    parent->SetSizeDelta({500, 300});
    ExpectRect(child->ScreenRect(), 150, 130, 20, 20, "after resize");
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPoseOrAnchoredPosition) {
    RectTransform* a = Box("A", 0, 0, 200, 200);
    RectTransform* b = Box("B", 300, 300, 200, 200);
    RectTransform* child = Box("Child", 10, 10, 20, 20, a);
    // Passing true keeps the world pose, so the anchored position changes to 10 - 300 = -290 on
    // both axes. The later moves pass false and must carry that value along.
    child->transform()->SetParent(b->transform(), true);
    ExpectRect(child->ScreenRect(), 10, 10, 20, 20, "world position kept");
    child->transform()->SetParent(a->transform(), false);
    // After a move that keeps local values, Apply puts the rectangle where its anchors ask under
    // the new parent, without waiting for a frame.
    child->Apply();
    child->transform()->SetParent(b->transform(), false);
    child->Apply();
    EXPECT_EQ(child->anchoredPosition(), Vector2(-290, -290));
}

// The frame's layout gives an object moved to another parent (keeping its local values) the place
// its anchors ask for there, however many quiet frames came before, and also to a rectangle put on
// an object later or switched on in a branch that moved while it was off.
TEST_F(RectTransformTest, TheFramePlacesObjectsMovedToAnotherParent) {
    RectTransform* a = Box("A", 0, 0, 200, 200);
    RectTransform* b = Box("B", 300, 300, 100, 50);
    RectTransform* child = RectTransform::Create("Child", a);
    // With the anchor at the top right and the pivot at its own lower left, the child sits just
    // outside the parent's corner. A and B differ in size, so a local position carried over from
    // one is wrong in the other.
    child->Place({1, 1}, {0, 0}, {0, 0}, {10, 10});
    Frames(3);
    ExpectRect(child->ScreenRect(), 200, 200, 10, 10, "top right of A");
    child->transform()->SetParent(b->transform(), false);
    Frames(1);
    ExpectRect(child->ScreenRect(), 400, 350, 10, 10, "top right of B");
    Frames(3);
    child->transform()->SetParent(a->transform(), false);
    Frames(1);
    ExpectRect(child->ScreenRect(), 200, 200, 10, 10, "back at A");

    // A branch moved while switched off, and one without a rectangle until later.
    GameObject* holder = GameObject::Create("Holder", b->transform());
    holder->SetActive(false);
    RectTransform* inner = RectTransform::Create("Inner", b);
    inner->Place({1, 1}, {0, 0}, {0, 0}, {10, 10});
    inner->transform()->SetParent(holder->transform(), false);
    Frames(2);
    holder->transform()->SetParent(a->transform(), false);
    Frames(2);
    holder->SetActive(true);
    // The inner child's place depends on the holder's size, so one frame has to settle the holder
    // first and then the child inside it.
    RectTransform* holderRect = holder->AddComponent<RectTransform>();
    holderRect->Stretch(0, 0, 0, 0);
    Frames(1);
    ExpectRect(holderRect->ScreenRect(), 0, 0, 200, 200, "holder fills A");
    ExpectRect(inner->ScreenRect(), 200, 200, 10, 10, "inner at the top right of A");
}

TEST_F(RectTransformTest, ScreenAndLocalPointsAtAScaledCanvas) {
    canvas->SetScaleFactor(2.0f);
    RectTransform* box = Box("Box", 10, 10, 100, 50);
    ExpectRect(box->ScreenRect(), 20, 20, 200, 100, "scaled");
    Vector2 local;
    // The screen point is taken from the box's corner and then divided by the scale: (120 - 20) /
    // 2 = 50 and (70 - 20) / 2 = 25.
    ASSERT_TRUE(box->ScreenPointToLocalPoint({120, 70}, local));
    EXPECT_EQ(local, Vector2(50, 25));
    EXPECT_EQ(box->LocalPointToScreen({50, 25}), Vector2(120, 70));
    // The box ends at (220, 120) in pixels, so these two probes lie one pixel either side of its
    // right edge.
    EXPECT_TRUE(box->ContainsScreenPoint({219, 119}));
    EXPECT_FALSE(box->ContainsScreenPoint({221, 60}));
    EXPECT_EQ(canvas->ScreenToCanvasPoint({640, 360}), Vector2(320, 180));
    EXPECT_EQ(canvas->CanvasToScreenPoint({320, 180}), Vector2(640, 360));
}

TEST_F(RectTransformTest, RotatedRectanglesTakePointsInTheirOwnFrame) {
    RectTransform* box = Box("Box", 600, 300, 100, 20);
    box->SetPivot({0, 0});
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    // Turned a quarter about its lower-left corner, the bar now points up from (600, 300).
    EXPECT_TRUE(box->ContainsScreenPoint({590, 380}));
    // This point lies inside the bar as it was before the turn, 600 to 700 across, so a test
    // against an unrotated rectangle would wrongly accept it.
    EXPECT_FALSE(box->ContainsScreenPoint({650, 310}));
    Vector2 local;
    ASSERT_TRUE(box->ScreenPointToLocalPoint({590, 380}, local));
    // After the turn, local x runs up the screen and local y runs left, so 380 - 300 = 80 and 600
    // - 590 = 10.
    EXPECT_NEAR(local.x, 80.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScaleFollowsTheReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // The two ratios are blended as powers: (w / 1280)^(1 - match) * (h / 720)^match. For 1920x720
    // they are 1.5 and 1, so match 0 gives 1.5, match 1 gives 1, and 0.5 gives the square root of
    // 1.5, 1.2247449.
    const Case cases[] = {{1280, 720, 0.5f, 1.0f}, {2560, 1440, 0.5f, 2.0f}, {1920, 720, 0.0f, 1.5f},
                          {1920, 720, 1.0f, 1.0f}, {1920, 720, 0.5f, 1.2247449f}, {640, 360, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        UiScreen::SetSize(c.w, c.h);
        canvas->SetReferenceResolution({1280, 720}, c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
        // The root is sized in canvas units, so its width times the scale must cover the screen
        // again.
        EXPECT_NEAR(root->size().x * c.scale, static_cast<float>(c.w), 1e-2f);
    }
}

TEST_F(RectTransformTest, ScreenResizeIsPickedUpByTheNextLayout) {
    RectTransform* panel = RectTransform::Create("Panel", root);
    panel->Stretch(0, 0, 0, 0);
    UiScreen::SetSize(800, 600);
    // The new screen size reaches the canvas in this call; nothing else here tells it about the
    // change.
    UiSystem::Instance().UpdateLayout();
    ExpectRect(panel->ScreenRect(), 0, 0, 800, 600, "panel");
}

}  // namespace
}  // namespace vz::ui
