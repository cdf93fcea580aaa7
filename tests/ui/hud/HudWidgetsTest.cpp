/*
 * Drives the small HUD widgets through frames and broadcast messages and reads back scale, active
 * flags, log text and listener counts. The first test covers a dropdown that hides its list by
 * scaling it flat, the second covers scripts that react to the Start and Stop messages. In both,
 * one frame has to pass after creation before the widgets have taken their starting state.
 */
#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "ui/hud/AnimationStartStopScript.h"
#include "ui/hud/HideShowStartStopScript.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/hud/PulseAnimation.h"

namespace vz::game {
namespace {

using HudWidgetsTest = vz::testing::EngineTest;

TEST_F(HudWidgetsTest, DropdownStartsShutAndOnlyAClickThatOpensFiresTheAdvertHook) {
    GameObject* button = GameObject::Create("Button");
    GameObject* list = GameObject::Create("List");
    auto* dropdown = button->AddComponent<OptionsDropdownButton>();
    dropdown->dropdown = list;
    EXPECT_TRUE(dropdown->IsOpen()) << "open until it starts";
    Frames(1);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_FLOAT_EQ(list->transform()->localScale().y, 0.0f) << "collapsed at once";

    LogCapture log;
    Time::SetTimeScale(0.0f);  // the animation runs on real time
    dropdown->ToggleToState(true);
    Frames(12);
    EXPECT_FLOAT_EQ(list->transform()->localScale().y, 1.0f);
    EXPECT_FALSE(log.Contains("ShowSetting"));
    dropdown->Toggle();  // closes: no hook
    Frames(12);
    EXPECT_FLOAT_EQ(list->transform()->localScale().y, 0.0f);
    EXPECT_FALSE(log.Contains("ShowSetting"));
    // The list was opened once before through ToggleToState, and that left no log line. Toggle is
    // the click path, so the hook text found next can come from this call alone.
    dropdown->Toggle();
    EXPECT_TRUE(log.Contains("AD ShowSetting"));
    EXPECT_TRUE(dropdown->IsOpen());
    dropdown->Collapse();
    EXPECT_FALSE(dropdown->IsOpen());
    dropdown->Collapse();  // already shut: stays shut
    EXPECT_FALSE(dropdown->IsOpen());
    dropdown->ToggleToState(true);
    // Two frames leave the opening under way, where the twelve used above let it finish, so Close
    // has a running animation to stop.
    Frames(2);
    dropdown->Close();
    EXPECT_FLOAT_EQ(list->transform()->localScale().y, 0.0f) << "at once, the running opening stopped";
    // An opening that was still running would raise the scale again during these frames.
    Frames(12);
    EXPECT_FLOAT_EQ(list->transform()->localScale().y, 0.0f);
}

TEST_F(HudWidgetsTest, StartStopWidgetsFollowTheRunUntilDestroyed) {
    GameObject* building = GameObject::Create("BuildingOnly");
    building->AddComponent<HideShowStartStopScript>();
    GameObject* running = GameObject::Create("RunningOnly");
    // With hideOnStart false the script works the other way round: the object is shown during a
    // run and hidden while building.
    running->AddComponent<HideShowStartStopScript>()->hideOnStart = false;
    GameObject* pulsing = GameObject::Create("Pulsing");
    auto* pulse = pulsing->AddComponent<PulseAnimation>();
    pulsing->AddComponent<AnimationStartStopScript>();
    EXPECT_FALSE(pulse->enabled()) << "off from creation";
    Frames(1);
    EXPECT_TRUE(building->activeSelf());
    EXPECT_FALSE(running->activeSelf()) << "the stop state when it starts";

    Messenger::Broadcast(StaticStrings::Start);
    EXPECT_FALSE(building->activeSelf());
    EXPECT_TRUE(running->activeSelf());
    EXPECT_TRUE(pulse->enabled());
    Messenger::Broadcast(StaticStrings::Stop);
    EXPECT_TRUE(building->activeSelf());
    EXPECT_FALSE(running->activeSelf()) << "hidden, and still listening";
    EXPECT_FALSE(pulse->enabled());
    // The object is inactive at this point. If listening depended on being active, it would miss
    // this message and stay hidden for good.
    Messenger::Broadcast(StaticStrings::Start);
    EXPECT_TRUE(running->activeSelf());

    Destroy(building);
    Destroy(running);
    Destroy(pulsing);
    // The frame lets the destruction finish before the counts are read. A listener left behind
    // would be called for a widget that is gone.
    Frames(1);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Start), 0u);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::Stop), 0u);
}

}  // namespace
}  // namespace vz::game
