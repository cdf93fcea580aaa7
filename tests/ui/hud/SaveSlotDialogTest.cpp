/*
 * Tests the HUD's save and load dialogs against real slot files in a temporary folder and a fake
 * slot world that records requests. A test writes slots to disk, or fills the sandbox list, then
 * opens one dialog, clicks rows and compares the row texts, the selection and the latest recorded
 * calls. A row's object name is its key: a word such as AUTOSAVE for an automatic slot, the file
 * path for a numbered one, and the encoded save itself in the sandbox. Slots are written before
 * the dialog is opened, because showing it is what brings its rows up to date.
 */
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressManager.h"
#include "support/TempDir.h"
#include "ui/hud/ResultsFixture.h"
#include "ui/hud/UserProgressLoadSavePanel.h"

namespace vz::game::testing {
namespace {

using Panel = UserProgressLoadSavePanel;

// The level "Easy_001" (or the sandbox with its layout's saves), recording what the dialog asks.
class FakeSlotWorld : public SaveSlotWorld {
public:
    bool sandbox = false;
    std::vector<std::string> sandboxSaves;
    std::vector<std::string> calls;
    std::string LevelFolderName() const override { return "Easy_001"; }
    bool IsSandbox() const override { return sandbox; }
    std::vector<std::string> SandboxSaves() const override { return sandboxSaves; }
    void LoadFromFullFilePath(const std::string& p) override { calls.push_back("Load(" + p + ")"); }
    void LoadFromSaveFileString(const std::string& s) override { calls.push_back("LoadString(" + s + ")"); }
    void SaveTo(const std::string& p, const std::string& n) override { calls.push_back("SaveTo(" + p + "," + n + ")"); }
    void SaveToSandbox(const std::string& o, const std::string& n) override {
        calls.push_back("SaveToSandbox(" + o + "," + n + ")");
    }
    void SaveToNextSlot(const std::string& n) override { calls.push_back("SaveToNextSlot(" + n + ")"); }
    void DeleteSandboxSave(const std::string& s) override { calls.push_back("DeleteSandboxSave(" + s + ")"); }
    // Here s is the new string and o the old one. The entry is overwritten in place, so it keeps
    // its position and with it its row and slot number. The strings are left out of the record;
    // tests read sandboxSaves instead.
    void ReplaceSandboxSave(const std::string& s, const std::string& o) override {
        for (std::string& save : sandboxSaves)
            if (save == o) save = s;
        calls.push_back("ReplaceSandboxSave");
    }
    void MakePreview(const std::string& json, ui::Image*) override { calls.push_back("MakePreview(" + json + ")"); }
    void HideSandboxFilePanel() override { calls.push_back("HideSandboxFilePanel"); }
};

// Both dialogs live inside the HUD and are looked up on demand, so the hud of the base fixture
// must exist before SaveDialog or LoadDialog is called.
class SaveSlotDialog : public ResultsTest {
protected:
    // The data root moves to the temporary folder before the HUD is built, so the HUD starts out
    // on the test's own files. The panels can get their fake world only afterwards, as they are
    // part of the HUD.
    void SetUp() override {
        AppPaths::SetDataRoot(temp.path());
        ResultsTest::SetUp();
        for (Panel* p : {SaveDialog(), LoadDialog()}) p->SetWorld(&slots);
    }
    // The HUD goes down while the data root still points at the temporary folder. The folder
    // itself is a member and outlives this call.
    void TearDown() override {
        ResultsTest::TearDown();
        AppPaths::SetDataRoot({});
    }
    Panel* SaveDialog() const { return hud->savePanel->GetComponentInChildren<Panel>(true); }
    Panel* LoadDialog() const { return hud->loadPanel->GetComponentInChildren<Panel>(true); }
    static std::string Encoded(const std::string& name) {
        return BridgeSaveCodec::Encode(BridgeSaveCodec::MakeSaveJson({}, name, ""));
    }
    // The parent folder is created first because the slot folder does not exist in a fresh
    // temporary directory. A failed write marks the test as failed but still returns the path.
    static std::string Write(const std::string& path, const std::string& name) {
        FileSystem::CreateFolder(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(FileSystem::WriteFileAtomic(path, Encoded(name)));
        return path;
    }
    // The next file name is asked for on every call, and the file is written at once, so two calls
    // in a row produce two different slots.
    static std::string NewSlot(const std::string& name = "") {
        return Write(UserProgressManager::GetNextSaveFileNameForLevelName("Easy_001"), name);
    }
    static void Automatic() {
        Write(UserProgressManager::GetAutoSaveSlotForLevelName("Easy_001"), "");
        Write(UserProgressManager::GetBudgetAutoSaveSlotForLevelName("Easy_001"), "");
    }
    // Opens the dialog as the HUD does.
    Panel* Open(bool saving) {
        // Both panels are switched off first, so switching one on is a real change from hidden to
        // shown even when that dialog was already open.
        hud->savePanel->SetActive(false);
        hud->loadPanel->SetActive(false);
        (saving ? hud->savePanel : hud->loadPanel)->SetActive(true);
        // One frame passes before the rows are read.
        Frames(1);
        return saving ? SaveDialog() : LoadDialog();
    }
    static std::vector<std::string> Rows(const Panel* p) {
        std::vector<std::string> rows;
        for (const Handle<GameObject>& row : p->tableEntries)
            rows.push_back(TextOf(row));
        return rows;
    }
    // Returns the key of the selected row, or an empty string when nothing is selected.
    static std::string Selected(const Panel* p) { return p->currentRow ? p->currentRow->name() : std::string(); }

    vz::testing::TempDir temp;
    FakeSlotWorld slots;
};

// Goes from no saves to eleven rows and checks order, texts and sizes on the way. Slots added in
// one step stay on disk for the next, so the expected numbers build on each other.
TEST_F(SaveSlotDialog, RowsPerModeWithNumbersDatesAndListHeights) {
    // No saves: the new-save row alone when saving, the no-files label when loading.
    Panel* save = Open(true);
    EXPECT_EQ(Rows(save), (std::vector<std::string>{"T:NewSave"}));
    EXPECT_FALSE(Active(save->noFilesFoundLabel));
    Panel* load = Open(false);
    EXPECT_TRUE(load->tableEntries.empty());
    EXPECT_TRUE(Active(load->noFilesFoundLabel));
    EXPECT_EQ(ui::RectTransform::Of(load->listView.get())->sizeDelta().y, 300.0f);

    // Both automatic slots and two numbered saves without names, dated in English under a German
    // locale; a named save shows its name.
    const std::string locale = std::setlocale(LC_TIME, nullptr);
    // The previous locale was copied into a string because a later setlocale call may overwrite
    // the text it points to. Where the German locale is not installed, this call changes nothing.
    std::setlocale(LC_TIME, "de_DE.UTF-8");
    Automatic();
    const std::string first = NewSlot();
    const std::string second = NewSlot();
    // The expected dates come from the panel's own formatter and the files' own time stamps, so
    // the comparison holds at whatever time the test runs. The format itself is checked further
    // down.
    const std::string date1 = Panel::SaveTimeText(UserProgressManager::GetTimeStampForCloudSaveFile(first));
    const std::string date2 = Panel::SaveTimeText(UserProgressManager::GetTimeStampForCloudSaveFile(second));
    load = Open(false);
    EXPECT_EQ(Rows(load), (std::vector<std::string>{"T:Budget", "T:AutoSave", "T:Slot 1 - " + date1,
                                                     "T:Slot 2 - " + date2}));
    // The auto-save is selected although the budget slot is the first row.
    EXPECT_EQ(Selected(load), "AUTOSAVE");
    save = Open(true);
    // When saving, the automatic slots are not offered; the new-save row takes their place at the
    // top.
    EXPECT_EQ(Rows(save), (std::vector<std::string>{"T:NewSave", "T:Slot 1 - " + date1, "T:Slot 2 - " + date2}));
    // Restored before the assertion below, which leaves the test on failure and would let the
    // German locale leak into later tests.
    std::setlocale(LC_TIME, locale.c_str());
    ASSERT_GE(date1.size(), 18u);
    // German abbreviations such as Mai, Okt or Dez do not occur in this string, so a date that
    // followed the locale would not be found in those months.
    EXPECT_NE(std::string("JanFebMarAprMayJunJulAugSepOctNovDec").find(date1.substr(0, 3)), std::string::npos);
    EXPECT_TRUE(date1.ends_with("AM ") || date1.ends_with("PM "));

    // Heights: at least 300, else 40 a row; the rows start at the top.
    struct Height {
        size_t rows;
        int height;
    };
    // Seven rows need 7 * 40 = 280 and are raised to 300, while eight need 320 and are the first
    // count above the minimum.
    for (Height h : {Height{0, 300}, Height{3, 300}, Height{7, 300}, Height{8, 320}, Height{10, 400}})
        EXPECT_EQ(Panel::ListHeight(h.rows), h.height) << h.rows;
    // Seven more slots make nine, and with the two automatic ones eleven rows. The fourth new slot
    // is Arch, so it sits at index 2 + 2 + 3 = 7.
    for (int i = 0; i < 7; ++i) NewSlot(i == 3 ? "Arch" : "");
    load = Open(false);
    EXPECT_EQ(load->tableEntries.size(), 11u);
    EXPECT_EQ(Rows(load)[7], "Arch");
    // A named save still counts: the row after it is the seventh saved bridge.
    EXPECT_EQ(Rows(load)[8], "T:Slot 7 - " + Panel::SaveTimeText(UserProgressManager::GetTimeStampForCloudSaveFile(
                                                    UserProgressManager::ExistingSaveFilesForLevelName("Easy_001")[6])));
    // Eleven rows give 11 * 40 = 440, and the list is placed at minus half of that. Row 2 lies two
    // row heights down, at -80.
    ui::RectTransform* list = ui::RectTransform::Of(load->listView.get());
    EXPECT_EQ(list->sizeDelta().y, 440.0f);
    EXPECT_EQ(list->anchoredPosition().y, -220.0f);
    EXPECT_EQ(ui::RectTransform::Of(load->tableEntries[2].get())->anchoredPosition().y, -80.0f);
}

// Follows the selection from opening to the action taken on it, first loading, then saving under a
// new name, then overwriting.
TEST_F(SaveSlotDialog, SelectionPreviewAndTheActionsOfEachRow) {
    Automatic();
    const std::string slot = NewSlot("Mine");
    Panel* load = Open(false);
    // On showing, the automatic slot is selected: preview and load, but neither delete nor rename.
    EXPECT_EQ(Selected(load), "AUTOSAVE");
    EXPECT_TRUE(Active(load->previewBox));
    EXPECT_TRUE(Active(load->buttonLoad));
    EXPECT_FALSE(Active(load->buttonDelete));
    EXPECT_FALSE(Active(load->buttonEdit));
    EXPECT_EQ(load->previewBoxImage->GetComponent<ui::Image>()->color().a, 0.0f);
    // The text handed over begins with a brace, so the preview gets the decoded JSON and not the
    // encoded file content.
    EXPECT_TRUE(slots.calls.back().rfind("MakePreview({", 0) == 0);
    load->LoadCurrentSelection();
    EXPECT_EQ(slots.calls.back(), "Load(" + UserProgressManager::GetAutoSaveSlotForLevelName("Easy_001") + ")");
    EXPECT_FALSE(Active(hud->loadPanel));

    // A saved bridge: delete and rename too; the BUDGET row is the budget slot's file.
    load = Open(false);
    // The click passes the label's object, not the row, so the panel has to find the row from it.
    // Index 2 is the saved bridge, after the budget and auto-save rows.
    load->SlotClicked(load->tableEntries[2].get()->GetComponentInChildren<ui::Text>(true)->gameObject());
    EXPECT_EQ(Selected(load), slot);
    EXPECT_TRUE(Active(load->buttonDelete));
    EXPECT_TRUE(Active(load->buttonEdit));
    EXPECT_EQ(load->FilePathForKey("BUDGET"), UserProgressManager::GetBudgetAutoSaveSlotForLevelName("Easy_001"));

    // Saving mode: the new-save row opens the name panel empty and keeps the selection.
    Panel* save = Open(true);
    // In saving mode the new-save row is at index 0, which puts the only numbered slot at index 1.
    save->SlotClicked(save->tableEntries[1]->GetComponentInChildren<ui::Text>(true)->gameObject());
    EXPECT_TRUE(Active(save->buttonSave));
    ui::InputField* name = save->newSaveFileNamePanel->GetComponentInChildren<ui::InputField>(true);
    // Text from an earlier use is planted here to show that clicking the new-save row empties the
    // field.
    name->SetText("left over");
    save->SlotClicked(save->tableEntries[0]->GetComponentInChildren<ui::Text>(true)->gameObject());
    EXPECT_TRUE(Active(save->newSaveFileNamePanel));
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(Selected(save), slot);
    // A typed name loses quotes and backslashes.
    name->SetText("My \"best\\\" bridge");
    // The field holds My "best\" bridge; without its two quotes and one backslash it reads My best
    // bridge.
    save->ConfirmNewFileSave();
    EXPECT_EQ(slots.calls.back(), "SaveToNextSlot(My best bridge)");
    EXPECT_FALSE(Active(hud->savePanel));

    // Overwriting keeps the save's name.
    save = Open(true);
    save->SlotClicked(save->tableEntries[1]->GetComponentInChildren<ui::Text>(true)->gameObject());
    // Saving onto an existing slot only opens the question. The world is asked to write when
    // ConfirmOverwiteSlot is called.
    save->SaveCurrentSelection();
    EXPECT_TRUE(Active(save->overWriteDialog));
    save->ConfirmOverwiteSlot();
    EXPECT_EQ(slots.calls.back(), "SaveTo(" + slot + ",Mine)");
    EXPECT_FALSE(Active(save->overWriteDialog));
}

// Without automatic slots, row 0 of the load dialog is the first numbered save.
TEST_F(SaveSlotDialog, RenameKeepsTheSlotAndTheRowAndDeleteRebuilds) {
    const std::string first = NewSlot();
    const std::string second = NewSlot();
    Panel* load = Open(false);
    load->SlotClicked(load->tableEntries[0]->GetComponentInChildren<ui::Text>(true)->gameObject());
    load->RenameClicked(nullptr);
    ui::InputField* field = load->renamePanel->GetComponentInChildren<ui::InputField>(true);
    EXPECT_EQ(field->text(), "");
    field->SetText("Renamed");
    load->RenameConfirm();
    EXPECT_EQ(UserProgressManager::GetDisplayNameForCloudSaveFile(first), "Renamed");
    // The list of paths is unchanged because a rename alters the name stored in the save, not the
    // file's name or its place.
    EXPECT_EQ(UserProgressManager::ExistingSaveFilesForLevelName("Easy_001"), (std::vector<std::string>{first, second}));
    EXPECT_EQ(TextOf(load->tableEntries[0]), "Renamed");
    // The renamed row stays the selection, so a load acts on it.
    EXPECT_EQ(Selected(load), first);
    load->LoadCurrentSelection();
    EXPECT_EQ(slots.calls.back(), "Load(" + first + ")");

    // Opened again because loading closed the dialog.
    load = Open(false);
    load->SlotClicked(load->tableEntries[0]->GetComponentInChildren<ui::Text>(true)->gameObject());
    load->DeleteClicked(nullptr);
    EXPECT_TRUE(Active(load->deleteConfirmPanel));
    load->DeleteConfirm();
    EXPECT_FALSE(FileSystem::IsFile(first));
    EXPECT_EQ(load->tableEntries.size(), 1u);
    EXPECT_FALSE(Active(load->deleteConfirmPanel));
    // Showing again selects the one row left.
    EXPECT_EQ(Selected(load), second);
}

// In the sandbox there are no files: each row stands for an encoded string supplied by the world,
// and that string is also its key.
TEST_F(SaveSlotDialog, TheSandboxListsTheLayoutsSavesAndLeavesTheListAlone) {
    slots.sandbox = true;
    slots.sandboxSaves = {Encoded("Tower"), Encoded("")};
    // This copy proves that opening the dialog does not alter the world's list, and later supplies
    // the old strings for the expected calls.
    const std::vector<std::string> before = slots.sandboxSaves;
    Panel* save = Open(true);
    // The unnamed save is called Slot 2 because the named one before it counts too. It carries no
    // date.
    EXPECT_EQ(Rows(save), (std::vector<std::string>{"T:NewSave", "Tower", "T:Slot 2"}));
    EXPECT_EQ(slots.sandboxSaves, before);
    // A row's preview decodes its own string; it has no time.
    save->SlotClicked(save->tableEntries[1]->GetComponentInChildren<ui::Text>(true)->gameObject());
    EXPECT_EQ(slots.calls.back(), "MakePreview(" + BridgeSaveCodec::Decode(before[0]) + ")");
    EXPECT_EQ(TextOf(save->previewBox), "");
    save->SaveCurrentSelection();
    save->ConfirmOverwiteSlot();
    // The save request comes first and hiding the file panel second, so the request is the last
    // but one entry.
    EXPECT_EQ(slots.calls.back(), "HideSandboxFilePanel");
    EXPECT_EQ(slots.calls[slots.calls.size() - 2], "SaveToSandbox(" + before[0] + ",Tower)");

    // A rename replaces the layout's entry and keeps it selected under its new string.
    save->RenameClicked(nullptr);
    save->renamePanel->GetComponentInChildren<ui::InputField>(true)->SetText("Spire");
    save->RenameConfirm();
    // The rename changes the encoded string, so the new key is read back from the list the fake
    // world updated.
    EXPECT_EQ(UserProgressManager::GetDisplayStringFromSaveFile(slots.sandboxSaves[0]), "Spire");
    EXPECT_EQ(Selected(save), slots.sandboxSaves[0]);
}

}  // namespace
}  // namespace vz::game::testing
