/*
 * Drives the HUD's two tool wheels, the quick wheel at the pointer and the radial menu of eight
 * slices, against the fixture's world. Offered brushes go in through the HUD and decide which
 * buttons and slices respond; a choice comes back out as world.brush or as an entry in
 * world.calls. Opening and closing take time, so frames are stepped before positions, scale or
 * active state are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/QuickAccessWheel.h"
#include "ui/hud/RadialMenuItem.h"
#include "ui/hud/RadialMenuManager.h"

namespace vz::game::testing {
namespace {

using Tool = RadialMenuManager::RadialToolType;
using Brush = WorldBehaviourScript::BrushType;

class ToolWheelsTest : public HudTest {
protected:
    QuickAccessWheel* wheel() const { return hud->quickWheel.get(); }
    RadialMenuManager* menu() const { return hud->radialMenu.get(); }
    // Indexes by the enum's value, so it relies on the items standing in enum order; the test of
    // the slice circle checks that order.
    RadialMenuItem* Slice(Tool t) const {
        return menu()->items[static_cast<size_t>(t)]->GetComponent<RadialMenuItem>();
    }
    static bool Pressable(const Handle<GameObject>& go) {
        return go->GetComponentInChildren<ui::Button>(true)->interactable();
    }
    // Offers the level's materials the way the world does at set-up.
    void Offer(std::initializer_list<Brush> brushes, bool tutorial = false) {
        // The reset lets a second call in one test replace the earlier offer instead of adding to
        // it. The tutorial flag is set on each call, so the default also ends a tutorial mode left
        // on before.
        hud->ResetDrawingTools();
        for (Brush b : brushes) hud->AddDrawingTool(b);
        hud->EnableTutorialMode(tutorial);
    }
    void OpenMenu() {
        // A toggle, not an open: the menu must be closed beforehand, or this shuts it. The frames
        // give the opening time to finish.
        menu()->Toggle();
        Frames(30);
    }
};

TEST(QuickAccessWheelPlacement, TheCentreKeepsClearOfEveryScreenEdge) {
    struct Case {
        Vector2 pointer;
        Vector2 centre;
    };
    // On a 1920 by 1080 screen x is held to 90..1830 and y to 154..936, so the two vertical
    // margins differ: 154 at low y, 144 at high y. Pointer (10, 1075) is out on both axes and
    // gives (90, 936); the screen's middle stays as it is.
    const Case cases[] = {{{10, 10}, {90, 154}},
                          {{1915, 1075}, {1830, 936}},
                          {{10, 1075}, {90, 936}},
                          {{1915, 10}, {1830, 154}},
                          {{960, 540}, {960, 540}}};
    for (const Case& c : cases) {
        const Vector2 got = QuickAccessWheel::ClampedCentre(c.pointer, 1920, 1080);
        EXPECT_EQ(got.x, c.centre.x);
        EXPECT_EQ(got.y, c.centre.y);
    }
}

TEST_F(ToolWheelsTest, QuickWheelOffersOnlyTheLevelsMaterialsAndTwoQuickTogglesEndClosed) {
    Offer({Brush::BrushRoad, Brush::BrushSegment, Brush::BrushCableStrong});
    EXPECT_TRUE(Pressable(wheel()->road));
    EXPECT_TRUE(Pressable(wheel()->wood));
    EXPECT_TRUE(Pressable(wheel()->cable));
    for (const Handle<GameObject>* off : {&wheel()->steel, &wheel()->hydraulic, &wheel()->rope})
        EXPECT_FALSE(Pressable(*off));
    hud->AddDrawingTool(Brush::BrushRope);
    EXPECT_TRUE(Pressable(wheel()->rope));

    // The tool-wheel key opens it at the pointer.
    Tap(KeyCode::A);
    EXPECT_TRUE(wheel()->m_bOpen);
    Frames(1);
    hud->ToggleRadialMenu();  // within 0.1 s of opening
    Frames(30);
    EXPECT_FALSE(wheel()->m_bOpen);
    EXPECT_EQ(wheel()->transform()->localScale().x, 0.0f);
    EXPECT_EQ(wheel()->canvasGroup->alpha(), 0.0f);
    // Checked apart from the alpha, since a fully faded group that still blocked raycasts would
    // swallow clicks meant for what lies beneath.
    EXPECT_FALSE(wheel()->canvasGroup->blocksRaycasts());
    EXPECT_FALSE(hud->IsToolWheelOpen());
}

TEST_F(ToolWheelsTest, ChoosingFromTheQuickWheelSelectsTheMaterialAndClosesIt) {
    Offer({Brush::BrushRoad, Brush::BrushSegmentStrong});
    hud->ToggleRadialMenu();
    Frames(10);
    world.calls.clear();
    wheel()->steel->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(world.brush, Brush::BrushSegmentStrong);
    Frames(10);
    EXPECT_FALSE(wheel()->m_bOpen);
}

TEST_F(ToolWheelsTest, SlicesSitOnTheCircleClockwiseFromTheTop) {
    ASSERT_EQ(menu()->items.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        RadialMenuItem* item = menu()->items[static_cast<size_t>(i)]->GetComponent<RadialMenuItem>();
        EXPECT_EQ(item->toolType, static_cast<Tool>(i));
        // Sine for x and cosine for y start the circle at the top and run it clockwise. Slice 2
        // has a = pi/2, so it sits at (80, 0), turned to 360 - 90 = 270 degrees; the fmod below
        // brings slice 0 from 360 to 0.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / 8.0f;
        EXPECT_NEAR(item->expandedPosition.x, 80.0f * std::sin(a), 1e-4f);
        EXPECT_NEAR(item->expandedPosition.y, 80.0f * std::cos(a), 1e-4f);
        EXPECT_NEAR(item->slice->transform()->localEulerAngles().z, std::fmod(360.0f - 45.0f * i, 360.0f), 1e-3f);
        EXPECT_FALSE(menu()->items[static_cast<size_t>(i)]->activeSelf());
    }
    EXPECT_EQ(RadialMenuManager::HotkeyTextForTooltype(Tool::Undooo), "Z");
    EXPECT_EQ(RadialMenuManager::HotkeyTextForTooltype(Tool::Clear), "NULL");
    // The slices end at 7, so 9 must take the fallback, the literal text "NULL" or a null icon,
    // rather than index past the items.
    EXPECT_EQ(RadialMenuManager::HotkeyTextForTooltype(static_cast<Tool>(9)), "NULL");
    EXPECT_EQ(menu()->iconImageForToolType(static_cast<Tool>(9)), nullptr);
}

TEST_F(ToolWheelsTest, EnabledSlicesFollowTheToolBarWithTheirAmounts) {
    world.amountsLeft[Brush::BrushSegment] = 3;
    Offer({Brush::BrushRoad, Brush::BrushSegment, Brush::BrushDelete});
    struct Case {
        Tool tool;
        bool enabled;
        int amount;
    };
    // Iron draws on BrushSegment, hence the 3 set above. The amount does not depend on being
    // enabled: Steel was not offered and still reports 99. Undo and clear report -1 and are
    // enabled without being offered.
    const Case cases[] = {{Tool::Road, true, 99},    {Tool::Iron, true, 3},       {Tool::Steel, false, 99},
                          {Tool::Suspension, false, 99}, {Tool::Undooo, true, -1}, {Tool::Clear, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        EXPECT_EQ(Slice(c.tool)->toolEnabled, c.enabled);
        EXPECT_EQ(Slice(c.tool)->slice->GetComponent<ui::CanvasGroup>()->blocksRaycasts(), c.enabled);
        EXPECT_EQ(menu()->AmountAvailableForToolType(c.tool), c.amount);
    }
    // In a tutorial undo and clear stay out.
    Offer({Brush::BrushRoad}, true);
    EXPECT_FALSE(Slice(Tool::Undooo)->toolEnabled);
    EXPECT_FALSE(Slice(Tool::Clear)->toolEnabled);
}

TEST_F(ToolWheelsTest, UndoKeepsTheMenuOpenClearAndSuspensionCloseIt) {
    Offer({Brush::BrushRoad, Brush::BrushSuspension});
    OpenMenu();
    ASSERT_TRUE(menu()->IsRadialMenuOpen());
    world.calls.clear();
    menu()->ToolClicked(Tool::Undooo);
    EXPECT_TRUE(menu()->IsRadialMenuOpen());
    EXPECT_NE(std::find(world.calls.begin(), world.calls.end(), "GUIUndo"), world.calls.end());
    menu()->ToolClicked(Tool::Suspension);
    // The menu counts as closed at once, before any frame has passed; the slice objects are given
    // frames to slide home before they must be inactive.
    EXPECT_FALSE(menu()->IsRadialMenuOpen());
    Frames(30);
    EXPECT_FALSE(Slice(Tool::Road)->gameObject()->activeSelf());
    OpenMenu();
    menu()->ToolClicked(Tool::Clear);
    EXPECT_FALSE(menu()->IsRadialMenuOpen());
    EXPECT_TRUE(hud->confirmClearPanel->activeSelf());
}

TEST_F(ToolWheelsTest, TogglingShutOverASlicePerformsItButNotUndoOrClear) {
    Offer({Brush::BrushRoad, Brush::BrushSegment});
    world.brush = Brush::BrushSegment;
    OpenMenu();
    ui::PointerEventData e;
    Slice(Tool::Undooo)->HoverIn(e);
    world.calls.clear();
    menu()->Toggle();
    EXPECT_TRUE(world.calls.empty());
    OpenMenu();
    EXPECT_TRUE(Slice(Tool::Road)->canShowTooltip);
    // No hover-out was sent for undo, so this hover has to take its place as the slice that
    // closing performs.
    Slice(Tool::Road)->HoverIn(e);
    EXPECT_TRUE(Slice(Tool::Road)->tooltip->activeSelf());
    menu()->Toggle();
    EXPECT_EQ(world.brush, Brush::BrushRoad);
    EXPECT_FALSE(Slice(Tool::Road)->tooltip->activeSelf());
}

TEST_F(ToolWheelsTest, AClosingMenuSlidesHomeOnRealTimeEvenWhilePaused) {
    Offer({Brush::BrushRoad});
    OpenMenu();
    // Game time stands still at scale zero; a slide timed by it would leave the slices out and
    // active after the frames below.
    Time::SetTimeScale(0.0f);
    menu()->Close();
    Frames(30);
    EXPECT_FALSE(Slice(Tool::Road)->gameObject()->activeSelf());
    const Vector2 home = ui::RectTransform::Of(Slice(Tool::Road)->gameObject())->anchoredPosition();
    EXPECT_EQ(home.x, 0.0f);
    EXPECT_EQ(home.y, 0.0f);
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace vz::game::testing
