/*
 * Checks the draw commands that the UI produces: their geometry, texture coordinates, colour,
 * clipping and order. The tests build small hierarchies with Box and Picture, have Draw collect a
 * new list, and look commands up by the component they came from. A component without a command
 * draws nothing. Some tests also cast the pointer into the same scene, since the object drawn on
 * top must be the first one hit. A list is a snapshot, so each change to the scene is followed by
 * another Draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"

namespace vz::ui {
namespace {

using DrawListTest = testing::UiTest;

Image* Picture(RectTransform* rt, Color c = Color::white()) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

// Gives the first command of that component, or null if it drew nothing. The pointer leads into
// the list, so the list has to outlive it.
const UiDrawCommand* CommandOf(const UiDrawList& list, const Component* source) {
    for (const auto& c : list.commands())
        if (c.source == source) return &c;
    return nullptr;
}

UiDrawList Draw() {
    UiDrawList list;
    UiSystem::Instance().BuildDrawList(list);
    return list;
}

void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* label) {
    EXPECT_NEAR(r.x, x, 1e-3f) << label;
    EXPECT_NEAR(r.y, y, 1e-3f) << label;
    EXPECT_NEAR(r.width, w, 1e-3f) << label;
    EXPECT_NEAR(r.height, h, 1e-3f) << label;
}

TEST_F(DrawListTest, FilledImagesDrawOnlyTheirShare) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect bounds;  // on screen, for a 100x80 image at (200, 100)
    };
    // Screen y grows upwards, so the top half begins at y = 100 + 40. What an origin number means
    // depends on the method: 0 is the left edge for a horizontal fill and the bottom for a radial
    // one. Clockwise from the bottom, the first half is the left one.
    const Case cases[] = {
        {"left quarter", Image::FillMethod::Horizontal, 0, 0.25f, {200, 100, 25, 80}},
        {"right quarter", Image::FillMethod::Horizontal, 1, 0.25f, {275, 100, 25, 80}},
        {"top half", Image::FillMethod::Vertical, 1, 0.5f, {200, 140, 100, 40}},
        {"radial quarter from the top, clockwise", Image::FillMethod::Radial360, 2, 0.25f, {250, 140, 50, 40}},
        {"radial half from the bottom", Image::FillMethod::Radial360, 0, 0.5f, {200, 100, 50, 80}},
    };
    for (const Case& tc : cases) {
        RectTransform* rt = Box("Fill", 200, 100, 100, 80);
        Image* img = Picture(rt);
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(tc.method);
        img->SetFillOrigin(tc.origin);
        img->SetFillAmount(tc.amount);
        UiDrawList list = Draw();
        const UiDrawCommand* c = CommandOf(list, img);
        // Stops the test on a missing command, because the next line dereferences it.
        ASSERT_NE(c, nullptr) << tc.name;
        ExpectRect(list.Bounds(*c), tc.bounds.x, tc.bounds.y, tc.bounds.width, tc.bounds.height, tc.name);
        DestroyImmediate(rt->gameObject());
    }
    // Nothing at all for an empty fill.
    Image* empty = Picture(Box("Empty", 0, 0, 10, 10));
    empty->SetType(Image::Type::Filled);
    empty->SetFillAmount(0.0f);
    EXPECT_EQ(CommandOf(Draw(), empty), nullptr);
}

TEST_F(DrawListTest, SpritesMapTheirPartOfTheTextureAndSlicedOnesKeepTheirBorders) {
    auto sprite = std::make_shared<UiSprite>();
    // The sprite is the right half of the texture in x and the lower half in y, so coordinates
    // that ignored this part would differ from the expected ones.
    sprite->uv = Rect(0.5f, 0.0f, 0.5f, 0.5f);
    sprite->size = {40, 20};
    sprite->border = {10, 5, 10, 5};
    Image* plain = Picture(Box("Plain", 0, 0, 200, 100));
    plain->SetSprite(sprite);
    Image* sliced = Picture(Box("Sliced", 300, 0, 200, 100));
    sliced->SetSprite(sprite);
    sliced->SetType(Image::Type::Sliced);
    UiDrawList list = Draw();
    const UiDrawCommand* p = CommandOf(list, plain);
    // Two triangles of one quad; the first index is the lower left corner and the third the upper
    // right.
    ASSERT_EQ(p->indexCount, 6u);
    EXPECT_EQ(list.vertices()[list.indices()[p->firstIndex]].uv, Vector2(0.5f, 0.0f));
    EXPECT_EQ(list.vertices()[list.indices()[p->firstIndex + 2]].uv, Vector2(1.0f, 0.5f));
    const UiDrawCommand* s = CommandOf(list, sliced);
    ASSERT_EQ(s->indexCount, 54u);  // nine quads
    // The corners stay 10 by 5 whatever the size: look for the inner corner of the lower left cell.
    bool found = false;
    // The search goes on after a match because neighbouring cells meet at this point, and each
    // vertex there must carry the same texture coordinates.
    for (uint32_t k = 0; k < s->indexCount; ++k) {
        const UiVertex& v = list.vertices()[list.indices()[s->firstIndex + k]];
        if (v.position == Vector2(310, 5)) {
            found = true;
            // The border is 10 of the sprite's 40 units in x and 5 of its 20 in y, each a quarter
            // of the sprite's part, which gives (0.625, 0.125).
            EXPECT_NEAR(v.uv.x, 0.5f + 0.5f * 10 / 40, 1e-6f);
            EXPECT_NEAR(v.uv.y, 0.5f * 5 / 20, 1e-6f);
        }
    }
    EXPECT_TRUE(found);
    // Native size and aspect.
    plain->SetNativeSize();
    EXPECT_EQ(plain->rectTransform()->size(), Vector2(40, 20));
    RectTransform::Of(plain->gameObject())->SetSizeDelta({100, 100});
    plain->SetPreserveAspect(true);
    // The spare height goes where the pivot says: all of it above for a pivot at the bottom.
    UiDrawList kept = Draw();
    // The sprite is twice as wide as high, so a box of 100 by 100 leaves it 100 by 50.
    ExpectRect(kept.Bounds(*CommandOf(kept, plain)), 0, 0, 100, 50, "aspect kept");
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAlphaDownToOneThatIgnoresItsParents) {
    RectTransform* outer = Box("Outer", 0, 0, 400, 400);
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = Box("Inner", 0, 0, 200, 200, outer);
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* a = Picture(Box("A", 0, 0, 10, 10, inner), Color(1, 1, 1, 0.8f));
    RectTransform* island = Box("Island", 50, 50, 50, 50, inner);
    auto* own = island->gameObject()->AddComponent<CanvasGroup>();
    own->SetAlpha(0.9f);
    own->SetIgnoreParentGroups(true);
    Image* b = Picture(Box("B", 0, 0, 10, 10, island));
    UiDrawList list = Draw();
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(CommandOf(list, a)->color.a, 0.2f, 1e-6f);
    // With the parent groups counted in, this would be 0.9 * 0.25 = 0.225.
    EXPECT_NEAR(CommandOf(list, b)->color.a, 0.9f, 1e-6f);
    // A fully transparent group draws nothing.
    outer->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_EQ(CommandOf(Draw(), a), nullptr);
}

TEST_F(DrawListTest, MasksClipTheirChildrenAndNestedMasksIntersect) {
    RectTransform* frame = Box("Frame", 100, 100, 200, 100);
    Image* frameImage = Picture(frame);
    auto* mask = frame->gameObject()->AddComponent<Mask>();
    RectTransform* inner = Box("Inner", 150, -50, 200, 100, frame);
    Picture(inner);
    // Hiding the mask's graphic removes the draw command of its image but leaves the clipping in
    // place.
    inner->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Text* label = Box("Label", 0, 0, 100, 40, inner)->gameObject()->AddComponent<Text>();
    label->SetText("clipped");
    Image* outside = Picture(Box("Outside", 0, 0, 10, 10));
    UiDrawList list = Draw();
    // A mask clips what lies below it in the hierarchy, not the image on its own object.
    EXPECT_FALSE(CommandOf(list, frameImage)->clipped);
    EXPECT_EQ(CommandOf(list, inner->gameObject()->GetComponent<Image>()), nullptr);
    const UiDrawCommand* t = list.TextCommands().at(0);
    ASSERT_TRUE(t->clipped);
    // The outer mask covers x 100 to 300 and y 100 to 200, the inner one x 250 to 450 and y 50 to
    // 150. Their overlap is 50 by 50 from (250, 100).
    ExpectRect(t->clip, 250, 100, 50, 50, "intersection of both masks");
    EXPECT_FALSE(CommandOf(list, outside)->clipped);
    mask->SetEnabled(false);
    ExpectRect(Draw().TextCommands().at(0)->clip, 250, 50, 200, 100, "inner mask alone");
}

TEST_F(DrawListTest, SiblingOrderAndCanvasSortingDecideWhatIsOnTop) {
    Image* a = Picture(Box("A", 0, 0, 100, 100));
    Image* b = Picture(Box("B", 0, 0, 100, 100));
    Canvas* top = Canvas::Create("Top");
    top->SetSortingOrder(5);
    Image* c = Picture(Box("C", 0, 0, 100, 100, top->rectTransform()));
    auto order = [](const UiDrawList& list) {
        std::vector<std::string> out;
        // The order of the commands is the painting order, so the last name is the one on top.
        for (const auto& cmd : list.commands()) out.push_back(cmd.source->gameObject()->name());
        return out;
    };
    EXPECT_EQ(order(Draw()), (std::vector<std::string>{"A", "B", "C"}));
    // Hits are listed from the top down, the reverse of the painting order.
    EXPECT_EQ(events().RaycastAll({50, 50}).front().gameObject.get(), c->gameObject());
    a->transform()->SetAsLastSibling();
    // A canvas is sorted as a whole: -1 puts it beneath the default canvas, whatever the order of
    // siblings inside either.
    top->SetSortingOrder(-1);
    EXPECT_EQ(order(Draw()), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(events().RaycastAll({50, 50}).front().gameObject.get(), a->gameObject());
    (void)b;
}

// A camera looking straight along z: world (x, y) shows at (100 + 10x, 50 + 10y).
class FlatCamera : public UiCamera {
public:
    Vector2 WorldToScreenPoint(Vector3 w) const override { return {100 + 10 * w.x, 50 + 10 * w.y}; }
    // This must remain the exact inverse of WorldToScreenPoint, or the pointer would hit something
    // other than what is drawn at that spot. The ray starts at z = -10, in front of the canvas at
    // z = 0.
    void ScreenPointToRay(Vector2 s, Vector3& origin, Vector3& dir) const override {
        origin = {(s.x - 100) / 10, (s.y - 50) / 10, -10};
        dir = {0, 0, 1};
    }
};

TEST_F(DrawListTest, WorldSpaceCanvasesReachTheScreenThroughTheirCamera) {
    Canvas* world = Canvas::Create("Indicators", Canvas::RenderMode::WorldSpace);
    world->SetWorldCamera(std::make_shared<FlatCamera>());
    RectTransform* wr = world->rectTransform();
    wr->SetSizeDelta({20, 10});
    wr->transform()->SetPosition({5, 5, 0});
    RectTransform* marker = RectTransform::Create("Marker", wr);
    marker->SetSizeDelta({2, 2});
    Image* img = Picture(marker);
    // Screen-space canvases draw over world-space ones and take the pointer first.
    Image* hud = Picture(Box("Hud", 0, 0, 100, 100));
    UiDrawList list = Draw();
    ASSERT_FALSE(list.commands().empty());
    EXPECT_EQ(list.commands().front().source, img);
    // The canvas centre (5, 5) shows at (150, 100). Two world units are 20 pixels, so the marker
    // reaches from (140, 90) to (160, 110).
    ExpectRect(list.Bounds(*CommandOf(list, img)), 140, 90, 20, 20, "marker on screen");
    EXPECT_EQ(events().RaycastAll({150, 100}).front().gameObject.get(), img->gameObject());
    EXPECT_EQ(events().RaycastAll({50, 50}).front().gameObject.get(), hud->gameObject());
    Vector2 local;
    // Screen (155, 105) is world (5.5, 5.5), half a unit from the marker's centre on both axes.
    ASSERT_TRUE(marker->ScreenPointToLocalPoint({155, 105}, local));
    EXPECT_NEAR(local.x, 0.5f, 1e-4f);
    EXPECT_NEAR(local.y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace vz::ui
