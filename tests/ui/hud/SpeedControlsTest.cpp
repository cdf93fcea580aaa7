/*
 * Checks how the HUD turns key steps, pointer drags and the touch slider into a time scale, and
 * how it shows the outcome in the speed label, icon, tooltip and pause highlight. The tests drive
 * the HUD object, then read its own fields and the fixture's world, which logs requests as strings
 * in order. Two values carry the speed: the stepped `speedIndex`, which keys and slider share, and
 * the percentage `speed`, which drags change. The later tests cover the stress gauge and the touch
 * marker, whose animations must run while the game's time scale is zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/hud/LiveStressIndicator.h"
#include "ui/hud/TouchSpeedController.h"

namespace vz::game {
namespace {

using testing::HudTest;

// The cycle covers indices 0 to 5, with 0 as the pause, and starts here at 3 (100%). Going up from
// 5 or down from 1 lands on the pause, and the next step leaves it for 1 or 5. The rows depend on
// their order, since each starts where the one before it ended.
TEST_F(HudTest, SpeedCycleWhileRunningPausesPastEitherEndAndResumesAtTheOtherEnd) {
    world.simulating = true;
    struct Step {
        int amount;
        const char* label;
        int index;
        bool paused;
        bool highlighted;
        const char* call;
    };
    const std::vector<Step> steps = {
        {+1, "200%", 4, false, false, "SetTimeScale(2)"}, {+1, "300%", 5, false, false, "SetTimeScale(3)"},
        {+1, "Pausa", 0, true, true, "TogglePause"},     {+1, "20%", 1, false, false, "SetTimeScale(0.2)"},
        {+1, "50%", 2, false, false, "SetTimeScale(0.5)"}, {-1, "20%", 1, false, false, "SetTimeScale(0.2)"},
        {-1, "Pausa", 0, true, true, "TogglePause"},     {-1, "300%", 5, false, false, "SetTimeScale(3)"},
    };
    for (const Step& s : steps) {
        // Cleared for each row so that the comparison below sees one step's requests. Leaving the
        // pause must send a single SetTimeScale and no extra TogglePause, although it also ends
        // the pause.
        world.calls.clear();
        hud->SpeedCycle(s.amount);
        SCOPED_TRACE(s.label);
        EXPECT_EQ(SpeedLabel(), s.label);
        EXPECT_EQ(hud->speedIndex, s.index);
        EXPECT_EQ(world.paused, s.paused);
        EXPECT_EQ(Highlighted(hud->buttonPause), s.highlighted);
        EXPECT_EQ(world.calls, std::vector<std::string>{s.call});
    }
}

// While the simulation is not running, index 0 drops out of the cycle: down from 1 gives 5, and up
// from 5 gives 1.
TEST_F(HudTest, SpeedCycleWhileBuildingWrapsWithoutPausing) {
    hud->speedIndex = 1;
    hud->SpeedCycle(-1);
    EXPECT_EQ(SpeedLabel(), "300%");
    EXPECT_EQ(hud->speedIndex, 5);
    hud->SpeedCycle(+1);
    EXPECT_EQ(SpeedLabel(), "20%");
    EXPECT_EQ(world.calls, (std::vector<std::string>{"SetTimeScale(3)", "SetTimeScale(0.2)"}));
    EXPECT_FALSE(world.paused);
}

// A step of zero from the pause does not stay at index 0. It falls back to index 3, and the one
// SetTimeScale(1) request also clears the world's paused flag.
TEST_F(HudTest, SpeedCycleByZeroWhilePausedResumesAtFullSpeed) {
    world.simulating = world.paused = true;
    hud->speedIndex = 0;
    hud->SpeedCycle(0);
    EXPECT_EQ(hud->speedIndex, 3);
    EXPECT_EQ(SpeedLabel(), "100%");
    EXPECT_EQ(world.calls, std::vector<std::string>{"SetTimeScale(1)"});
    EXPECT_FALSE(world.paused);
}

// The highlight must come from the world's flag after the request. A highlight flipped locally
// would light up on the first, refused toggle.
TEST_F(HudTest, TogglePauseFollowsTheWorldsPausedFlag) {
    hud->TogglePause();  // building: the world refuses
    EXPECT_FALSE(Highlighted(hud->buttonPause));
    world.simulating = true;
    hud->TogglePause();
    EXPECT_TRUE(Highlighted(hud->buttonPause));
    hud->TogglePause();
    EXPECT_FALSE(Highlighted(hud->buttonPause));
}

// A drag moves by 15 above 100 and by 5 below it; at 100 the direction decides, giving 115 or 95.
// The result is clamped to 20..300, so 290 + 15 stops at 300. The scale sent is speed / 100,
// except near 100: the rows show 80 and 130 still giving 1.0, while 75 gives 0.75 and 145 gives
// 1.45.
TEST_F(HudTest, SpeedDragStepsClampAndHoldFullSpeedNearHundred) {
    struct Drag {
        int from;
        float direction;
        int speed;
        float scale;
    };
    const Drag drags[] = {{100, +1, 115, 1.0f}, {115, +1, 130, 1.0f}, {130, +1, 145, 1.45f}, {100, -1, 95, 1.0f},
                          {95, -1, 90, 1.0f},   {80, -1, 75, 0.75f},  {20, -1, 20, 0.2f},    {300, +1, 300, 3.0f},
                          {290, +1, 300, 3.0f}, {75, +1, 80, 1.0f}};
    for (const Drag& d : drags) {
        hud->speed = d.from;
        // No drag can produce -1, so a drag that fails to send a scale shows up even where the
        // expected scale is the 1.0 already in force.
        world.timeScale = -1.0f;
        hud->ChangeSpeed(d.direction);
        EXPECT_EQ(hud->speed, d.speed) << "from " << d.from;
        EXPECT_FLOAT_EQ(world.timeScale, d.scale) << "from " << d.from;
    }
    EXPECT_EQ(SpeedLabel(), "100%") << "the drag leaves the label";
}

// Just the sign of the horizontal delta counts: 40 and 0.5 both add 15, and 0 adds nothing despite
// the vertical 10. From 100 the speed goes 115, 130, 130, 115.
TEST_F(HudTest, DragEventsStepOncePerEventWhateverTheirSize) {
    ui::PointerEventData e;
    hud->ClickDown(e);
    EXPECT_TRUE(e.dragging);
    for (float dx : {40.0f, 0.5f, 0.0f, -3.0f}) {
        e.delta = {dx, 10.0f};
        hud->ClickDrag(e);
    }
    EXPECT_EQ(hud->speed, 115) << "+15, +15, nothing, -15";
}

// A drag ends the world's pause by setting a speed, yet the button keeps its highlight, unlike
// with the cycle or the touch slider.
TEST_F(HudTest, DragResumesAPausedRunWithoutTouchingTheHighlight) {
    world.simulating = true;
    hud->TogglePause();
    ui::PointerEventData e;
    e.delta = {5.0f, 0.0f};
    hud->ClickDrag(e);
    EXPECT_FALSE(world.paused);
    EXPECT_TRUE(Highlighted(hud->buttonPause));
}

// Each step speed picks an icon and a tooltip; 3.004 still counts as 300%, so the match has a
// tolerance. The term source translates "Pause" and returns other terms unchanged, which shows
// that the tooltip text passes through localization.
TEST_F(HudTest, SpeedIconAndTooltipFollowTheSpeed) {
    struct Row {
        float speed;
        const ui::UiSpritePtr* icon;
        const char* tooltip;
    };
    const Row rows[] = {{0.0f, &hud->speedIconPause, "Speed: Pausa"},  {0.2f, &hud->speedIcon1, "Speed: Very Slow (20%)"},
                        {0.5f, &hud->speedIcon2, "Speed: Slow (50%)"}, {1.0f, &hud->speedIcon3, "Speed: Medium (100%)"},
                        {2.0f, &hud->speedIcon4, "Speed: Fast (200%)"}, {3.004f, &hud->speedIcon5, "Speed: Very Fast (300%)"}};
    auto* icon = hud->optionSpeed->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>();
    auto* button = hud->optionSpeed->GetComponent<OutlineButton>();
    ScriptLocalization::SetTermSource([](std::string_view term) -> std::optional<std::string> {
        if (term == "Pause") return std::string("Pausa");
        return std::string(term);
    });
    for (const Row& r : rows) {
        hud->SetSpeedIconBasedOnSpeed(r.speed);
        EXPECT_EQ(icon->sprite(), *r.icon) << r.tooltip;
        EXPECT_EQ(button->tooltipText, r.tooltip);
    }
    hud->SetSpeedIconBasedOnSpeed(1.45f);
    EXPECT_EQ(icon->sprite(), hud->speedIcon5) << "a drag speed between the steps changes nothing";
    // Setting the icon directly did not move `speedIndex`, which is still 3, so one step down
    // selects index 2 and its icon.
    hud->SpeedCycle(-1);
    EXPECT_EQ(icon->sprite(), hud->speedIcon2) << "the cycle sets the icon";
}

// Slider positions 0 to 4 stand for speed indices 1 to 5, as the slider has no pause position. A
// fractional value is cut, not rounded: 3.7 becomes position 3, which is index 4 or 200%. Rounding
// would give 300%.
TEST_F(HudTest, TouchSliderSetsTheStepAndClearsThePauseHighlight) {
    auto* touch = FindObjectOfType<TouchSpeedController>(true);
    ASSERT_NE(touch, nullptr);
    world.simulating = true;
    hud->TogglePause();
    touch->SliderIndexChanged(3.7f);
    EXPECT_EQ(touch->speedText->text(), "200%");
    EXPECT_FLOAT_EQ(world.timeScale, 2.0f);
    EXPECT_FALSE(Highlighted(hud->buttonPause));
    EXPECT_EQ(hud->optionSpeed->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>()->sprite(),
              hud->speedIcon4)
        << "the speed icon follows";
    world.calls.clear();
    // Lit again by hand so that the out-of-range call has something to clear.
    hud->PauseButtonSetHighlighted(true);
    touch->SliderIndexChanged(7.0f);
    EXPECT_TRUE(world.calls.empty()) << "out of range: only the highlight";
    EXPECT_FALSE(Highlighted(hud->buttonPause));
    touch->SetSliderIndex(0);
    EXPECT_EQ(touch->speedText->text(), "20%") << "set through the slider's change event";
}

// The knob and `speedIndex` must stay in step in both directions, with the knob one below the
// index. On the pause the knob has no position of its own and stays put.
TEST_F(HudTest, TouchSliderFollowsTheSpeedKeysAndTheKeysGoOnFromTheSlider) {
    auto* touch = FindObjectOfType<TouchSpeedController>(true);
    ASSERT_NE(touch, nullptr);
    world.simulating = true;
    struct Press {
        KeyCode key;
        float knob;
        const char* label;
    };
    // From 100 %: up twice, then the pause past the top leaves the knob on the last speed, then
    // down from the pause wraps to the top.
    const Press presses[] = {{KeyCode::Period, 3.0f, "200%"}, {KeyCode::Period, 4.0f, "300%"},
                             {KeyCode::Period, 4.0f, "300%"}, {KeyCode::Comma, 4.0f, "300%"},
                             {KeyCode::Comma, 3.0f, "200%"},  {KeyCode::Comma, 2.0f, "100%"}};
    for (const Press& p : presses) {
        world.calls.clear();
        Tap(p.key);
        SCOPED_TRACE(p.label);
        EXPECT_FLOAT_EQ(touch->speedSlider->value(), p.knob);
        EXPECT_EQ(touch->speedText->text(), p.label);
    }
    world.calls.clear();
    // Moving the knob from code must not echo back as a second speed request, hence the exact
    // one-element call list.
    hud->SpeedCycle(-1);
    EXPECT_FLOAT_EQ(touch->speedSlider->value(), 1.0f);
    EXPECT_EQ(world.calls, std::vector<std::string>{"SetTimeScale(0.5)"}) << "following the speed sets it once";

    touch->speedSlider->SetValue(0.0f);  // the player drags the knob to 20 %
    EXPECT_EQ(hud->speedIndex, 1);
    EXPECT_EQ(SpeedLabel(), "20%");
    Tap(KeyCode::Period);
    EXPECT_FLOAT_EQ(world.timeScale, 0.5f) << "the next key press steps on from the slider's speed";
    EXPECT_FLOAT_EQ(touch->speedSlider->value(), 1.0f);
}

// The slider value is in tenths, so 15 means 1.5. Three toggles go from normal to fast, slow and
// back to normal, and they act on the engine's time scale rather than the world's.
TEST_F(HudTest, SpeedSliderModifierAndReset) {
    hud->SpeedSliderValueChanged(15.0f);
    EXPECT_FLOAT_EQ(world.timeScale, 1.5f);
    const float expected[] = {DesktopUIManager::speedFast, DesktopUIManager::speedSlow, DesktopUIManager::speedNormal};
    for (float scale : expected) {
        hud->ToggleSpeeds();
        EXPECT_FLOAT_EQ(Time::timeScale(), scale);
    }
    EXPECT_EQ(hud->speedModifier, DesktopUIManager::SpeedModifier::Normal);
    Time::SetTimeScale(0.3f);
    hud->ResetTimeModifiers();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The hue is 0.35 * (1 - stress). At stress 0 it is 0.35, and times 6 that is 2.1: sector 2 with
// fraction 0.1, so blue is 0.7 * (1 - 0.7 * 0.9) = 0.259. At 1.2 it is -0.42, which still maps to
// the red-magenta sector; at 1.5 it is -1.05, which no longer maps to one. Stress -2.5 runs out at
// the other end with 7.35.
TEST(LiveStressColour, HueRuleFromGreenThroughRedToBlack) {
    struct Row {
        float stress;
        Color colour;
    };
    // Saturation and value 0.7: p = 0.21.
    const Row rows[] = {
        {0.0f, {0.21f, 0.7f, 0.259f, 1}},   // hue 0.35: green
        {0.5f, {0.6755f, 0.7f, 0.21f, 1}},  // hue 0.175: yellow-green
        {1.0f, {0.7f, 0.21f, 0.21f, 1}},    // hue 0: red
        {1.2f, {0.7f, 0.21f, 0.4158f, 1}},  // hue -0.07: red-magenta
        {1.5f, {0, 0, 0, 1}},               // past the sectors: black
        {3.0f, {0, 0, 0, 1}},
        {-2.5f, {0, 0, 0, 1}},
    };
    for (const Row& r : rows) {
        const Color c = LiveStressIndicator::ColorForStress(r.stress);
        EXPECT_NEAR(c.r, r.colour.r, 1e-3) << r.stress;
        EXPECT_NEAR(c.g, r.colour.g, 1e-3) << r.stress;
        EXPECT_NEAR(c.b, r.colour.b, 1e-3) << r.stress;
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(LiveStressIndicator::TextForStress(0.5f), "50.0%");
    EXPECT_EQ(LiveStressIndicator::TextForStress(1.2f), "120.0%");
    EXPECT_EQ(LiveStressIndicator::TextForStress(0.0f), "0.0%");
}

// Stress above 1 is kept as it is: the bar grows past full height, and its colour has more blue
// than green, as for a hue just below red.
TEST_F(HudTest, GaugeShowsStressAsTextScaleAndColour) {
    LiveStressIndicator* gauge = hud->liveStressIndicator.get();
    hud->SetHighestStress(1.2f);
    EXPECT_EQ(gauge->text->GetComponent<ui::Text>()->text(), "120.0%");
    EXPECT_FLOAT_EQ(gauge->fillBar->transform()->localScale().y, 1.2f) << "not clamped";
    const Color c = gauge->fillBar->GetComponent<ui::Image>()->color();
    EXPECT_GT(c.r, c.g);
    EXPECT_GT(c.b, c.g);
}

TEST_F(HudTest, GaugeOpensWithARunAndShutsWithItOnRealTime) {
    LiveStressIndicator* gauge = hud->liveStressIndicator.get();
    auto height = [&] { return ui::RectTransform::Of(gauge->container.get())->sizeDelta().y; };
    EXPECT_FALSE(gauge->showing);
    EXPECT_FLOAT_EQ(height(), 0.0f) << "shut from the start";
    hud->StartPressed();
    Time::SetTimeScale(0.0f);  // a paused game still animates the gauge
    // Half a second at 60 frames per second, long enough for the height to reach its end value
    // exactly.
    Frames(30);
    EXPECT_TRUE(gauge->showing);
    EXPECT_FLOAT_EQ(height(), LiveStressIndicator::kOpenHeight);
    EXPECT_FLOAT_EQ(gauge->GetComponent<ui::CanvasGroup>()->alpha(), 1.0f);
    hud->StopPressed();
    Frames(30);
    EXPECT_FALSE(gauge->showing);
    EXPECT_FLOAT_EQ(height(), 0.0f);
}

// The point and the 300-pixel size are in screen pixels and get divided by the canvas scale
// factor, so the marker looks the same size at any canvas scale. It grows from half to full size;
// at 0.2 s it is still opaque and by 0.4 s it has faded out.
TEST_F(HudTest, SecondaryTouchMarkerAppearsAtThePointAndFadesOnRealTime) {
    GameObject* marker = hud->secondaryTouchIndicator.get();
    EXPECT_FALSE(marker->activeSelf());
    hud->ShowSecondaryTouchActivated({200.0f, 100.0f});
    auto* rect = ui::RectTransform::Of(marker);
    ui::Canvas* canvas = rect->rootCanvas();
    const float s = canvas->scaleFactor();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 200.0f / s);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300.0f / s);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 0.5f);
    Time::SetTimeScale(0.0f);
    Frames(12);  // 0.2 s
    EXPECT_FLOAT_EQ(marker->GetComponent<ui::CanvasGroup>()->alpha(), 1.0f) << "waits before it fades";
    Frames(12);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(marker->GetComponent<ui::CanvasGroup>()->alpha(), 0.0f);
}

}  // namespace
}  // namespace vz::game
