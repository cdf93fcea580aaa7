/*
 * Follows the stress value from the world's LateUpdate to the text of the HUD's gauge. LateUpdate
 * is called by hand with highestStress set before each call, so each call stands for one frame's
 * end with a known input.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/LiveStressIndicator.h"
#include "ui/hud/UIManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using WorldStressGaugeTest = vz::testing::EngineTest;

TEST_F(WorldStressGaugeTest, ARunHandsTheFiveFrameMeanToTheGaugeAndBuildingLeavesItAlone) {
    auto* world = GameObject::Create("WorldController")->AddComponent<WorldBehaviourScript>();
    DesktopUIManager* hud = DesktopUIManagerBuilder::Build();
    Frames(1);
    ui::Text* text = hud->liveStressIndicator->text->GetComponent<ui::Text>();
    ASSERT_NE(UIManager::Instance()->instance.get(), nullptr);

    // The frame's end alone, so no physics step clears the reported stress in between.
    hud->SetHighestStress(0.0f);
    world->highestStress = 0.9f;
    world->LateUpdate();
    EXPECT_EQ(text->text(), "0.0%") << "no run, nothing handed over";

    world->simulating = true;
    // The mean needs an empty history: with only 0.5 and 0.0 in it the gauge shows (0.5 + 0.0) / 2
    // = 25%. Dividing by a full five frames would give 10%.
    world->liveStressValues.clear();
    world->highestStress = 0.5f;
    world->LateUpdate();
    EXPECT_EQ(text->text(), "50.0%");
    world->highestStress = 0.0f;
    world->LateUpdate();
    EXPECT_EQ(text->text(), "25.0%") << "the mean of the frames so far";
    world->simulating = false;
}

}  // namespace
}  // namespace vz::game
