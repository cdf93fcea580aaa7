/*
 * Covers the commands that write the current bridge to a slot or bring one back, and the
 * conditions under which they refuse. The fixture points the data root at a temporary directory
 * and makes a catalogue level current, because slot paths are derived from that level. Tests then
 * draw a bridge, call a command and compare files or world state. Entering another level changes
 * only the naming and the rules, so the same bridge can be tried under several levels. What a load
 * does to the modifiers is settled a frame later, which is why those checks run a frame first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BridgeEditingFixture.h"
#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Application.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelManager.h"
#include "progress/UserProgressManager.h"
#include "support/TempDir.h"

namespace vz::game::testing {
namespace {

using Record = WorldBehaviourScript::ObjectSaveParameters;
using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;
using Level = LevelManager::Level;

// A tutorial that is running and tells when it is asked to start over.
class RunningTutorial : public RecordingFeedback {
public:
    bool TutorialActive() const override { return true; }
    // Counting the calls lets a test tell one restart from two.
    void ResetTutorial() override { ++resets; }
    int resets = 0;
};

class SaveCommands : public BridgeEditing {
protected:
    void SetUp() override {
        BridgeEditing::SetUp();
        // The base fixture is set up first, and the level is entered last, with the data root
        // already in place.
        AppPaths::SetDataRoot(temp.path());
        Enter("Easy_001");
    }
    void TearDown() override {
        // The world is torn down while the temporary root is still set. The directory itself is a
        // member and goes away only with the fixture.
        BridgeEditing::TearDown();
        AppPaths::SetDataRoot({});
    }
    // Makes the catalogue level current without loading a scene.
    static void Enter(std::string_view name) {
        LevelManager* levels = LevelManager::Instance();
        levels->LoadLevelById(levels->IdForLevelName(name));
    }
    // A road from a level anchor to a player anchor: 400 spent.
    void BuildRoad() {
        GameObject* left = Anchor({0, 0}, true);
        Connect(left, Anchor({2, 0}), Brush::BrushRoad);
    }
    // A missing file reads as empty text, so a test that compares contents should first make sure
    // the slot exists. Files are read up to 1 MiB.
    static std::string Read(const std::string& path) { return FileSystem::ReadFile(path, 1 << 20).value_or(""); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    vz::testing::TempDir temp;
};

TEST_F(SaveCommands, PausingSavesToAutosaveOnlyWhereAPlayerWouldResume) {
    struct Row {
        const char* what;
        std::string level;
        FileType fileType;
        bool build;
        bool written;
    };
    // The last row has the same level name as the first and differs only in its file type, so the
    // name alone cannot decide whether a save is written.
    const std::vector<Row> rows = {
        {"campaign level", "Easy_001", FileType::Scene, true, true},
        {"free bridge", "Easy_001", FileType::Scene, false, false},
        {"tutorial", "Tutorial_01", FileType::Scene, true, false},
        {"Other", "Intro_001", FileType::Scene, true, false},
        {"sandbox", "Sandbox", FileType::Scene, true, false},
        {"workshop item", "Easy_001", FileType::WorkshopItem, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        MainLoop::ResetEngine();
        // Every row needs a new world, and SetUp also enters Easy_001 again, so the row's own
        // level has to be chosen after it.
        SetUp();
        // The temporary directory is shared by all rows. Without this the autosave written by the
        // first row would still be there for the other rows that use Easy_001.
        std::filesystem::remove_all(UserProgressManager::SaveRoot());
        Frames(1);  // the pause reaches started components
        if (r.fileType == FileType::WorkshopItem) {
            // Made current without its scene load, which would only come at the end of the frame.
            LevelManager::Instance()->LoadLevelExplicit(Level(r.level, Category::Alpine, "", "", r.fileType, ""));
        } else {
            Enter(r.level);
        }
        if (r.build) BuildRoad();
        const std::string slot = UserProgressManager::GetAutoSaveSlotForLevelName(r.level);
        // Starting from the running state makes the next call a real change to paused, and the
        // check in between shows that resuming writes nothing.
        Application::SetPaused(false);
        EXPECT_FALSE(Exists(slot));
        Application::SetPaused(true);
        EXPECT_EQ(Exists(slot), r.written);
        if (r.written) {
            // Both sides are decoded to JSON, so it is the bridges that are compared and not their
            // encoded form.
            EXPECT_EQ(UserProgressManager::GetJSONStringForProgressFile(slot),
                      UserProgressManager::GetJSONFromSaveFileString(world()->SaveUserProgressToBase64String()));
        }
    }
}

TEST_F(SaveCommands, TheBudgetSlotKeepsTheCheapestBridge) {
    WorldBehaviourScript* w = world();
    const std::string slot = UserProgressManager::GetBudgetAutoSaveSlotForLevelName("Easy_001");
    GameObject* left = Anchor({0, 0}, true);
    GameObject* mid = Anchor({2, 0});
    Connect(left, mid, Brush::BrushRoad);  // 400
    GameObject* wood = Connect(left, Anchor({1, 1}), Brush::BrushSegment);  // 254
    // The slot does not exist yet, so the first bridge, at 400 + 254 = 654, is stored whatever it
    // costs.
    w->SaveToBudgetSaveSlot();
    ASSERT_TRUE(Exists(slot));
    const std::string dear = Read(slot);

    // As dear: kept; cheaper: replaced; dearer again: kept.
    w->SaveToBudgetSaveSlot();
    EXPECT_EQ(Read(slot), dear);
    w->RemoveGameObject(wood, false, true);
    // Lets the removal finish, so that the next save sees 400 spent.
    Frames(1);
    w->SaveToBudgetSaveSlot();
    const std::string cheap = Read(slot);
    EXPECT_NE(cheap, dear);
    // Any further piece puts the bridge above the 400 now in the slot, so the file has to stay
    // byte for byte the same.
    Connect(left, Anchor({1, 1.5f}), Brush::BrushSegment);
    w->SaveToBudgetSaveSlot();
    EXPECT_EQ(Read(slot), cheap);

    // A slot that cannot be read counts as none.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(slot, "not a bridge", temp.path()));
    // The bridge still costs more than the 400 stored before, so it is written only because the
    // slot no longer holds anything to compare with.
    w->SaveToBudgetSaveSlot();
    EXPECT_FALSE(UserProgressManager::GetJSONStringForProgressFile(slot).empty());

    // Tutorials keep one; Other levels none.
    Enter("Tutorial_01");
    w->SaveToBudgetSaveSlot();
    EXPECT_TRUE(Exists(UserProgressManager::GetBudgetAutoSaveSlotForLevelName("Tutorial_01")));
    Enter("Intro_001");
    w->SaveToBudgetSaveSlot();
    EXPECT_FALSE(Exists(UserProgressManager::GetBudgetAutoSaveSlotForLevelName("Intro_001")));
}

TEST_F(SaveCommands, SlotSavesAndTheirRefusals) {
    WorldBehaviourScript* w = world();
    LogCapture log;
    // Nothing has been built yet: the save is refused and, as the empty slot list shows, leaves no
    // file behind.
    EXPECT_FALSE(w->GUISaveToNextSlot("empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No parameters found when attempting save! WTF?"));
    EXPECT_TRUE(UserProgressManager::ExistingSaveFilesForLevelName("Easy_001").empty());

    BuildRoad();
    ASSERT_TRUE(w->GUISaveToNextSlot("first"));
    ASSERT_TRUE(w->GUISaveToNextSlot("second"));
    const std::vector<std::string> slots = UserProgressManager::ExistingSaveFilesForLevelName("Easy_001");
    // The slots are listed in the order they were made, which the next two checks and the
    // overwrite depend on.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(UserProgressManager::GetDisplayNameForCloudSaveFile(slots[0]), "first");
    EXPECT_EQ(UserProgressManager::GetDisplayNameForCloudSaveFile(slots[1]), "second");

    // Overwriting a slot keeps its path with the new name; the two text forms are one text.
    ASSERT_TRUE(w->GUISaveTo(slots[0], "renamed"));
    EXPECT_EQ(UserProgressManager::GetDisplayNameForCloudSaveFile(slots[0]), "renamed");
    EXPECT_EQ(w->SaveUserProgressToJSON(), w->SaveUserProgressToBase64String());
    const std::string loose = (temp.path() / "loose.save").string();
    EXPECT_TRUE(w->SaveProgressToAbsoluteFilePath(loose));
    EXPECT_EQ(UserProgressManager::GetDisplayNameForCloudSaveFile(loose), "");
    // The loose file and the slot hold the same bridge and differ only in the name. Giving the
    // loose text the name "renamed" must therefore produce the slot's text exactly; both pass
    // through the same decoding and compression first.
    EXPECT_EQ(UserProgressManager::UpdateDisplayNameOnSaveFile("renamed", UserProgressManager::GetCompressedBase64String(
                                                                              UserProgressManager::GetJSONStringForProgressFile(loose))),
              UserProgressManager::GetCompressedBase64String(UserProgressManager::GetJSONStringForProgressFile(slots[0])));

    // A workshop item saves under its published id; without an open layout the sandbox saves nothing.
    LevelManager::Instance()->LoadLevelExplicit(Level("/some/layout.kvl", Category::Other, "", "", FileType::WorkshopItem, ""));
    // Set after the level is made current. The id is larger than 32 bits can hold, so a shortened
    // one would lead to a different slot name.
    LevelManager::Instance()->SetWorkshopPublishedFileID(123456789012ULL);
    ASSERT_TRUE(w->GUISaveToNextSlot("shared"));
    EXPECT_EQ(UserProgressManager::ExistingSaveFilesForLevelName("123456789012").size(), 1u);
    Enter("Sandbox");
    EXPECT_FALSE(w->GUISaveToNextSlot("sandbox"));
    EXPECT_FALSE(w->GUISaveToSandbox("old", "sandbox"));
}

TEST_F(SaveCommands, ResetClearsTheBridgeHistoryBudgetAndTutorial) {
    WorldBehaviourScript* w = world();
    auto tutorial = std::make_shared<RunningTutorial>();
    w->SetFeedback(tutorial);
    w->StartNewUndoOperation();
    GameObject* left = Anchor({0, 0}, true);
    w->ConnectAnchors(left, Anchor({2, 0}), Brush::BrushRoad, true);
    // An empty redo step is added by hand, so that the reset has something to clear in both
    // directions.
    w->UndoQueue()->AppendOperationToRedoQueue(std::make_shared<UndoQueueBehaviourScript::UndoOperation>());
    ASSERT_GT(w->budgetSpent, 0);
    w->GUIReset();
    EXPECT_TRUE(w->_anchors.empty());
    EXPECT_TRUE(w->_roads.empty());
    // The level's own anchor is not part of the player's bridge and stays.
    EXPECT_EQ(w->_staticAnchors.size(), 1u);
    EXPECT_EQ(w->budgetSpent, 0);
    EXPECT_FALSE(w->UndoQueue()->AnythingLeftToUndo());
    EXPECT_FALSE(w->UndoQueue()->AnythingLeftToRedo());
    EXPECT_EQ(tutorial->resets, 1);
    w->GUILoadFromPrefsKey("ignored");
    // Loading by key restarts the tutorial too, which brings the count from 1 to 2.
    EXPECT_EQ(tutorial->resets, 2);
}

TEST_F(SaveCommands, ALoadBeyondTheLevelsLimitsTurnsOnTheModifiers) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);
    GameObject* a = Anchor({2, 0});
    GameObject* b = Anchor({4, 0});
    Connect(left, a, Brush::BrushRoad);
    Connect(a, b, Brush::BrushRoad);  // two roads, 800
    Frames(1);
    const std::string twoRoads = w->SaveUserProgressToBase64String();
    struct Row {
        const char* what;
        int32_t budget;
        int32_t roads;
        bool unlimitedMaterials;
        bool unlimitedBudget;
    };
    // The bridge costs 800 and has two roads. The budget may be passed by half: 534 * 1.5 = 801
    // still covers 800, while 533 * 1.5 = 799.5 does not. A budget of 0 means there is no limit,
    // so nothing can go beyond it.
    const std::vector<Row> rows = {
        {"within both", 1000, 2, false, false},
        {"one road too many", 1000, 1, true, false},
        {"within 1.5 times the budget", 534, 2, false, false},  // 801 allowed for 800
        {"beyond 1.5 times the budget", 533, 2, false, true},
        {"no budget to pass", 0, 2, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Cleared for each row, because a modifier turned on by one load would otherwise carry
        // over into the next.
        w->unlimitedMaterials = w->unlimitedBudget = false;
        params->budgetAvailable = r.budget;
        params->numRoads = r.roads;
        // Set again each time, since a row that turns on the unlimited budget leaves the world's
        // value at 0.
        w->budgetAvailable = r.budget;
        w->GUILoadFromSaveFileString(twoRoads);
        // Two and not four: each load replaces the bridge of the row before.
        EXPECT_EQ(w->_roads.size(), 2u);
        // Decided at the end of the frame, once the loaded pieces count.
        EXPECT_FALSE(w->unlimitedMaterials);
        EXPECT_FALSE(w->unlimitedBudget);
        Frames(1);
        EXPECT_EQ(w->unlimitedMaterials, r.unlimitedMaterials);
        EXPECT_EQ(w->unlimitedBudget, r.unlimitedBudget);
        if (r.unlimitedBudget) {
            EXPECT_EQ(w->budgetAvailable, 0);
        }
        EXPECT_EQ(w->budgetSpent, 800);
    }
}

TEST_F(SaveCommands, StoredSolutionsAndTheCreatorsLayoutBridge) {
    WorldBehaviourScript* w = world();
    GameObject* left = Anchor({0, 0}, true);  // 1
    Anchor({4, 0}, true);  // 2
    Frames(1);
    // An anchor at (2, 0) joined by roads to level anchors 1 and 2. The records name those two by
    // number, so the level anchors have to be created first and in this order.
    const std::vector<Record> deck = {Record(3, 0, 0, {2, 0}, 0), Record(4, 1, 3, {}, 1), Record(5, 3, 2, {}, 1)};
    // A stored solution is the bridge save JSON in plain Base64, a text resource named after the level.
    vz::testing::TempDir resources;
    std::filesystem::create_directories(resources.path() / "Solutions");
    const std::string json = UserProgressManager::GetJSONFromSaveFileString(UserProgressManager::MakeSaveFileWithObjects(deck, "", ""));
    ASSERT_TRUE(FileSystem::WriteFileAtomic((resources.path() / "Solutions" / "Easy_001_solution.txt").string(),
                                            Base64::Encode(json), resources.path()));
    AppPaths::SetResourceRoot(resources.path());
    // A rope that the solution does not contain; its absence afterwards shows that the solution
    // replaced the player's bridge and was not added to it.
    Connect(left, Anchor({1, 1}), Brush::BrushRope);
    w->GUILoadSolution();
    EXPECT_EQ(w->_roads.size(), 2u);
    EXPECT_TRUE(w->_ropes.empty());
    // A level without one loads no bridge.
    Enter("Easy_002");
    w->GUILoadSolution();
    // The two roads of the first solution are gone, so the current bridge is cleared even when
    // there is nothing to load in its place.
    EXPECT_TRUE(w->_roads.empty());
    AppPaths::SetResourceRoot({});

    // The creator's layout bridge comes in without a reset, in the creator's look.
    w->LoadUserProgressFromEncodedString(UserProgressManager::MakeSaveFileWithObjects(deck, "", ""));
    EXPECT_EQ(w->_roads.size(), 2u);
    EXPECT_EQ(w->GetUserGroup()->transform()->position(), (Vector3{0.0f, 0.0f, 10.0f}));
    size_t hidden = 0;
    for (GameObject* go : w->GetAllAnchors(true)) {
        GameObject* editor = go->GetComponent<AnchorBehaviourScript>()->editorObject.get();
        if (editor && !editor->activeSelf()) ++hidden;
    }
    // An anchor without an editor object is not counted as hidden, so equal numbers mean that
    // every listed anchor has one and that it is switched off.
    EXPECT_EQ(hidden, w->GetAllAnchors(true).size());
}

}  // namespace
}  // namespace vz::game::testing
