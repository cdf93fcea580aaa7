#include <gtest/gtest.h>

#include <string>

#include "creator/CreatorUIGameSpaceUI.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "levels/NumberItemFlag.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

// The labels over a level, drawn through the scene's main camera.
class GameSpaceLabels : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        camera = Camera::CreateMain(8.0f);
        camera->transform()->SetPosition({2.0f, 1.0f, -30.0f});
        labels = CreatorUIGameSpaceUI::Instance();
    }
    static ui::UiDrawList Draw() {
        ui::UiSystem::Instance().UpdateLayout();
        ui::UiDrawList list;
        ui::UiSystem::Instance().BuildDrawList(list);
        return list;
    }
    // The badge's box on screen; empty when it is not drawn.
    static Rect BoxOnScreen(const ui::UiDrawList& list, GameObject* label) {
        const auto* box = label->GetComponent<ui::Image>();
        for (const auto& c : list.commands())
            if (c.source == box) return list.Bounds(c);
        return {};
    }
    Camera* camera = nullptr;
    CreatorUIGameSpaceUI* labels = nullptr;
};

TEST_F(GameSpaceLabels, ALabelShowsCentredOnItsSpotSizedToItsTextAndLetsThePointerThrough) {
    // Made before the overlay's first frame, as the level set-up makes them.
    GameObject* flag = labels->AddNumberedItemAtPosition("A.1#", {4.0f, 2.0f, -11.0f});
    GameObject* vehicle = labels->AddNumberedItemAtPosition("A", {-3.0f, 0.5f, -11.0f});
    const ui::UiDrawList list = Draw();
    const Rect wide = BoxOnScreen(list, flag);
    const Rect narrow = BoxOnScreen(list, vehicle);
    ASSERT_GT(wide.width, 0.0f);
    ASSERT_GT(narrow.width, 0.0f);

    const Vector2 spot = camera->WorldToScreenPoint({4.0f, 2.0f, 0.0f}).xy();
    EXPECT_NEAR(wide.x + wide.width * 0.5f, spot.x, 0.5f);
    EXPECT_NEAR(wide.y + wide.height * 0.5f, spot.y, 0.5f);
    EXPECT_GT(wide.width, narrow.width) << "the box fits its text";
    EXPECT_NEAR(wide.height, narrow.height, 0.01f);
    // A label a little under a metre high: readable, yet smaller than a vehicle.
    const float pixelsPerMetre = 720.0f / 16.0f;
    EXPECT_GT(narrow.height, 0.5f * pixelsPerMetre);
    EXPECT_LT(narrow.height, 1.5f * pixelsPerMetre);

    // Clicks on a label reach the world below it.
    EXPECT_TRUE(ui::EventSystem::Current().RaycastAll(spot).empty());
}

TEST_F(GameSpaceLabels, HiddenOrClearedLabelsDrawNothing) {
    GameObject* label = labels->AddNumberedItemAtPosition("B", {0.0f, 0.0f, -11.0f});
    Frames(1);
    EXPECT_GT(BoxOnScreen(Draw(), label).width, 0.0f);
    labels->ToggleVisibilityForItems(false);
    EXPECT_EQ(BoxOnScreen(Draw(), label).width, 0.0f);
    labels->ToggleVisibilityForItems(true);
    EXPECT_GT(BoxOnScreen(Draw(), label).width, 0.0f);
    labels->Clear();
    Frames(1);
    EXPECT_TRUE(Draw().commands().empty());
}

TEST_F(GameSpaceLabels, ALabelWithoutTextDrawsNoBoxUntilItGetsSome) {
    // The start group's vehicle and its flag have empty letters.
    GameObject* label = labels->AddNumberedItemAtPosition("", {0.0f, 0.0f, -11.0f});
    GameObject* other = labels->AddNumberedItemAtPosition("A", {3.0f, 0.0f, -11.0f});
    Frames(1);
    ui::UiDrawList list = Draw();
    EXPECT_EQ(BoxOnScreen(list, label).width, 0.0f);
    EXPECT_GT(BoxOnScreen(list, other).width, 0.0f);
    // A checkpoint that must be taken in order still shows its mark.
    label->GetComponent<NumberItemFlag>()->SetForOrdererCheckpoints(true);
    EXPECT_GT(BoxOnScreen(Draw(), label).width, 0.0f);
}

TEST_F(GameSpaceLabels, TheBadgeColoursFollowItsScheme) {
    GameObject* label = labels->AddNumberedItemAtPosition("A", {0.0f, 0.0f, -11.0f});
    auto* badge = label->GetComponent<NumberItemFlag>();
    ASSERT_NE(badge, nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(label->GetComponent<ui::Image>()->color().a, 0.4f);
    EXPECT_FLOAT_EQ(label->GetComponent<ui::Image>()->color().r, 1.0f);
    badge->SetColorScheme(true);
    EXPECT_FLOAT_EQ(label->GetComponent<ui::Image>()->color().r, 0.2f);
    EXPECT_EQ(badge->GetText(), "A");
}

}  // namespace
}  // namespace vz::game
