/*
 * Exercises buttons, toggles, sliders, drop-downs and colour fades, both through simulated pointer
 * input and through direct calls. Listeners append to local counters and lists, so the tests can
 * check how often a change was reported, in which order and with which value. Effects that follow
 * at once are checked without a frame; fades, group start-up and the removal of objects get Frames
 * first. Frame counts are chosen against fade lengths, so changing one means working out the other
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace vz::ui {
namespace {

using WidgetTest = testing::UiTest;

// Reads the current screen rectangle on each call, so the point stays right after a widget has
// been moved.
Vector2 Centre(Component* c) { return RectTransform::Of(c->gameObject())->ScreenRect().center(); }

// Returns the widget it was given, so that creating and placing fit in one expression. Coordinates
// count from the parent's lower-left corner, as in the fixture's Box.
template <typename T>
T* Placed(T* widget, float x, float y, float w, float h) {
    RectTransform::Of(widget->gameObject())->Place({0, 0}, {0, 0}, {x, y}, {w, h});
    return widget;
}

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
    // Covers the whole canvas and serves as the button's parent, so that a CanvasGroup added to it
    // later acts on the button from above.
    RectTransform* panel = Box("Panel", 0, 0, 1280, 720);
    Button* b = Placed(DefaultControls::CreateButton(panel, "Go"), 100, 100, 160, 30);
    int clicks = 0;
    b->onClick().AddListener([&] { ++clicks; });
    events().Click(Centre(b));
    EXPECT_EQ(clicks, 1);
    events().Click(Centre(b), InputButton::Right);
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    events().Click(Centre(b));
    // Click called from code passes the same gate as the pointer: a button that is not
    // interactable ignores both.
    b->Click();
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The button's own switch is on again here, yet a group on its parent is enough to block it.
    // Both must allow interaction.
    group->SetInteractable(false);
    events().Click(Centre(b));
    b->Click();
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    b->Click();
    EXPECT_EQ(clicks, 2);
    // An inactive object ignores Click even though its switch and its group both allow it.
    b->gameObject()->SetActive(false);
    b->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ColourTintFollowsThePointerAndTheSwitches) {
    Button* b = Placed(DefaultControls::CreateButton(root, "Go"), 100, 100, 160, 30);
    ColorBlock cb;
    cb.normalColor = Color(1, 1, 1, 1);
    cb.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
    cb.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    cb.selectedColor = Color(0.8f, 0.8f, 1.0f, 1);
    cb.disabledColor = Color(0.3f, 0.3f, 0.3f, 0.5f);
    // Without a fade the tint jumps to its target, so each check can follow its input with no
    // frame between.
    cb.fadeDuration = 0.0f;
    b->SetColors(cb);
    Graphic* g = b->targetGraphic();
    EXPECT_EQ(g->tint(), cb.normalColor);
    events().MovePointer(Centre(b));
    EXPECT_EQ(g->tint(), cb.highlightedColor);
    events().PressPointer();
    EXPECT_EQ(g->tint(), cb.pressedColor);
    events().ReleasePointer();
    // The pointer is still over the button, so this also shows that the selected colour wins over
    // the highlighted one. The press selected the button, and moving away does not undo that.
    EXPECT_EQ(g->tint(), cb.selectedColor);
    events().MovePointer({900, 600});
    EXPECT_EQ(g->tint(), cb.selectedColor);
    // A click on empty canvas takes the selection away, and the button returns to its normal
    // colour.
    events().Click({900, 600});
    EXPECT_EQ(g->tint(), cb.normalColor);
    b->SetInteractable(false);
    EXPECT_EQ(g->tint(), cb.disabledColor);
    b->SetInteractable(true);
    root->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    // The button's own switch is checked at once above, but a change in a group is given a frame
    // to reach the tint.
    Frames(1);
    EXPECT_EQ(g->tint(), cb.disabledColor);

    // With a fade the tint gets there over unscaled time, also while the game is paused.
    root->gameObject()->GetComponent<CanvasGroup>()->SetInteractable(true);
    cb.fadeDuration = 0.1f;
    b->SetColors(cb);
    // Stops scaled time, so a fade that ran on it would never move.
    Time::SetTimeScale(0.0f);
    events().MovePointer(Centre(b));
    Frames(3, 1.0 / 60.0);
    // Three frames are 0.05 s, half of the 0.1 s fade: halfway from 1 to 0.9 is 0.95. Four more
    // bring the total to about 0.117 s, past the end.
    EXPECT_NEAR(g->tint().r, 0.95f, 0.02f);
    Frames(4, 1.0 / 60.0);
    EXPECT_EQ(g->tint(), cb.highlightedColor);
}

// The frame advances every running fade whatever happened to other fades: one cut short, one
// restarted, one whose graphic was destroyed halfway.
TEST_F(WidgetTest, FadesRunToTheirEndWhateverHappensToOtherFades) {
    auto image = [&](const char* name) { return RectTransform::Create(name, root)->gameObject()->AddComponent<Image>(); };
    Image* gone = image("Gone");
    Image* cut = image("Cut");
    Image* kept = image("Kept");
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    // Half a second is far longer than the three frames below, so these two fades are still
    // running when one graphic is destroyed and the other fade is cut short.
    gone->CrossFadeColor(red, 0.5f, true);
    cut->CrossFadeColor(red, 0.5f, true);
    kept->CrossFadeColor(blue, 0.2f, true);
    kept->CrossFadeColor(blue, 0.2f, true);  // a fade started again over a running one
    Frames(3, 1.0 / 60.0);
    // After 0.05 s of a 0.2 s fade the red channel must have left its start but still be well
    // short of the 0 in blue.
    EXPECT_LT(kept->tint().r, 0.9f);
    EXPECT_GT(kept->tint().r, 0.1f);
    DestroyImmediate(gone->gameObject());
    // A duration of zero sets the colour at once and ends the running fade; the red target must
    // not come back in later frames.
    cut->CrossFadeColor(green, 0.0f, true);
    EXPECT_EQ(cut->tint(), green);
    EXPECT_TRUE(kept->crossFading());
    // 15 frames are 0.25 s, more than the 0.15 s that the remaining fade still needs.
    Frames(15, 1.0 / 60.0);
    EXPECT_EQ(kept->tint(), blue);
    EXPECT_FALSE(kept->crossFading());
    // Every fade is over now; a new one still runs.
    cut->CrossFadeColor(red, 0.1f, true);
    Frames(10, 1.0 / 60.0);
    EXPECT_EQ(cut->tint(), red);
}

TEST_F(WidgetTest, TogglesInAGroupSwitchEachOtherOff) {
    auto* group = root->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Toggle* toggle = Placed(DefaultControls::CreateToggle(root, "T" + std::to_string(i)), 100.0f + 200 * i, 100, 160, 24);
        // The state is set before the toggle joins the group and before it gets a listener, so the
        // group starts with the first toggle on and the log starts empty.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs; the log is shared by reference.
        toggle->onValueChanged().AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(toggle);
    }
    events().Click(Centre(t[1]));
    // The toggle that goes off reports before the one that comes on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    // The one toggle on cannot be clicked off while the group keeps one on.
    log.clear();
    events().Click(Centre(t[1]));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(t[1]->isOn());
    // Setting without notification changes the group without any call-back.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t[1]->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), t[2]);
    // The check marks fade to the state.
    Frames(10);
    EXPECT_EQ(t[2]->graphic()->tint().a, 1.0f);
    EXPECT_EQ(t[1]->graphic()->tint().a, 0.0f);
    // Once the group allows having none on, the same click that was refused above switches the
    // last toggle off.
    group->SetAllowSwitchOff(true);
    events().Click(Centre(t[2]));
    EXPECT_EQ(log, (std::vector<std::string>{"2-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, AnEmptyFunctionIsNoListener) {
    Button* button = DefaultControls::CreateButton(root, "Tab");
    int clicks = 0;
    // An empty function is not stored, and 0 is returned in place of a listener id. The count of 1
    // after the next line covers the real listener alone.
    EXPECT_EQ(button->onClick().AddListener({}), 0u);
    button->onClick().AddListener([&] { ++clicks; });
    EXPECT_EQ(button->onClick().listenerCount(), 1u);
    button->Click();  // an empty call-back would throw here
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AToggleListenerMayDestroyTheGroupsOtherToggles) {
    auto* group = root->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        t.push_back(Placed(DefaultControls::CreateToggle(root, "T" + std::to_string(i)), 100.0f + 200 * i, 100, 160, 24));
        t.back()->SetIsOnWithoutNotify(i == 0);
        t.back()->SetGroup(group);
    }
    // Switching the first off tears down the other two, the one being switched on included.
    std::vector<std::string> log;
    t[0]->onValueChanged().AddListener([&](bool on) {
        log.push_back(on ? "0+" : "0-");
        // Runs in the middle of the group's switch, while the clicked toggle is still being turned
        // on. After this t[1] and t[2] are dangling pointers, so the checks below use t[0] alone.
        DestroyImmediate(t[1]->gameObject());
        DestroyImmediate(t[2]->gameObject());
    });
    events().Click(Centre(t[1]));
    // The destroyed toggles leave the group's list, and the first toggle stays off even though
    // nothing replaced it.
    EXPECT_EQ(log, std::vector<std::string>{"0-"});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_EQ(group->toggles(), std::vector<Toggle*>{t[0]});
}

TEST_F(WidgetTest, ToggleGroupStartsWithOneOn) {
    auto* group = root->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = DefaultControls::CreateToggle(root, "A");
    Toggle* b = DefaultControls::CreateToggle(root, "B");
    a->SetGroup(group);
    b->SetGroup(group);
    // The test itself turns neither toggle on. After one frame the first to join the group is on
    // and the second is off.
    Frames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

TEST_F(WidgetTest, SliderReportsOnlyRealChanges) {
    Slider* s = DefaultControls::CreateSlider(root);
    std::vector<float> got;
    s->onValueChanged().AddListener([&](float v) { got.push_back(v); });
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    EXPECT_EQ(got, std::vector<float>{0.5f});
    s->SetValueWithoutNotify(0.7f);
    EXPECT_FLOAT_EQ(s->value(), 0.7f);
    EXPECT_EQ(got.size(), 1u);
    s->SetMaxValue(10.0f);
    s->SetWholeNumbers(true);
    // Raising the maximum leaves 0.7 as it is, but switching to whole numbers rounds it to 1. That
    // is a real change, so it is reported.
    EXPECT_EQ(got, (std::vector<float>{0.5f, 1.0f}));
    struct Case {
        float in, out;
    };
    // Whole numbers round half to even; the range clamps; a value that is no number takes the minimum.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-3, 0}, {42, 10}, {std::nanf(""), 0}, {6.49f, 6}};
    for (const Case& c : cases) {
        s->SetValue(c.in);
        EXPECT_EQ(s->value(), c.out) << c.in;
    }
    EXPECT_EQ(got, (std::vector<float>{0.5f, 1.0f, 2, 4, 0, 10, 0, 6}));
}

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsTrack) {
    // The handle slides 10 in from each end: a 180-wide track from x = 110.
    Slider* s = Placed(DefaultControls::CreateSlider(root), 100, 100, 200, 20);
    s->SetMaxValue(10.0f);
    s->SetWholeNumbers(true);
    // Set before the listener is added, so that the list starts with the first pointer change.
    s->SetValue(0);
    std::vector<float> got;
    s->onValueChanged().AddListener([&](float v) { got.push_back(v); });
    events().MovePointer({245, 110});
    events().PressPointer();
    EXPECT_EQ(s->value(), 8.0f);  // 0.75 of 10 is 7.5, half to even
    events().MovePointer({137, 110});
    // (137 - 110) / 180 = 0.15, or 1.5 of 10, which rounds half to even to 2. At x = 5 the pointer
    // is left of the track and the value stops at 0.
    EXPECT_EQ(s->value(), 2.0f);  // no drag threshold for sliders
    events().MovePointer({5, 110});
    events().ReleasePointer();
    EXPECT_EQ(got, (std::vector<float>{8, 2, 0}));
    EXPECT_EQ(s->handleRect()->anchorMin().x, 0.0f);
    s->SetValue(4);
    // The value is shown through anchors as a fraction of the range: 4 / 10 = 0.4. Running right
    // to left mirrors the handle to 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(s->fillRect()->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.4f);
    s->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.6f);
}

TEST_F(WidgetTest, DropdownSetByCodeFiresOnceAndTheListPicks) {
    Dropdown* d = Placed(DefaultControls::CreateDropdown(root, {"Alpine", "Desert", "Ancient"}), 100, 400, 160, 30);
    std::vector<int> got;
    d->onValueChanged().AddListener([&](int v) { got.push_back(v); });
    d->SetValue(2);
    d->SetValue(2);
    // With three options 99 is clamped to the last index, 2. That is already the value, so nothing
    // is reported; -5 below becomes 0 and is.
    d->SetValue(99);
    EXPECT_EQ(got, std::vector<int>{2});
    EXPECT_EQ(d->captionText()->text(), "Ancient");
    d->SetValue(-5);
    EXPECT_EQ(got, (std::vector<int>{2, 0}));
    d->SetValueWithoutNotify(1);
    // Setting without notification keeps the listeners quiet but still updates the caption.
    EXPECT_EQ(d->captionText()->text(), "Desert");
    EXPECT_EQ(got.size(), 2u);

    events().Click(Centre(d));
    ASSERT_TRUE(d->IsExpanded());
    // The list hangs under the drop-down, one row per option, the current one ticked.
    Rect list = RectTransform::Of(d->listObject())->ScreenRect();
    // The drop-down's lower edge is at y = 400, and the top of the list touches it.
    EXPECT_NEAR(list.yMax(), 400, 1e-3f);
    EXPECT_TRUE(d->listItem(1)->GetComponent<Toggle>()->isOn());
    events().Click(Centre(d->listItem(2)->GetComponent<Toggle>()));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(got, (std::vector<int>{2, 0, 2}));
    // The drop-down counts as closed straight after the pick, but the list object is looked for
    // only after a frame has passed.
    Frames(1);
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);

    // A click beside the open list closes it and changes nothing.
    events().Click(Centre(d));
    ASSERT_TRUE(d->IsExpanded());
    events().Click({1000, 650});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(got.size(), 3u);

    d->ClearOptions();
    d->SetValue(1);
    // With no options left there is no valid index to clamp to, so the value rests at 0 and the
    // caption is blank.
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(d->captionText()->text(), "");
}

TEST_F(WidgetTest, DropdownListOpensUpwardsWhenThereIsNoRoomBelow) {
    Dropdown* d = Placed(DefaultControls::CreateDropdown(root, {"A", "B", "C", "D"}), 100, 20, 160, 30);
    d->Show();
    ASSERT_TRUE(d->IsExpanded());
    // Just 20 units are free below the drop-down, too few for the list, so its lower edge sits on
    // the drop-down's upper edge: 20 + 30 = 50.
    EXPECT_NEAR(RectTransform::Of(d->listObject())->ScreenRect().yMin(), 50, 1e-3f);
}

}  // namespace
}  // namespace vz::ui
