/*
 * Checks the exclusion list of HydraulicsController, where a pair of event group and segment id
 * means that the group does not drive that segment, and an absent pair means that it does. Edits
 * and queries come in through an event object, whose group is read from its component, or directly
 * with a group number. The later tests follow the list out to compact JSON, into the "hc" member
 * of a bridge save, and back through ControllerTextFromBridgeSave and LoadFromJSONString. Damaged
 * input has to end as an empty list plus a warning.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "pieces/HydraulicPhaseEvent.h"
#include "pieces/HydraulicsController.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {
namespace {

using Pair = HydraulicsController::Pair;
using Exclusions = vz::testing::EngineTest;

// The group is a plain field, so a test can move a live event to another group between two calls.
class PhaseEvent : public Component, public HydraulicPhaseEvent {
public:
    int32_t order = 0;
    int32_t PhaseEventGroup() const override { return order; }
};

GameObject* MakeEvent(int32_t order) {
    GameObject* go = GameObject::Create("Phase");
    go->AddComponent<PhaseEvent>()->order = order;
    return go;
}

// A bridge save text as the writer makes it: records first, then the raw "hc" member.
std::string SaveWith(const std::string& hcValue) {
    // The value goes in verbatim, without quoting or escaping, so a caller can pass a damaged
    // member as easily as a good one. It stands last, so trimming the end of the save cuts into
    // it.
    return R"({"DisplayName":"Draw","Objects":[{"type":0,"id":1,"x":-2,"y":0,"isKinematic":true},)"
           R"({"type":0,"id":2,"x":2,"y":0,"isKinematic":true},{"type":4,"id":3,"anchorAID":1,"anchorBID":2,"rate":0.5}],)"
           R"("hc":)" + hcValue + "}";
}

TEST_F(Exclusions, NewControllerDrivesEverythingAndNeedsNoSaving) {
    HydraulicsController c;
    GameObject* event = MakeEvent(2);
    for (int32_t id : {-1, 0, 17, 2147483647}) EXPECT_TRUE(c.DoesEventObjectActivateSegmentId(event, id)) << id;
    // Saving depends on there being pairs, yet the text is still a full object with an empty
    // array.
    EXPECT_FALSE(c.DoesNeedSaving());
    EXPECT_EQ(c.GetJSONSerializedString(), R"({"pairs":[]})");
}

TEST_F(Exclusions, PairsAreKeyedByTheGroupTheEventHasAtEachCall) {
    HydraulicsController c;
    GameObject* event = MakeEvent(2);
    c.AddExcludedSegmentIdForEventObject(17, event);
    EXPECT_FALSE(c.DoesEventObjectActivateSegmentId(event, 17));
    EXPECT_TRUE(c.DoesEventObjectActivateSegmentId(event, 31));
    EXPECT_TRUE(c.DoesEventObjectActivateSegmentId(MakeEvent(3), 17));

    // The same event moved to another group takes that group's (empty) set.
    event->GetComponent<PhaseEvent>()->order = 3;
    // The stored pair is {2, 17}. With order 3 the lookup is for {3, 17}, which is not in the
    // list; going back to 2 finds the old pair again.
    EXPECT_TRUE(c.DoesEventObjectActivateSegmentId(event, 17));
    event->GetComponent<PhaseEvent>()->order = 2;
    EXPECT_FALSE(c.DoesEventObjectActivateSegmentId(event, 17));
    EXPECT_TRUE(c.DoesNeedSaving());
}

TEST_F(Exclusions, AddingTwiceThenRemovingOnceDrivesAgain) {
    HydraulicsController c;
    GameObject* event = MakeEvent(2);
    c.AddExcludedSegmentIdForEventObject(17, event);
    c.AddExcludedSegmentIdForEventObject(17, event);
    // The second add must find the existing pair. A list of two would leave 17 excluded after the
    // single removal below.
    EXPECT_EQ(c.pairs.size(), 1u);
    c.RemoveExcludedSegmentIdForEventObject(17, event);
    EXPECT_TRUE(c.DoesEventObjectActivateSegmentId(event, 17));
    c.RemoveExcludedSegmentIdForEventObject(17, event);  // nothing left to remove
    EXPECT_TRUE(c.pairs.empty());
}

TEST_F(Exclusions, AnObjectWithoutAPhaseEventDrivesEverythingAndTakesNoEdits) {
    HydraulicsController c;
    // The arguments are segment first, then group, while a Pair is {group, segment}. With {0, 17}
    // in the list, an object without a phase event that was wrongly read as group 0 would be
    // noticed.
    c.AddExcludedSegmentIdForGroup(17, 0);
    GameObject* plain = GameObject::Create("NotAnEvent");
    // The casts give both elements one type, which the braced list needs for deduction.
    for (const GameObject* go : {static_cast<const GameObject*>(plain), static_cast<const GameObject*>(nullptr)}) {
        EXPECT_TRUE(c.DoesEventObjectActivateSegmentId(go, 17));
        c.AddExcludedSegmentIdForEventObject(5, go);
        c.RemoveExcludedSegmentIdForEventObject(17, go);
    }
    EXPECT_EQ(c.pairs, (std::vector<Pair>{{0, 17}}));
}

TEST_F(Exclusions, RemovalTakesTheLastOfLoadedDuplicates) {
    HydraulicsController c = HydraulicsController::LoadFromJSONString(
        R"({"pairs":[{"eventGroup":2,"segmentId":17},{"eventGroup":3,"segmentId":5},{"eventGroup":2,"segmentId":17}]})");
    ASSERT_EQ(c.pairs.size(), 3u);
    // Loading keeps duplicates that the add calls would refuse. Removal erases one match, the
    // last: index 2 goes and {2, 17}, {3, 5} stay, whereas erasing the first would leave {3, 5},
    // {2, 17}. The remaining copy still excludes 17.
    c.RemoveExcludedSegmentIdForGroup(17, 2);
    EXPECT_EQ(c.pairs, (std::vector<Pair>{{2, 17}, {3, 5}}));
    EXPECT_FALSE(c.DoesGroupActivateSegmentId(2, 17));
    c.Reset();
    EXPECT_FALSE(c.DoesNeedSaving());
}

TEST_F(Exclusions, TextIsCompactWithMembersInDeclarationOrder) {
    HydraulicsController c;
    c.AddExcludedSegmentIdForGroup(17, 2);
    c.AddExcludedSegmentIdForGroup(31, 2);
    c.AddExcludedSegmentIdForGroup(-4, -1);
    EXPECT_EQ(c.GetJSONSerializedString(),
              R"({"pairs":[{"eventGroup":2,"segmentId":17},{"eventGroup":2,"segmentId":31},{"eventGroup":-1,"segmentId":-4}]})");
    // Wrapping only puts [" before the text and "] after it. The inner quotes stay unescaped, so
    // the result is not valid JSON.
    EXPECT_EQ(HydraulicsController::WrapForBridgeSave(c.GetJSONSerializedString()),
              R"(["{"pairs":[{"eventGroup":2,"segmentId":17},{"eventGroup":2,"segmentId":31},{"eventGroup":-1,"segmentId":-4}]}"])");
}

TEST_F(Exclusions, ReadingIgnoresUnknownMembersAndDefaultsMissingOnes) {
    struct Case {
        const char* text;
        std::vector<Pair> pairs;
    };
    // A missing eventGroup or segmentId reads as 0, so {"segmentId":9} becomes {0, 9}. Member
    // order does not matter, and a null or absent "pairs" gives an empty list.
    const Case cases[] = {
        {R"({"pairs":[{"eventGroup":2,"segmentId":17}]})", {{2, 17}}},
        {R"({"version":3,"pairs":[{"segmentId":9,"eventGroup":4,"note":"x"}]})", {{4, 9}}},
        {R"({"pairs":[{"segmentId":9}]})", {{0, 9}}},
        {R"({"other":[{"eventGroup":1,"segmentId":1}]})", {}},
        {R"({"pairs":null})", {}},
        {R"( {"pairs":[]} )", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HydraulicsController::LoadFromJSONString(c.text).pairs, c.pairs) << c.text;
}

TEST_F(Exclusions, SaveRoundTripThroughTheLenientReader) {
    HydraulicsController written;
    written.AddExcludedSegmentIdForGroup(17, 2);
    written.AddExcludedSegmentIdForGroup(3, 0);
    written.AddExcludedSegmentIdForGroup(31, 2);
    const std::string save = SaveWith(HydraulicsController::WrapForBridgeSave(written.GetJSONSerializedString()));

    // The embedded text is not escaped, so a strict reader refuses the whole save.
    EXPECT_TRUE(nlohmann::json::parse(save, nullptr, false).is_discarded());

    const std::string text = HydraulicsController::ControllerTextFromBridgeSave(save);
    EXPECT_EQ(text, written.GetJSONSerializedString());
    EXPECT_EQ(HydraulicsController::LoadFromJSONString(text).pairs, written.pairs);

    // The member does not disturb the records read from the same text.
    auto records = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(save);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].objectType, 4);
    // 0.5 has an exact float value, so plain equality holds here.
    EXPECT_EQ(records[2].rate, 0.5f);
}

TEST_F(Exclusions, SaveWithoutTheMemberGivesTheEmptyText) {
    EXPECT_EQ(HydraulicsController::ControllerTextFromBridgeSave(R"({"DisplayName":"x","Objects":[]})"), "");
    EXPECT_EQ(HydraulicsController::ControllerTextFromBridgeSave(""), "");
}

TEST_F(Exclusions, CorruptedMemberLoadsAsNoExclusions) {
    // The first values break the inner text: cut short, a number of the wrong type, an id above
    // the int32 limit of 2147483647, or a wrong shape. The later ones break the wrapper itself,
    // such as an empty array, a bare number or two strings.
    const char* values[] = {
        R"(["{"pairs":[{"eventGroup":2,"segm"])",
        R"(["{"pairs":[{"eventGroup":"2","segmentId":17}]}"])",
        R"(["{"pairs":[{"eventGroup":2.5,"segmentId":17}]}"])",
        R"(["{"pairs":[{"eventGroup":2,"segmentId":99999999999}]}"])",
        R"(["{"pairs":[7]}"])",
        R"(["{"pairs":{"eventGroup":2}}"])",
        R"(["[1,2]"])",
        R"([""])",
        R"([])",
        R"("{pairs}")",
        R"(12)",
        R"(["a","b"])",
        R"([{"pairs":[]}])",
    };
    for (const char* value : values) {
        // A new capture for each value keeps one value's warning from satisfying the check for the
        // next. It spans both calls, so either the unwrapping or the parsing may be the one that
        // warns.
        vz::LogCapture cap;
        const std::string text = HydraulicsController::ControllerTextFromBridgeSave(SaveWith(value));
        HydraulicsController c = HydraulicsController::LoadFromJSONString(text);
        EXPECT_TRUE(c.pairs.empty()) << value;
        EXPECT_GT(cap.Count(vz::LogLevel::Warning), 0u) << value;
    }
    // A save cut off inside the member.
    const std::string cut = SaveWith(R"(["{"pairs":[{"eventGroup":2,"segmentId":17}]}"])");
    // Dropping 12 characters removes Id":17}]}"]} and leaves the save ending in "segment, so both
    // the inner text and the wrapper are unclosed.
    EXPECT_TRUE(HydraulicsController::LoadFromJSONString(
                    HydraulicsController::ControllerTextFromBridgeSave(cut.substr(0, cut.size() - 12)))
                    .pairs.empty());
}

TEST_F(Exclusions, UnwrappingChecksTheLengthFirst) {
    struct Case {
        const char* printed;
        const char* text;
    };
    // Two characters come off each end, so at least four are needed. The three of ["" give the
    // empty text, the four of [""] leave nothing between them, and the five of ["x"] leave x.
    const Case cases[] = {{"", ""}, {"[", ""}, {"[\"\"", ""}, {"[\"\"]", ""}, {"[\"x\"]", "x"}, {"[\"{}\"]", "{}"}};
    for (const Case& c : cases) EXPECT_EQ(HydraulicsController::UnwrapFromBridgeSave(c.printed), c.text) << c.printed;
}

}  // namespace
}  // namespace vz::game::testing
