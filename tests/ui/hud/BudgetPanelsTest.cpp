/*
 * Checks the HUD's money, resource, unlock and submission panels by driving `hud` and then reading
 * back label texts, colours, active flags and scales. Input arrives by three routes: direct calls
 * on `hud`, calls through UnlockPanels::Current(), and Messenger broadcasts, and all three must
 * end in the same widgets. Labels are compared with ScriptLocalization lookups where the text is
 * translated, so those checks do not depend on the wording. Removed objects are counted after a
 * frame has run.
 */
#include <gtest/gtest.h>

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/scene/Application.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/Toggle.h"
#include "progress/UnlockPanels.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/HudFixture.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

class BudgetPanelsTest : public HudTest {
protected:
    // Headless mode is set before the sound system starts. The real sound folder is loaded because
    // a test below counts playing instances of a named sound.
    static void SetUpTestSuite() {
        Application::SetHeadless(true);
        SoundSystem::Instance().Init(VZ_SOURCE_DIR "/data/sounds");
    }
    // Returns an empty string when there is no Text below the object, so a missing label shows up
    // as a failed comparison and not as a null access.
    static std::string TextOf(const Handle<GameObject>& h) {
        const ui::Text* t = h->GetComponentInChildren<ui::Text>(true);
        return t ? t->text() : std::string();
    }
    // The count comes from a shared singleton and may include sounds started earlier, so tests
    // compare differences and not absolute values.
    static int ErrorSounds() { return SoundSystem::Instance().PlayingCount("ui_error"); }
    OutlineButton* Outline(const Handle<GameObject>& h) const { return h->GetComponent<OutlineButton>(); }
};

TEST_F(BudgetPanelsTest, BudgetAndSpentLabelsTurnRedOnlyAboveALimitedBudget) {
    struct Case {
        int budget;
        int spent;
        std::string budgetText;
        std::string spentText;
        bool red;
    };
    // Spending exactly the budget is still fine: 12500 of 12500 stays normal and 12501 turns red.
    // Both 0 and -1 mean unlimited, so 999999 against 0 is not over budget. A negative balance
    // prints without its sign, -1200 becoming "$ 1,200".
    const Case cases[] = {
        {12500, 12500, ": $12,500", "$ 12,500", false},
        {12500, 12501, ": $12,500", "$ 12,501", true},
        {0, 999999, ": " + ScriptLocalization::Get("Unlimited"), "$ 999,999", false},
        {-1, 50, ": " + ScriptLocalization::Get("Unlimited"), "$ 50", false},
        {3000, -1200, ": $3,000", "$ 1,200", false},
    };
    // The rows share one HUD, so the red state left by the second row must be cleared again by the
    // third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spentText);
        hud->SetBudget(c.budget);
        hud->UpdateBudgetSpent(c.spent);
        EXPECT_EQ(TextOf(hud->budgetLabel), ScriptLocalization::Get("Budget") + c.budgetText);
        EXPECT_EQ(TextOf(hud->balanceLabel), c.spentText);
        const Color colour = hud->balanceLabel->GetComponentInChildren<ui::Text>(true)->color();
        // Comparing the equality with the flag checks both directions: red where expected, and
        // some other colour elsewhere.
        EXPECT_EQ(colour == hud->redTextColor, c.red);
        EXPECT_EQ(Active(hud->overBudgetPanel), c.red);
    }
    hud->SetBudgetVisble(false);
    EXPECT_FALSE(Active(hud->balanceLabel));
}

TEST_F(BudgetPanelsTest, BadgesShowPiecesLeftOnTheirToolButtonsOnly) {
    // The arguments are pieces used and the limit, and the badge shows the difference. 5 of 5
    // gives a visible "0", 2 of 7 gives "5", while a limit of 0 hides the badge although 2 are
    // used.
    hud->ShowResourceLimit(Brush::BrushSegment, 5, 5);
    EXPECT_TRUE(Outline(hud->buildIron)->amountBadge->activeSelf());
    EXPECT_EQ(TextOf(Outline(hud->buildIron)->amountBadge), "0");
    hud->ShowResourceLimit(Brush::BrushRope, 2, 7);
    EXPECT_EQ(TextOf(Outline(hud->buildCable)->amountBadge), "5");
    hud->ShowResourceLimit(Brush::BrushRope, 2, 0);
    EXPECT_FALSE(Outline(hud->buildCable)->amountBadge->activeSelf());
    // Brushes without a button get nothing and break nothing.
    hud->ShowResourceLimit(Brush::BrushDelete, 1, 3);
    hud->ShowResourceLimit(Brush::BrushSuspension, 1, 3);
    // The segment badge is still showing its "0" from the first call, so hiding it is a real
    // change.
    hud->HideResourceLimit(Brush::BrushSegment);
    EXPECT_FALSE(Outline(hud->buildIron)->amountBadge->activeSelf());
}

TEST_F(BudgetPanelsTest, RunningOutOfAMaterialBeepsTwiceOutOfMoneyOnce) {
    const int before = ErrorSounds();
    hud->DisplayNoMorePieces("Steel");
    EXPECT_EQ(ErrorSounds() - before, 2);
    EXPECT_NE(TextOf(hud->infoPanel).find(ScriptLocalization::Get("CantCreateAnymoreX") + ": Steel"), std::string::npos);
    hud->DismissErrorBox();
    // A second baseline leaves out the two beeps already counted, so the next difference belongs
    // to the money message alone.
    const int middle = ErrorSounds();
    hud->DisplayNoMoreMoney();
    EXPECT_EQ(ErrorSounds() - middle, 1);
    EXPECT_NE(TextOf(hud->infoPanel).find(ScriptLocalization::Get("Out of money!")), std::string::npos);
}

TEST_F(BudgetPanelsTest, ASecondVehiclePanelReplacesItsPreviewAndClosingLeavesNone) {
    // The template has one body on the root and one on a child, so the kinematic check further
    // down covers both levels.
    TemplateRegistry::Register("TestPreviewCar", [](Transform* parent) {
        GameObject* car = GameObject::Create("TestPreviewCar", parent);
        GameObject::Create("Wheel", car->transform())->AddComponent<Rigidbody2D>();
        car->AddComponent<Rigidbody2D>();
        return car;
    });
    hud->ShowNewVehiclePanel("Car", Prefab{"TestPreviewCar"}, "Drives.");
    // Shown again without closing first: the container must end with one child, not two.
    hud->ShowNewVehiclePanel("Car", Prefab{"TestPreviewCar"}, "Drives.");
    Frames(1);
    Transform* container = hud->newVehicleContainer->transform();
    ASSERT_EQ(container->childCount(), 1);
    GameObject* preview = hud->newVehicleInstance.get();
    ASSERT_NE(preview, nullptr);
    // A body that stayed dynamic would be moved by physics inside the panel.
    for (Rigidbody2D* body : preview->GetComponentsInChildren<Rigidbody2D>(true)) EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(preview->layer(), LayerMask::NameToLayer("UI"));
    EXPECT_EQ(preview->transform()->localScale().x, 32.0f);
    EXPECT_EQ(TextOf(hud->newVehicleName), "Car");
    hud->CloseNewVehiclePanel();
    Frames(1);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_FALSE(Active(hud->newVehiclePanel));
}

TEST_F(BudgetPanelsTest, UnlockComponentsReachTheHudsPanels) {
    // Goes through the registered panels without naming `hud`, which proves that the HUD installed
    // itself there.
    UnlockPanels::Current().ShowNewMaterialPanel("Steel", nullptr, "Strong.", "Strength 3", "Length 4", "$450");
    EXPECT_TRUE(Active(hud->newMaterialPanel));
    EXPECT_EQ(TextOf(hud->newMaterialCost), "$450");
    EXPECT_EQ(TextOf(hud->newMaterialLength), "Length 4");
    // Without an icon the panel draws none (a blank white square before); with one, it does.
    const ui::Image* icon = hud->newMaterialIcon->GetComponent<ui::Image>();
    EXPECT_FALSE(icon->enabled());
    hud->ShowNewMaterialPanel("Rope", std::make_shared<ui::UiSprite>(), "Hangs.", "", "", "$0");
    EXPECT_TRUE(icon->enabled());
    UnlockPanels::Current().UnlockShowStress();
    EXPECT_TRUE(Active(hud->explainStressPanel));
    EXPECT_TRUE(Active(hud->optionWeight));
    UnlockPanels::Current().UnlockToggleGrid();
    EXPECT_TRUE(hud::IsInteractable(hud->optionGrid));
    UnlockPanels::Current().ToggleJumpLevelPanel();
    EXPECT_TRUE(Active(hud->jumpLevelPanel));
}

TEST_F(BudgetPanelsTest, SubmissionOutcomesUploadBarAndPiecesRemovedChoice) {
    hud->ShowWorkshopSubmissionPanel();
    // The result of a submission arrives as a broadcast. Failure swaps the submission panel for
    // the state panel, and success later rewrites the text of that same state panel.
    Messenger::Broadcast(StaticStrings::SteamWorkshopSubmissionFail);
    EXPECT_FALSE(Active(hud->workshopSubmissionPanel));
    EXPECT_TRUE(Active(hud->workshopSubmissionStatePanel));
    EXPECT_EQ(TextOf(hud->workshopSubmissionStatePanel), ScriptLocalization::Get("WorkshopSubmissionError"));
    Messenger::Broadcast(StaticStrings::SteamWorkshopSubmissionSuccess);
    EXPECT_EQ(TextOf(hud->workshopSubmissionStatePanel), ScriptLocalization::Get("WorkshopSubmissionOk"));

    hud->ShowUploadingBox();
    EXPECT_EQ(hud->uploadingBoxProgress->transform()->localScale().x, 0.0f);
    // The broadcast fraction becomes the bar's x scale directly, so 0.4 gives a scale of 0.4.
    Messenger::Broadcast(StaticStrings::GIFUploadPercentage, 0.4f);
    EXPECT_FLOAT_EQ(hud->uploadingBoxProgress->transform()->localScale().x, 0.4f);
    hud->HideUploadingBox();
    EXPECT_FALSE(Active(hud->uploadingBox));

    // The choice is stored by the time the panel has closed. The second pass must overwrite the 1
    // left by the first with 0, and the default of -1 tells a missing entry from a stored 0.
    for (bool suppress : {true, false}) {
        hud->TogglePiecesRemovedPanel(true);
        hud->piecesRemovedToggle->GetComponentInChildren<ui::Toggle>(true)->SetIsOn(suppress);
        hud->TogglePiecesRemovedPanel(false);
        EXPECT_EQ(PlayerPrefs::GetInt("Settings_SuppressPiecesRemovedNotification", -1), suppress ? 1 : 0);
    }
}

}  // namespace
}  // namespace vz::game::testing
