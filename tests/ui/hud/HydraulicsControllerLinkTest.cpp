/*
 * Checks that the controller tool changes brush, bridge contrast and panel together, and that the
 * select buttons act on the event chosen as target. SetUp builds the level, the bridge and then
 * the HUD; the tests press HUD buttons or call its methods and read the outcome from the world,
 * the shared bridge material and the event's own list of driven parts. Choosing a target and
 * leaving the mode are the two steps that decide whether a button press has an effect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/PrefabManager.h"
#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "levels/EventActivatePistons.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PistonBehaviourScript.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "world/BridgeEditingFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

// The HUD's hydraulics controller tool and panel over the real world controller: a level with one
// piston event, a bridge with two pistons and a drawbridge split anchor.
class HydraulicsControllerLinkTest : public BridgeEditing {
protected:
    // The tests start from an event that drives all three parts without a choice being made, so a
    // count of 3 means untouched or fully selected.
    void SetUp() override {
        BridgeEditing::SetUp();
        PrefabManager::Instance();
        GameObject* level = GameObject::Create("Level");
        level->SetTag("Level");
        GameObject* events = GameObject::Create("Events");
        events->SetTag("Events");
        events->transform()->SetParent(level->transform());
        event = GameObject::Create("PistonEvent");
        event->transform()->SetParent(events->transform());
        event->AddComponent<EventActivatePistons>()->order = 1;
        world()->currentLevelGroup = level;

        // Each piece is two anchor indices and a brush. Pieces 0 and 1 are the road halves that
        // meet at anchor 1, pieces 2 and 3 the pistons that meet at anchor 3. Driven and Piston
        // use these positions, so a change of order here has to be carried over to them.
        bridge = BuildBridge({{{{-3, 0}, true}, {{0, 0}}, {{3, 0}, true}, {{0, 2}}},
                              {{0, 1, Brush::BrushRoad}, {1, 2, Brush::BrushRoad}, {0, 3, Brush::BrushPiston},
                               {2, 3, Brush::BrushPiston}}});
        bridge.anchor(1)->shouldSplitForDrawBridge = true;
        hud = DesktopUIManagerBuilder::Build();
        Frames(1);
        hud->SetHydraulicToolEnabled(true);
    }

    // How many of the two pistons and the split anchor the event drives.
    int Driven() const {
        // Asks the level's events about each objectID and adds up the answers, giving 0 to 3. The
        // sum does not tell which part is missing when it is 1 or 2.
        const NodeEventManager* events = world()->CurrentLevelEvents();
        int n = 0;
        for (int32_t id : {bridge.piece(2)->objectID, bridge.piece(3)->objectID, bridge.anchor(1)->objectID})
            n += events->DoesEventObjectActivateSegmentId(event, id) ? 1 : 0;
        return n;
    }
    // Reads the one material held by the PrefabManager: 1 is the normal look, 0 the faded one.
    static float BridgeContrast() { return PrefabManager::Instance()->defaultColorMaterialBridge->GetFloat("_Contrast"); }
    static void ClickOn(const Handle<GameObject>& button) { button->GetComponent<ui::Button>()->Click(); }
    // An empty handle counts as inactive, so a check for false also passes when the object does
    // not exist.
    static bool Active(const Handle<GameObject>& h) { return h && h->activeSelf(); }
    NodeEditorCanvas* PanelCanvas() const {
        return hud->GetHydraulicsControllerNodeEditor()->GetComponentInChildren<NodeEditorCanvas>(true);
    }
    // The cast is unchecked and holds because piece 2 is built with BrushPiston.
    PistonBehaviourScript* Piston() const { return static_cast<PistonBehaviourScript*>(bridge.piece(2)); }

    GameObject* event = nullptr;
    Bridge bridge;
    DesktopUIManager* hud = nullptr;
};

TEST_F(HydraulicsControllerLinkTest, TheToolPutsTheWorldIntoControllerModeAndItsButtonsEditTheChosenEvent) {
    // Gives the tool a known brush to remember; the second press further down must bring back this
    // one.
    hud->SelectPiston();
    ClickOn(hud->toolHydraulicsController);
    EXPECT_EQ(world()->brushType, Brush::BrushHydraulicController);
    EXPECT_EQ(world()->prevBrushType, Brush::BrushPiston);
    EXPECT_FLOAT_EQ(BridgeContrast(), 0.0f) << "the bridge fades behind its pistons";
    ASSERT_NE(PanelCanvas(), nullptr);
    EXPECT_TRUE(PanelCanvas()->hydraulicControllerMode);
    EXPECT_FALSE(Active(hud->hydraulicsControllerOperationsPanel));

    // No event chosen yet: the buttons change nothing.
    hud->HydraulicControllerSelectAll(false);
    // The count stood at its full 3, so a deselection that got through would show as a lower
    // number.
    EXPECT_EQ(Driven(), 3);

    // Picking the event in the panel's graph shows the operations panel.
    world()->SetHydraulicsControllerTarget(event);
    EXPECT_TRUE(Active(hud->hydraulicsControllerOperationsPanel));
    ASSERT_TRUE(Piston()->filterLine);
    EXPECT_TRUE(Piston()->filterLine->activeSelf());
    ClickOn(hud->hydraulicsControllerSelectNone);
    EXPECT_EQ(Driven(), 0);
    ClickOn(hud->hydraulicsControllerSelectAll);
    EXPECT_EQ(Driven(), 3);
    // Leaves the count at 0. At 3 the last check could not tell a kept choice from a fresh
    // selection.
    ClickOn(hud->hydraulicsControllerSelectNone);

    // The tool's second press returns to the material and the bridge's look; the choice is kept.
    ClickOn(hud->toolHydraulicsController);
    EXPECT_FALSE(Active(hud->hydraulicsController));
    EXPECT_EQ(world()->brushType, Brush::BrushPiston);
    EXPECT_FLOAT_EQ(BridgeContrast(), 1.0f);
    // Leaving the mode forgets which event was the target, but not what that event drives.
    EXPECT_FALSE(world()->hydraulicsControllerEventTarget);
    EXPECT_FALSE(Piston()->filterLine->activeSelf());
    EXPECT_EQ(Driven(), 0);
}

TEST_F(HydraulicsControllerLinkTest, ChoosingAMaterialClosesThePanelAndLeavesControllerMode) {
    ClickOn(hud->toolHydraulicsController);
    world()->SetHydraulicsControllerTarget(event);
    // The mode is left here by picking another material instead of pressing the tool again, and
    // the same cleanup has to follow.
    hud->SelectRoad();
    EXPECT_FALSE(Active(hud->hydraulicsController));
    EXPECT_FALSE(Active(hud->hydraulicsControllerOperationsPanel));
    EXPECT_EQ(world()->brushType, Brush::BrushRoad);
    EXPECT_FLOAT_EQ(BridgeContrast(), 1.0f);
    EXPECT_FALSE(world()->hydraulicsControllerEventTarget);
    // With the panel shut the buttons reach no event.
    hud->HydraulicControllerSelectAll(false);
    EXPECT_EQ(Driven(), 3);
}

}  // namespace
}  // namespace vz::game::testing
