/*
 * Exercises the maker that turns a bridge save into a small picture on a UI image. The helpers
 * build save JSON by hand, so a test controls the record order, ids and types that the maker
 * reads. A request builds a camera, anchor sprites and lines at once, while the picture reaches
 * the image only when a frame runs, after which those objects are gone. Checks on the built scene
 * therefore stand between the request and the frame, and checks on the sprite come after it. The
 * last fixture renders for real and reads pixels back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/render/HeadlessFixture.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "world/BridgePreviewMaker.h"

namespace vz::game::testing {
namespace {

using Maker = BridgePreviewMaker;

// The position goes in as plain numbers and the id is what pieces refer to. std::to_string prints
// six decimals, so 16 becomes 16.000000, still a valid JSON number.
std::string Anchor(int id, float x, float y, bool fixed) {
    return "{\"type\":0,\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"id\":" + std::to_string(id) +
           ",\"isKinematic\":" + (fixed ? "true" : "false") + "}";
}
std::string Piece(int type, int id, int a, int b) {
    return "{\"type\":" + std::to_string(type) + ",\"id\":" + std::to_string(id) + ",\"anchorAID\":" + std::to_string(a) +
           ",\"anchorBID\":" + std::to_string(b) + "}";
}
// Keeps the objects in the order given, because the maker resolves a piece's anchors against the
// records that came before it. The comma is put before each object except the first, so an empty
// list still gives a valid empty array.
std::string Save(const std::vector<std::string>& objects) {
    std::string out = "{\"name\":\"test\",\"Objects\":[";
    for (size_t i = 0; i < objects.size(); ++i) out += (i ? "," : "") + objects[i];
    return out + "]}";
}

// The image starts with alpha 0, so a later check for white proves that delivering the picture
// also made the image visible.
ui::Image* MakeImage() {
    auto* image = ui::RectTransform::Create("PreviewImage")->gameObject()->AddComponent<ui::Image>();
    image->SetColor(Color(1, 1, 1, 0));
    return image;
}

TEST(BridgePreviewFraming, TheBoxAlwaysHoldsTheOriginAndFitsThePicture) {
    struct Row {
        const char* what;
        std::vector<Vector3> anchors;
        Vector3 position;
        float size;
    };
    // Half the height must cover half the box in both directions, plus a margin of 1. For "wide"
    // the width decides: 0.5625 * 16 / 2 + 1 = 5.5, where 0.5625 is 288 / 512, against 2 / 2 + 1 =
    // 2 for the height. For "tall" the height decides: 8 / 2 + 1 = 5. With anchors from x 10 to 14
    // the box still starts at 0, which puts the centre at 7 and not at 12.
    const std::vector<Row> rows{
        {"wide", {{0, 0, 0}, {16, 2, 0}}, {8, 1, 0}, 5.5f},
        {"tall", {{0, 0, 0}, {2, 8, 0}}, {1, 4, 0}, 5.0f},
        {"far right of the origin", {{10, 1, 0}, {14, 3, 0}}, {7, 1.5f, 0}, 0.5625f * 14.0f / 2.0f + 1.0f},
        {"below and left", {{-4, -2, 0}}, {-2, -1, 0}, 0.5625f * 4.0f / 2.0f + 1.0f},
        {"no anchors", {}, {0, 0, 0}, 1.0f},
    };
    for (const Row& r : rows) {
        Maker::Framing f = Maker::FrameFor(r.anchors);
        EXPECT_FLOAT_EQ(f.position.x, r.position.x) << r.what;
        EXPECT_FLOAT_EQ(f.position.y, r.position.y) << r.what;
        EXPECT_FLOAT_EQ(f.size, r.size) << r.what;
    }
}

class BridgePreviewMakerTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        maker = Maker::Instance();
    }
    Maker* maker = nullptr;
};

TEST_F(BridgePreviewMakerTest, PlacesTheBridgeFramesItAndRemovesEverythingAfterThePicture) {
    ui::Image* image = MakeImage();
    maker->MakePreviewForSaveFileIntoImage(
        Save({Anchor(1, 0, 0, true), Anchor(2, 16, 2, false), Piece(2, 3, 1, 2), Piece(1, 4, 2, 1)}), image);

    // No frame has run since the request, so the camera, anchors and lines can still be inspected
    // here.
    ASSERT_TRUE(maker->cam);
    EXPECT_FALSE(maker->cam->enabled());
    EXPECT_FLOAT_EQ(maker->cam->orthographicSize(), 5.5f);
    EXPECT_EQ(maker->cam->transform()->localPosition(), (Vector3{8, 1, 0}));
    ASSERT_EQ(maker->anchors.size(), 2u);
    ASSERT_EQ(maker->lines.size(), 2u);
    // Fixed anchors keep the template's colour, the player's own are yellow.
    auto* fixed = maker->anchors[0]->GetComponent<SpriteRenderer>();
    auto* own = maker->anchors[1]->GetComponent<SpriteRenderer>();
    EXPECT_EQ(fixed->color(), Color::white());
    EXPECT_EQ(own->color(), Color::yellow());
    EXPECT_EQ(own->sortingOrder(), 1);
    EXPECT_EQ(maker->anchors[1]->GetComponent<Maker::PreviewMockAnchor>()->id, 2);
    EXPECT_EQ(maker->anchors[1]->transform()->localPosition(), (Vector3{16, 2, 4}));
    // Lines one unit behind the anchors, from A to B of their record.
    EXPECT_EQ(maker->lines[0]->points(), (std::vector<Vector3>{{0, 0, 5}, {16, 2, 5}}));
    // The second piece names anchor 2 as A and anchor 1 as B, so its points run the other way;
    // swapping or sorting the ends would fail here.
    EXPECT_EQ(maker->lines[1]->points(), (std::vector<Vector3>{{16, 2, 5}, {0, 0, 5}}));
    EXPECT_EQ(maker->lines[0]->gameObject()->name(), "line");

    // The picture is taken during this frame, and the maker then lets go of what it built for it.
    Frames(1);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->size, (Vector2{512, 288}));
    ASSERT_TRUE(image->sprite()->texture);
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_TRUE(maker->anchors.empty());
    EXPECT_TRUE(maker->lines.empty());
    EXPECT_FALSE(maker->cam);
    EXPECT_EQ(maker->transform()->childCount(), 0);
}

TEST_F(BridgePreviewMakerTest, LineStylesFollowThePieceType) {
    struct Row {
        int type;
        Color color;
        float width;
    };
    // The expected colours are read from the maker, so a changed palette does not break the table.
    // Types 1, 6 and 7 and the unknown 42 share one fallback, black at width 20.
    const std::vector<Row> rows{
        {2, maker->colorWood, 10},      {3, maker->colorSteel, 15}, {4, maker->colorHydraulic, 10},
        {5, maker->colorRope, 7},       {8, maker->colorCable, 5},  {1, Color::black(), 20},
        {6, Color::black(), 20},        {7, Color::black(), 20},    {42, Color::black(), 20},
    };
    std::vector<std::string> objects{Anchor(1, 0, 0, true), Anchor(2, 2, 0, true)};
    // Piece ids start at 10 to stay clear of anchor ids 1 and 2.
    for (size_t i = 0; i < rows.size(); ++i) objects.push_back(Piece(rows[i].type, 10 + static_cast<int>(i), 1, 2));
    maker->MakePreviewForSaveFileIntoImage(Save(objects), MakeImage());
    ASSERT_EQ(maker->lines.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(maker->lines[i]->color(), rows[i].color) << "type " << rows[i].type;
        EXPECT_FLOAT_EQ(maker->lines[i]->width(), rows[i].width) << "type " << rows[i].type;
    }
}

TEST_F(BridgePreviewMakerTest, APieceBeforeOrWithoutItsAnchorEndsAtTheOriginWithAWarning) {
    LogCapture log;
    // Anchor 1 is in the save, but the first piece comes before it, so both its ends miss and fall
    // to (0, 0, 0). The second piece comes after it and finds (4, 2), while its other end, 7,
    // misses. A missing end keeps z 0 and not the 5 of a resolved one, and the line is still made.
    maker->MakePreviewForSaveFileIntoImage(Save({Piece(3, 5, 1, 9), Anchor(1, 4, 2, false), Piece(5, 6, 1, 7)}), MakeImage());
    ASSERT_EQ(maker->lines.size(), 2u);
    EXPECT_EQ(maker->lines[0]->points(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(maker->lines[1]->points(), (std::vector<Vector3>{{4, 2, 5}, {0, 0, 0}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find anchor 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find anchor 9"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find anchor 7"));
}

TEST_F(BridgePreviewMakerTest, AnEmptyOrBrokenSaveGivesTheBareBackground) {
    for (const std::string& save : {std::string(), std::string("not json at all"), std::string("{\"Objects\":3}")}) {
        ui::Image* image = MakeImage();
        maker->MakePreviewForSaveFileIntoImage(save, image);
        EXPECT_TRUE(maker->anchors.empty()) << save;
        EXPECT_TRUE(maker->lines.empty()) << save;
        ASSERT_TRUE(maker->cam);
        // Without anchors the framing box shrinks to the origin, which leaves just the margin of
        // 1.
        EXPECT_FLOAT_EQ(maker->cam->orthographicSize(), 1.0f) << save;
        Frames(1);
        EXPECT_TRUE(image->sprite()) << save;
        EXPECT_EQ(maker->transform()->childCount(), 0);
    }
}

// Pixels of a picture, rows from the bottom.
Color32 PicturePixel(const ui::Image* image, int x, int y) {
    // The caller must have checked that the image has a sprite, since it is dereferenced here. A
    // texture of another class gives a default colour instead of a crash.
    auto* texture = dynamic_cast<Texture2D*>(image->sprite()->texture.get());
    return texture ? texture->GetPixel32(x, y) : Color32{};
}

class BridgePreviewPicture : public vz::testing::HeadlessRenderTest {};

TEST_F(BridgePreviewPicture, ASmallBridgeIsDrawnOverTheBackgroundAndRequestsOfOneFrameKeepApart) {
    Maker* maker = Maker::Instance();
    maker->backgroundColor = Color::black();
    maker->colorSteel = Color::red();
    // A steel piece across the middle of the picture: (0, 0) to (16, 0) framed with size 5.5.
    ui::Image* bridge = MakeImage();
    maker->MakePreviewForSaveFileIntoImage(Save({Anchor(1, 0, 0, true), Anchor(2, 16, 0, false), Piece(3, 3, 1, 2)}),
                                           bridge);
    ui::Image* empty = MakeImage();
    maker->MakePreviewForSaveFileIntoImage("", empty);
    // Both requests are pending when this single frame runs, so the two bridges could show up in
    // each other's pictures if they were not kept apart.
    Frame();

    ASSERT_TRUE(bridge->sprite() && empty->sprite());
    EXPECT_TRUE(vz::testing::Near(PicturePixel(bridge, 256, 144), {255, 0, 0, 255}));
    // Row 20 lies 124 pixels below the middle, about 4.7 units under the line, so only background
    // is expected there.
    EXPECT_TRUE(vz::testing::Near(PicturePixel(bridge, 256, 20), {0, 0, 0, 255}));
    // The second picture sees nothing of the first bridge.
    EXPECT_TRUE(vz::testing::Near(PicturePixel(empty, 256, 144), {0, 0, 0, 255}));
    // The fixed anchor at the left end is drawn over the line in the template's white.
    const int anchorX = static_cast<int>((0.0f - 8.0f) / (5.5f * 512.0f / 288.0f) * 256.0f + 256.0f);
    // Half the picture is 5.5 * 512 / 288 = 9.78 units wide and the camera looks at x 8, so the
    // anchor at x 0 falls on column 46 and column 48 is sampled. Red steel has no green, so a high
    // green value can only come from the white anchor sprite.
    EXPECT_GT(PicturePixel(bridge, anchorX + 2, 144).g, 150);
    EXPECT_EQ(maker->transform()->childCount(), 0);
}

}  // namespace
}  // namespace vz::game::testing
