/*
 * Drives spawned vehicles across coloured flags and into failure zones frame by frame, and checks
 * what the flags, the zones and the message bus report. Flag tests line flags up along a flat
 * road, give the car an event with a target id, and read the strings that event recorded. Zone
 * tests let vehicles fall into a box and compare the frame at which it fired with the frames at
 * which listeners heard LevelFailed and StopRecording. Those frame numbers come from one counter
 * that only Run advances, so a test that checks timing must step the engine through Run or
 * RunUntil. The closing tests cover the number badge, the target circle and the replay recorder
 * without any driving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VehicleFixture.h"
#include "core/StaticStrings.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventScript.h"
#include "levels/FlagTemplates.h"
#include "levels/LevelFailedColliderScript.h"
#include "levels/NumberItemFlag.h"
#include "levels/TargetCircleScript.h"
#include "levels/VehicleColliderScript.h"
#include "levels/VehicleFlagReceiver.h"
#include "online/GIFRecoder.h"

namespace vz::game::testing {
namespace {

using FlagType = ColoredFlagTarget::FlagType;

// A vehicle event that records what its vehicle's trigger reports. It takes checkpoints in the order
// of their ids and the goal flag only once they are all taken, hiding what it takes.
class RecordingVehicleEvent : public EventScript, public VehicleFlagReceiver {
public:
    std::vector<std::string> hits;
    // At 0 the goal flag is taken at the first touch, because nextCheckpoint starts at 0 and 0 >=
    // 0 holds.
    int checkpointsToTake = 0;
    // Serves both as the id expected next and as the count already taken, which works because ids
    // are expected to run 0, 1, 2 without gaps.
    int nextCheckpoint = 0;

    void HitCheckpoint(ColoredFlagTarget* target, bool stopVehicle, bool changeSpeed, float speedAmount) override {
        // The entry is recorded before the order is checked, so a refused checkpoint still appears
        // in hits. std::to_string prints a float with six decimals, so a speed of 1.5 reads "
        // speed 1.500000".
        hits.push_back("checkpoint " + std::to_string(target->checkpointId) + (stopVehicle ? " stop" : "") +
                       (changeSpeed ? " speed " + std::to_string(speedAmount) : ""));
        if (target->checkpointId != nextCheckpoint) return;
        ++nextCheckpoint;
        Take(target);
    }
    void HitFlag(ColoredFlagTarget* target) override {
        hits.push_back("flag");
        // A flag met too early is logged but stays up: with checkpointsToTake 2 and nextCheckpoint
        // 0 the test 0 >= 2 fails and Take is not called.
        if (nextCheckpoint >= checkpointsToTake) Take(target);
    }

private:
    // Visibility and hit are two separate states, and the tests check each: hiding alone would
    // leave hit false.
    static void Take(ColoredFlagTarget* target) {
        target->Hide();
        target->hit = true;
    }
};

class FlagsTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The listeners store the frame number rather than a flag, so a test can check both how
        // often a message came and when.
        Messenger::AddListener(StaticStrings::LevelFailed, [this] { failedAt.push_back(frame); });
        Messenger::AddListener(StaticStrings::StopRecording, [this] { stoppedRecordingAt.push_back(frame); });
    }

    // Only Checkpoint uses the checkpoint template; Normal and Stop are built from the same target
    // flag and differ just in flagType. The ids are set before any frame has run, so the flag's
    // first frame already sees them.
    static ColoredFlagTarget* Flag(float x, int targetId, FlagType type = FlagType::Normal, int checkpointId = -1) {
        GameObject* go = type == FlagType::Checkpoint ? FlagTemplates::BuildCheckpoint(nullptr)
                                                      : FlagTemplates::BuildTargetFlag(nullptr);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* flag = go->GetComponent<ColoredFlagTarget>();
        flag->targetId = targetId;
        flag->flagType = type;
        flag->checkpointId = checkpointId;
        return flag;
    }

    // A car on a long flat road, prepared by a recording event of that target id.
    VehicleBaseBehaviourScript* CarWithEvent(int targetId, RecordingVehicleEvent** eventOut, float x = -4.0f) {
        GameObject* eventObject = GameObject::Create("event");
        auto* event = eventObject->AddComponent<RecordingVehicleEvent>();
        event->targetId = targetId;
        // Callers that don't need to look at the recorded hits may pass null here.
        if (eventOut) *eventOut = event;
        VehicleBaseBehaviourScript* car = Spawn("vehicleCar", x);
        // This link is what ties the car to its event. The test with a loose car leaves it out and
        // expects the flag to be ignored.
        car->_eventObject = eventObject;
        return car;
    }

    // Takes the edges of the box and turns them into centre and size: Zone(2, 8, -4, -2) is
    // centred at (5, -3) and measures 6 by 2. With trigger false the box is solid, so vehicles
    // land on it instead of passing through.
    static LevelFailedColliderScript* Zone(float x0, float x1, float y0, float y1, bool trigger = true) {
        GameObject* go = GameObject::Create("zone");
        go->transform()->SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({x1 - x0, y1 - y0});
        box->SetIsTrigger(trigger);
        return go->AddComponent<LevelFailedColliderScript>();
    }

    // Frames of 1/60 s, counted.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the engine frame runs, so a listener called during that frame records
            // the number of the frame it is in.
            ++frame;
            MainLoop::Instance().Frame(1.0 / 60.0);
        }
    }
    // The condition is tested before each frame, at most limit times. If it already holds, the
    // current frame number comes back and nothing runs; -1 means it was not seen in time, which is
    // why callers assert a result of at least 0.
    int RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return frame;
            Run(1);
        }
        return -1;
    }

    int frame = 0;
    std::vector<int> failedAt, stoppedRecordingAt;
};

TEST(FlagColors, TargetIdsTakeTheirColourByRemainderAndNegativeOnesWhite) {
    struct Case {
        int id;
        Color32 rgb;
    };
    // There are six colours, chosen by id % 6, so 7 gives colour 1 and 12 gives colour 0. The
    // remainder keeps the sign of the id in C++: -7 % 6 is -1 and turns white, while -6 % 6 is 0
    // and still gets the first colour.
    const Case cases[] = {{0, {137, 140, 255}}, {1, {255, 137, 181}}, {2, {114, 224, 150}}, {3, {255, 220, 137}},
                          {4, {237, 109, 121}}, {5, {218, 151, 224}}, {7, {255, 137, 181}}, {12, {137, 140, 255}},
                          {-1, {255, 255, 255}}, {-6, {137, 140, 255}}, {-7, {255, 255, 255}}};
    for (const Case& c : cases) {
        const Color32 got = Texture2D::ToColor32(ColoredFlagTarget::ColorForTargetId(c.id));
        EXPECT_EQ(got, c.rgb) << c.id;
    }
}

TEST_F(FlagsTest, AFlagPaintsItsClothAndFollowsTheRunsOnTheBus) {
    ColoredFlagTarget* flag = Flag(2.0f, 7);
    // Placed before the first frame, since startingPos is expected to hold this position once that
    // frame has run.
    flag->transform()->SetLocalPosition({2.0f, 1.0f, 0.0f});
    Run(1);
    EXPECT_EQ(flag->startingPos, (Vector3{2.0f, 1.0f, 0.0f}));
    const auto* cloth = flag->flagMesh->GetComponent<MeshFilter>()->sharedMesh().get();
    ASSERT_FALSE(cloth->colors32().empty());
    // Target id 7 leaves remainder 1, hence the second colour of the table above.
    for (Color32 c : cloth->colors32()) EXPECT_EQ(c, (Color32{255, 137, 181, 255}));
    // The pole keeps its own colours.
    EXPECT_NE(flag->transform()->Find("pole")->gameObject()->GetComponent<MeshFilter>()->sharedMesh()->colors32()[0],
              (Color32{255, 137, 181, 255}));

    // Construction shifts the flag to z -10 and keeps x and y; the simulation message puts it back
    // at its starting position. Stop, further down, sends it to -10 again.
    Messenger::Broadcast(StaticStrings::PrepareForConstruction);
    EXPECT_EQ(flag->transform()->localPosition(), (Vector3{2.0f, 1.0f, -10.0f}));
    // Set by hand, so that the check after PrepareForSimulation proves the message cleared it.
    flag->hit = true;
    Messenger::Broadcast(StaticStrings::PrepareForSimulation);
    EXPECT_EQ(flag->transform()->localPosition(), (Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(flag->hit);
    flag->Hide();
    EXPECT_FALSE(flag->IsVisible());
    for (auto* r : flag->gameObject()->GetComponentsInChildren<MeshRenderer>()) EXPECT_FALSE(r->enabled());
    Messenger::Broadcast(StaticStrings::Stop);
    EXPECT_TRUE(flag->IsVisible());
    EXPECT_EQ(flag->transform()->localPosition().z, -10.0f);
    // No number indicator has been assigned to this flag, and the result is an empty string.
    EXPECT_EQ(flag->GetNumberIndicaitorString(), "");

    Destroy(flag->gameObject());
    // The listeners are counted one frame after Destroy. One left behind would call into a flag
    // that no longer exists.
    Run(1);
    for (auto name : {StaticStrings::Stop, StaticStrings::PrepareForSimulation, StaticStrings::PrepareForConstruction})
        EXPECT_EQ(Messenger::ListenerCount(name), 0u) << name;
}

TEST_F(FlagsTest, ACheckpointShowsOneGroupReverseBeforeStop) {
    struct Case {
        bool stop, reverse;
        const char* shown;
    };
    // Reverse wins when both options are set, so the last two rows show the same group.
    const Case cases[] = {{false, false, "CheckpointGroup"},
                          {true, false, "CheckpointStopGroup"},
                          {false, true, "CheckpointReverseGroup"},
                          {true, true, "CheckpointReverseGroup"}};
    for (const Case& c : cases) {
        ColoredFlagTarget* cp = Flag(0.0f, 1, FlagType::Checkpoint, 0);
        cp->checkpointStop = c.stop;
        cp->checkpointReverse = c.reverse;
        cp->UpdateMeshes();
        // The comparison goes by name, so each row also proves that the other three groups are
        // off, the goal flag's group among them.
        for (const auto* group : {&cp->flagGroup, &cp->checkpointGroup, &cp->checkpointStopGroup, &cp->checkpointReverseGroup})
            EXPECT_EQ((*group)->activeSelf(), (*group)->name() == c.shown) << c.shown << " / " << (*group)->name();
    }
    // A goal flag is left as it is; a checkpoint paints all three of its groups.
    ColoredFlagTarget* goal = Flag(0.0f, 1);
    goal->UpdateMeshes();
    EXPECT_TRUE(goal->flagGroup->activeSelf());
    ColoredFlagTarget* cp = Flag(0.0f, 2, FlagType::Checkpoint, 0);
    Run(1);
    for (const auto* group : {&cp->checkpointGroup, &cp->checkpointStopGroup, &cp->checkpointReverseGroup})
        EXPECT_EQ((*group)->GetComponentInChildren<MeshFilter>(true)->sharedMesh()->colors32()[0],
                  (Color32{114, 224, 150, 255}));
}

TEST_F(FlagsTest, ACarCrossingItsFlagHitsItOnceAndPassesOthersBy) {
    Ground(-10.0f, 30.0f, 0.0f);
    RecordingVehicleEvent* event = nullptr;
    VehicleBaseBehaviourScript* car = CarWithEvent(2, &event);
    ColoredFlagTarget* foreign = Flag(-1.0f, 3);
    ColoredFlagTarget* mine = Flag(1.0f, 2);
    // It shares the car's target id, so only its type can explain why it is neither reported nor
    // hit.
    ColoredFlagTarget* stopFlag = Flag(3.0f, 2, FlagType::Stop);
    Run(2);
    Go(car);
    Run(300);
    // The flags stand at -1, 1 and 3. Without this check the untouched ones would prove nothing,
    // as the car might have stopped short of them.
    ASSERT_GT(ChassisX(car), 4.0f);
    EXPECT_EQ(event->hits, (std::vector<std::string>{"flag"}));
    EXPECT_TRUE(mine->hit);
    EXPECT_FALSE(mine->IsVisible());
    EXPECT_TRUE(car->targetReached);
    EXPECT_FALSE(foreign->hit);
    EXPECT_TRUE(foreign->IsVisible());
    EXPECT_FALSE(stopFlag->hit);
}

TEST_F(FlagsTest, CheckpointsAreReportedInTheOrderTheCarMeetsThemAndTheFlagWaitsForThem) {
    Ground(-10.0f, 30.0f, 0.0f);
    RecordingVehicleEvent* event = nullptr;
    VehicleBaseBehaviourScript* car = CarWithEvent(1, &event);
    // The flag at -2 is met while nextCheckpoint is 0, so it is refused. Ids 0 and 1 then follow
    // in the expected order and are both taken.
    event->checkpointsToTake = 2;
    ColoredFlagTarget* early = Flag(-2.0f, 1);  // the goal flag before the checkpoints
    ColoredFlagTarget* first = Flag(0.0f, 1, FlagType::Checkpoint, 0);
    first->checkpointStop = true;
    ColoredFlagTarget* second = Flag(2.0f, 1, FlagType::Checkpoint, 1);
    second->checkpointChangeSpeed = true;
    second->checkpointChangeSpeedAmount = 1.5f;
    Run(2);
    Go(car);
    Run(300);
    ASSERT_GT(ChassisX(car), 4.0f);
    EXPECT_EQ(event->hits, (std::vector<std::string>{"flag", "checkpoint 0 stop", "checkpoint 1 speed 1.500000"}));
    // Met too early: not taken and still up, yet failure zones no longer count the car.
    EXPECT_FALSE(early->hit);
    EXPECT_TRUE(early->IsVisible());
    EXPECT_TRUE(car->targetReached);
    EXPECT_TRUE(first->hit);
    EXPECT_TRUE(second->hit);
}

TEST_F(FlagsTest, AVehicleWithoutAnEventOrAFlagWithoutATargetIsIgnored) {
    Ground(-10.0f, 30.0f, 0.0f);
    VehicleBaseBehaviourScript* loose = Spawn("vehicleCar", -4.0f);
    ColoredFlagTarget* flag = Flag(0.0f, 0);
    // A trigger that carries no flag; the car drives through it as well, so the lookup has to cope
    // with finding nothing.
    GameObject* plain = GameObject::Create("sign");
    plain->transform()->SetPosition({1.0f, 0.5f, 0.0f});
    plain->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    Run(2);
    Go(loose);
    Run(300);
    ASSERT_GT(ChassisX(loose), 2.0f);
    EXPECT_FALSE(flag->hit);
    EXPECT_FALSE(loose->targetReached);
    // The flag is found on the object met, on its children, or on its ancestors.
    GameObject* child = GameObject::Create("part", flag->transform());
    // The child has no flag of its own, so this one is found by going up to its ancestor.
    EXPECT_EQ(VehicleColliderScript::FlagOf(child), flag);
    EXPECT_EQ(VehicleColliderScript::FlagOf(flag->gameObject()), flag);
    EXPECT_EQ(VehicleColliderScript::FlagOf(plain), nullptr);
}

// The car drives off a ledge at x = 2 into a failure zone in the pit below.
struct Pit {
    VehicleBaseBehaviourScript* car;
    LevelFailedColliderScript* zone;
};

class FailureZoneTest : public FlagsTest {
protected:
    // The road ends at x = 2, and the zone starts there with its top at y = -2, so the car can
    // touch it only by falling off the edge.
    Pit DriveIntoPit(float carX = -1.0f) {
        Ground(-10.0f, 2.0f, 0.0f);
        Pit pit{Spawn("vehicleCar", carX), Zone(2.0f, 8.0f, -4.0f, -2.0f)};
        Run(2);
        Go(pit.car);
        return pit;
    }
    // The executed field turns true when the zone fires. The limit of 600 frames is ten seconds at
    // normal speed.
    int UntilFired(LevelFailedColliderScript* zone) {
        return RunUntil([zone] { return zone->executed; }, 600);
    }
};

TEST_F(FailureZoneTest, FallingInGivesLevelFailedAfterOneSecondAndStopRecordingAfterTwo) {
    Pit pit = DriveIntoPit();
    const int fired = UntilFired(pit.zone);
    ASSERT_GE(fired, 0);
    EXPECT_TRUE(pit.zone->sequenceTriggerd);
    // 150 frames are 2.5 s, enough for the failure after 60 frames and the end of recording after
    // 120.
    Run(150);
    ASSERT_EQ(failedAt.size(), 1u);
    EXPECT_NEAR(failedAt[0] - fired, 60, 1);
    ASSERT_EQ(stoppedRecordingAt.size(), 1u);
    EXPECT_NEAR(stoppedRecordingAt[0] - fired, 120, 1);
    // The sequence flag drops once both messages are out, while executed stays set and keeps the
    // zone from firing again in the same run.
    EXPECT_FALSE(pit.zone->sequenceTriggerd);
    EXPECT_TRUE(pit.zone->executed);
}

TEST_F(FailureZoneTest, AtHalfSpeedTheWaitTakesTwiceTheFrames) {
    // Each 1/60 s frame now advances scaled time by 1/120 s, so the one-second wait takes 120
    // frames.
    Time::SetTimeScale(0.5f);
    Pit pit = DriveIntoPit();
    const int fired = UntilFired(pit.zone);
    ASSERT_GE(fired, 0);
    // Long enough for the failure at 120 frames but not for the end of recording, due at 240, so
    // only the failure is checked.
    Run(200);
    ASSERT_EQ(failedAt.size(), 1u);
    EXPECT_NEAR(failedAt[0] - fired, 120, 1);
    Time::SetTimeScale(1.0f);
}

TEST_F(FailureZoneTest, StoppingBeforeTheSecondGivesNoFailureAndAQuickRestartIsTimedAfresh) {
    Pit pit = DriveIntoPit();
    const int fired = UntilFired(pit.zone);
    ASSERT_GE(fired, 0);
    // Half of the one-second wait, so the failure is still pending when Stop arrives.
    Run(30);
    Messenger::Broadcast(StaticStrings::Stop);
    // The pending failure still stops the recording once, at once.
    EXPECT_EQ(stoppedRecordingAt, (std::vector<int>{frame}));
    EXPECT_FALSE(pit.zone->executed);

    // The next run falls in 0.2 s after the stop; the old sequence must not fail it early.
    Run(12);
    // Spawned at y = -1, just above the zone's top at -2, and made non-kinematic so that it falls
    // without having to drive.
    VehicleBaseBehaviourScript* second = Spawn("vehicleCar", 4.0f, -1.0f);
    second->SetKinematic(false);
    const int refired = UntilFired(pit.zone);
    ASSERT_GE(refired, 0);
    Run(100);
    // Had the old sequence lived on, it would have failed at fired + 60, only about 18 frames
    // after the restart, and the count or the time would be wrong.
    ASSERT_EQ(failedAt.size(), 1u);
    EXPECT_NEAR(failedAt[0] - refired, 60, 1);
}

TEST_F(FailureZoneTest, EachZoneFailsOnceAndOnlyForVehiclesShortOfTheirGoal) {
    struct Case {
        const char* what;
        int zones;
        bool disabled;
        bool reached;
        size_t failures;
    };
    const Case cases[] = {
        {"two vehicles, one zone", 1, false, false, 1},
        {"two vehicles, two zones", 2, false, false, 2},
        {"a disabled zone", 1, true, false, 0},
        {"vehicles that reached their goal", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs an empty world, or the zones and vehicles of the row before would add
        // failures. The layer names and vehicle factories are set up again after the reset.
        MainLoop::ResetEngine();
        BridgeLayers::EnsureNamed();
        PrefabFactories::RegisterVehicles();
        failedAt.clear();
        // The reset also drops the listener added in SetUp; if it were still there, each failure
        // would be counted twice.
        Messenger::AddListener(StaticStrings::LevelFailed, [this] { failedAt.push_back(frame); });
        std::vector<LevelFailedColliderScript*> zones{Zone(-3.0f, 3.0f, -4.0f, -2.0f)};
        if (c.zones == 2) zones.push_back(Zone(7.0f, 13.0f, -4.0f, -2.0f));
        if (c.disabled) zones[0]->SetEnabled(false);
        // With one zone both vehicles fall into it, at 0 and 0.5, and the second starts 1.5 higher
        // so that it arrives later and finds the zone already executed. With two zones they fall
        // at 0 and 10, one into each.
        for (float x : {0.0f, c.zones == 2 ? 10.0f : 0.5f}) {
            VehicleBaseBehaviourScript* v = Spawn("vehicleCar", x, x == 0.0f ? 0.0f : 1.5f);
            v->SetKinematic(false);
            v->targetReached = c.reached;
        }
        // Covers the fall and the one-second wait. The frame counter runs on from row to row, so
        // only the number of failures is compared.
        Run(200);
        EXPECT_EQ(failedAt.size(), c.failures);
    }
}

TEST_F(FailureZoneTest, ASolidZoneOfRockPlaysTheCrashAndATriggerDoesNot) {
    SoundSystem::Instance().Init(VZ_SOURCE_DIR "/data/sounds");
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        SoundSystem::Instance().StopAllSounds();
        // The second round is moved 10 units to the right, away from the zone and the vehicle that
        // the first round left behind.
        LevelFailedColliderScript* rock = Zone(-3.0f + (trigger ? 0.0f : 10.0f), 3.0f + (trigger ? 0.0f : 10.0f), -4.0f, -2.0f, trigger);
        rock->soundToPlay = LevelFailedColliderScript::PlaySound::Crash;
        Spawn("vehicleCar", trigger ? 0.0f : 10.0f)->SetKinematic(false);
        // The frame number is not needed here; the assertion below catches a zone that never
        // fired.
        RunUntil([rock] { return rock->executed; }, 300);
        ASSERT_TRUE(rock->executed);
        EXPECT_EQ(SoundSystem::Instance().IsPlaying(std::string(StaticStrings::VehicleCrash)), !trigger);
    }
    SoundSystem::Instance().Shutdown();
}

TEST_F(VehicleTest, TheBadgeTakesItsSchemeAndMarksOrderedCheckpoints) {
    GameObject* badge = GameObject::Create("badge");
    auto* image = badge->AddComponent<ui::Image>();
    GameObject* label = GameObject::Create("label", badge->transform());
    auto* text = label->AddComponent<ui::Text>();
    auto* number = badge->AddComponent<NumberItemFlag>();
    number->text = text;
    text->SetText("A1#");
    Steps(1);
    struct Case {
        bool sandbox, inverse;
        Color image, text;
    };
    // Sandbox mode overrides the inverse flag: the last two rows are equal, with a fully
    // transparent background. Outside it, inverse swaps the light and dark tones while the
    // background keeps its alpha of 0.4.
    const Case cases[] = {
        {false, false, {1, 1, 1, 0.4f}, {0.2f, 0.2f, 0.2f, 1}},
        {false, true, {0.2f, 0.2f, 0.2f, 0.4f}, {1, 1, 1, 1}},
        {true, false, {0.2f, 0.2f, 0.2f, 0}, {0.95f, 0.95f, 0.95f, 1}},
        {true, true, {0.2f, 0.2f, 0.2f, 0}, {0.95f, 0.95f, 0.95f, 1}},
    };
    for (const Case& c : cases) {
        number->SetSandboxMode(c.sandbox);
        number->SetColorScheme(c.inverse);
        EXPECT_EQ(image->color(), c.image) << c.sandbox << c.inverse;
        EXPECT_EQ(text->color(), c.text) << c.sandbox << c.inverse;
    }
    struct Mark {
        const char* before;
        bool value;
        const char* after;
    };
    // The results equal removing each '#' and then adding one at the end if the value is true:
    // "A#1#" becomes "A1" and then "A1#". Setting the mark twice therefore doesn't double it.
    for (Mark m : {Mark{"A1#", true, "A1#"}, Mark{"A#1#", true, "A1#"}, Mark{"#A1#", false, "A1"}, Mark{"B2", true, "B2#"}}) {
        text->SetText(m.before);
        number->SetForOrdererCheckpoints(m.value);
        EXPECT_EQ(number->GetText(), m.after) << m.before;
    }
    ColoredFlagTarget* flag = FlagTemplates::BuildTargetFlag(nullptr)->GetComponent<ColoredFlagTarget>();
    flag->numberIndicator = badge;
    // The flag reads the badge's label, which still holds the text of the last row above.
    EXPECT_EQ(flag->GetNumberIndicaitorString(), "B2#");
}

TEST_F(VehicleTest, TheTargetCircleGrowsPastItsSizeAndShrinksAway) {
    GameObject* go = GameObject::Create("circle");
    auto* r = go->AddComponent<MeshRenderer>();
    auto* circle = go->AddComponent<TargetCircleScript>();
    Steps(1);
    EXPECT_FALSE(r->enabled());
    EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(r->material()->renderQueue(), 999999);
    circle->GrowToScale(1.0f);
    EXPECT_TRUE(r->enabled());
    // 20 units a second over frames of 0.03 s: 0.6 a frame, so the second frame overshoots to 1.2.
    for (int i = 0; i < 4; ++i) MainLoop::Instance().Frame(0.03);
    // Growth halts on the overshoot: the third and fourth frames neither add another 0.6 nor pull
    // the scale back to 1.
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().z, 1.2f, 1e-4f);
    // The state stays Growing after the scale has stopped changing; Shrink is what returns it to
    // Default.
    EXPECT_EQ(circle->_state, TargetCircleScript::State::Growing);
    // No frame runs between this call and the checks, so the circle has to vanish within the call
    // itself.
    circle->Shrink();
    EXPECT_FALSE(r->enabled());
    EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(circle->_state, TargetCircleScript::State::Default);
}

TEST_F(VehicleTest, TheReplayRecorderMarksFailuresAndStopsRecording) {
    GIFRecoder* recorder = GIFRecoder::Instance();
    Steps(1);
    // Without a screen recorder (the desktop build) it does not listen.
    Messenger::Broadcast(StaticStrings::LevelFailed);
    EXPECT_EQ(recorder->replayState, GIFRecoder::ReplayState::Unknown);
    // Called directly, because the broadcast above did not reach the recorder.
    recorder->LevelFailed();
    EXPECT_TRUE(recorder->WasLastReplayFail());
    // Set by hand, so that StopRecording has something to clear.
    recorder->recording = true;
    recorder->StopRecording();
    EXPECT_FALSE(recorder->recording);
}

}  // namespace
}  // namespace vz::game::testing
