/*
 * Checks the table that turns a parameter type into a break force or spring value.
 * GetParameterFloat answers from it, god mode overrides every answer, and a separate list of
 * tunable entries sits beside it with values of its own. ChangeValue and SetDefaults alter and
 * restore the spring values, and a scene load brings a fresh table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ParameterManager.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using P = ParameterManager::ParameterType;
using MaterialTable = vz::testing::EngineTest;

TEST_F(MaterialTable, BreakingForcesAndSpringValues) {
    ParameterManager* table = ParameterManager::Instance();
    // Count and values outside the enumeration, such as -1 and 99, do not fail but fall back to
    // 100.
    const std::vector<std::pair<P, float>> cases = {
        {P::RoadBreakPoint, 900.0f},  // not the 1100 of its tunable entry
        {P::SegmentBreakPoint, 800.0f},
        {P::RopeBreakPoint, 1200.0f},
        {P::SegmentStrongBreakPoint, 2000.0f},
        {P::SpringDampingRatio, 3.0f},
        {P::SpringFrequency, 17.0f},
        {P::SuspensionSegmentBreakPoint, 1800.0f},
        {P::CableStrongBreakPoint, 2200.0f},
        {P::Count, 100.0f},
        {static_cast<P>(-1), 100.0f},
        {static_cast<P>(99), 100.0f},
    };
    EXPECT_FALSE(table->IsGodMode());
    for (const auto& [type, force] : cases)
        EXPECT_EQ(table->GetParameterFloat(type), force) << static_cast<int>(type);

    // God mode replaces every answer with the same huge number, including the spring values and
    // the fallback for invalid types.
    table->SetGodMode(true);
    for (const auto& [type, force] : cases) EXPECT_EQ(table->GetParameterFloat(type), 9999999.0f) << static_cast<int>(type);
}

TEST_F(MaterialTable, TunableListStartsWithItsDefaults) {
    const auto& list = ParameterManager::Instance()->parameters();
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0].value, 1100.0f);
    EXPECT_EQ(list[0].displayName, "Road BP");
    EXPECT_EQ(list[3].displayName, "Strong Segment");
    EXPECT_FLOAT_EQ(list[4].stepValue, 0.1f);
    EXPECT_EQ(list[5].stepValue, 1.0f);
    EXPECT_EQ(list[6].value, 0.0f);
    EXPECT_EQ(list[7].displayName, "");
}

TEST_F(MaterialTable, ChangeValueMovesOnlyTheSpringValuesItIsGiven) {
    ParameterManager* table = ParameterManager::Instance();
    table->ChangeValue(P::SpringFrequency, 2.5f);
    table->ChangeValue(P::RoadBreakPoint, 500.0f);
    // The amount is added, not assigned: 17 plus 2.5 gives 19.5. The 500 meant for the road is
    // ignored, so its force stays 900.
    EXPECT_EQ(table->GetParameterFloat(P::SpringFrequency), 19.5f);
    EXPECT_EQ(table->GetParameterFloat(P::RoadBreakPoint), 900.0f);

    LogCapture cap;
    // Invalid types at either end of the range log one warning each and must not add an entry to
    // the list.
    table->ChangeValue(P::Count, 1.0f);
    table->ChangeValue(static_cast<P>(-3), 1.0f);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(table->parameters().size(), 8u);

    table->SetDefaults();
    EXPECT_EQ(table->GetParameterFloat(P::SpringFrequency), 17.0f);
}

TEST_F(MaterialTable, ANewWorldSceneStartsWithGodModeOff) {
    SceneManager::RegisterScene("World", [](Scene&) {});
    SceneManager::LoadSceneNow("World", LoadSceneMode::Single);
    // Instance() is called afresh each time instead of keeping a pointer, because the load below
    // destroys this table and a new one takes its place.
    ParameterManager::Instance()->SetGodMode(true);
    ASSERT_TRUE(ParameterManager::Instance()->IsGodMode());

    SceneManager::LoadSceneNow("World", LoadSceneMode::Single);
    EXPECT_FALSE(ParameterManager::Instance()->IsGodMode());
    EXPECT_EQ(ParameterManager::Instance()->GetParameterFloat(P::SegmentBreakPoint), 800.0f);
}

}  // namespace
}  // namespace vz::game
