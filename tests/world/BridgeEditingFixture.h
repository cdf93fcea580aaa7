/*
 * Sets up a world for the bridge editing tests and records what the editing rules tell the player.
 * SetUp hands the world a fresh recorder and fresh level parameters; a test then changes those
 * parameters, edits through the short helpers and compares the recorded lists. Money, counts and
 * boxes are kept as histories, so back() is the latest entry and a test clears a list before it
 * looks for new ones.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "levels/LevelParametersScript.h"
#include "pieces/BridgeBuilder.h"
#include "pieces/PistonAndSuspensionTemplates.h"
#include "ui/ScriptLocalization.h"
#include "world/BridgeFeedback.h"
#include "world/UndoQueueBehaviourScript.h"

namespace vz::game::testing {

// Records what the editing rules tell the player; the tutorial and the tracer answer as set.
class RecordingFeedback : public BridgeFeedback {
public:
    void UpdateBudgetSpent(int32_t spent) override { spentLine.push_back(spent); }
    void SetBudget(int32_t budget) override { budgetLine.push_back(budget); }
    void ShowResourceLimit(BrushType brush, int32_t used, int32_t budgeted) override {
        badges.push_back({brush, used, budgeted});
    }
    // Hiding leaves no trace, so badges holds what was shown since the last clear, not what is
    // still on screen.
    void HideResourceLimit(BrushType /*brush*/) override {}
    void DisplayNoMoreMoney() override { boxes.push_back("Out of money!"); }
    // Shares one list with the money box and the free-text boxes, so their relative order can be
    // checked too.
    void DisplayNoMorePieces(const std::string& material) override { boxes.push_back("CantCreateAnymoreX: " + material); }
    // Only the text is kept; the auto-hide flag and the delay are dropped.
    void DisplayErrorBoxWithText(const std::string& text, bool /*autoHide*/, float /*delay*/) override {
        boxes.push_back(text);
    }
    void ShowLimitedResourceUsedPanelString(const std::string& text) override { notices.push_back(text); }
    // Overwrites the pair: only the latest button state can be read.
    void UpdateUndoRedoState(bool canUndo, bool canRedo) override { undoButtons = {canUndo, canRedo}; }
    void PlayErrorSound() override { ++errorSounds; }
    void ResetToRoad() override { ++roadResets; }
    bool TutorialActive() const override { return tutorialActive; }

    struct Badge {
        BrushType brush;
        int32_t used;
        int32_t budgeted;
    };
    std::vector<int32_t> spentLine;
    std::vector<int32_t> budgetLine;
    std::vector<Badge> badges;
    std::vector<std::string> boxes;
    std::vector<std::string> notices;
    std::pair<bool, bool> undoButtons{false, false};
    int errorSounds = 0;
    int roadResets = 0;
    bool tutorialActive = false;
};

// A world with every piece template, a recording feedback and level parameters that limit nothing
// and give no budget, unless a test sets them.
class BridgeEditing : public PiecesTest {
protected:
    using Brush = WorldBehaviourScript::BrushType;

    void SetUp() override {
        PiecesTest::SetUp();
        PistonAndSuspensionTemplates::RegisterAll();
        // Every term reads as itself, so the texts the player sees can be compared.
        ScriptLocalization::SetTermSource([](std::string_view term) { return std::optional<std::string>(term); });
        // A new recorder on each call, so tests that run SetUp again for every table row start
        // from empty lists and zero counters.
        feedback = std::make_shared<RecordingFeedback>();
        world()->SetFeedback(feedback);
        params = GameObject::Create("Level")->AddComponent<LevelParametersScript>();
        // The budget tests show that 99 counts as unlimited.
        for (int32_t* count : {&params->numRoads, &params->numSegments, &params->numSegmentsStrong, &params->numPistons,
                               &params->numRopes, &params->numCablesStrong})
            *count = 99;
        params->budgetAvailable = 0;
        world()->levelParameters = params;
        world()->creatorModeActive = false;
    }

    void TearDown() override {
        // The source was set through a static call, so it is put back here rather than left for
        // the next test.
        ScriptLocalization::SetTermSource({});
        PiecesTest::TearDown();
    }

    GameObject* Anchor(Vector2 at, bool fixed = false) { return world()->CreateAnchorAtPosition(at, fixed); }
    // Returns null when the pair may not take this brush.
    GameObject* Connect(GameObject* a, GameObject* b, Brush brush) { return world()->ConnectAnchors(a, b, brush); }
    UndoQueueBehaviourScript* Undo() { return world()->UndoQueue(); }
    static Vector2 At(GameObject* go) { return BaseGamePiece::PlanePosition(go); }

    std::shared_ptr<RecordingFeedback> feedback;
    // Points at the component on the "Level" object; SetUp replaces it after an engine reset.
    LevelParametersScript* params = nullptr;
};

}  // namespace vz::game::testing
