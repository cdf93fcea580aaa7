/*
 * Builds the rows of the save dialog from a list of keys, tracks which row is selected and carries
 * out the load, save, delete and rename steps on it. The selected row's text object is held in
 * currentRow, and its object name is the key the actions read. Overwrite, delete and rename first
 * copy that key into a string member and open a confirming panel, and the confirm method then
 * works from the copy. Sandbox saves go through the world interface as strings, while level saves
 * are files handled by path. Set currentMode before the dialog is enabled, because OnEnable builds
 * the rows from it.
 */
#include "ui/hud/UserProgressLoadSavePanel.h"

#include <algorithm>
#include <ctime>

#include "core/SettingsManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/SaveSlotWorldLink.h"

namespace vz::game {
namespace {

// These keys are compared as whole strings with the names of row objects, so a change here also
// changes which rows count as special in the list, the preview and the delete step.
constexpr std::string_view kEmpty = "EMPTY";
constexpr std::string_view kAutoSave = UserProgressManager::AUTOSAVENAME;
constexpr std::string_view kBudget = UserProgressManager::BUDGETAUTOSAVENAME;

// An empty handle is skipped, so a panel or button that was not assigned does not stop the steps
// after it.
void SetActive(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get()) go->SetActive(value);
}

bool IsActive(const Handle<GameObject>& h) {
    const GameObject* go = h.get();
    return go && go->activeSelf();
}

// Does nothing when the object or its text is missing, which lets callers pass the result of
// ChildNamed unchecked.
void SetText(GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponentInChildren<ui::Text>(true) : nullptr) t->SetText(text);
}

// A direct child by its exact name; keys hold slashes, so no path lookup.
GameObject* ChildNamed(GameObject* row, std::string_view name) {
    // A null row gives null, so the result of a handle's get() can be passed straight in.
    if (!row) return nullptr;
    Transform* t = row->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* child = t->GetChild(i)->gameObject(); child->name() == name) return child;
    return nullptr;
}

}  // namespace

// Creates the game's own link on first use unless SetWorld gave another world. ownWorld_ holds the
// created one, and world_ only points to whichever is in use. The const methods cast their
// constness away because this call may have to fill both members.
SaveSlotWorld* UserProgressLoadSavePanel::World() {
    if (!world_) {
        ownWorld_ = std::make_unique<SaveSlotWorldLink>();
        world_ = ownWorld_.get();
    }
    return world_;
}

// --- Texts --------------------------------------------------------------------------------------------

std::string UserProgressLoadSavePanel::SaveTimeText(int64_t unixSeconds) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    // Local time can fail to convert, in which case the text is empty rather than a wrong date.
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    // Hours 0 and 12 both read as 12, with the suffix telling them apart: 00:05 becomes "12:05AM"
    // and 13:07 becomes "01:07PM".
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[40];
    // The month comes from the table above and not from the locale. A tm_year of 124 prints as
    // "24", and the text ends with a space, as in "Mar 05 24, 01:07PM ".
    std::snprintf(text, sizeof text, "%s %02d %02d, %02d:%02d%s ", kMonths[local.tm_mon], local.tm_mday,
                  local.tm_year % 100, hour12, local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

// Short lists keep the minimum height: 7 rows need 280 and get 300, while 8 rows get 320.
int UserProgressLoadSavePanel::ListHeight(size_t rows) {
    return std::max(kMinListHeight, static_cast<int>(rows) * kRowHeight);
}

// Only the two automatic keys need the level's name to become a path. Other keys come back
// unchanged, which for a level save is already its path and for a sandbox save is the save string.
std::string UserProgressLoadSavePanel::FilePathForKey(const std::string& key) const {
    auto* self = const_cast<UserProgressLoadSavePanel*>(this);
    const std::string level = self->World()->LevelFolderName();
    if (key == kAutoSave) return UserProgressManager::GetAutoSaveSlotForLevelName(level);
    if (key == kBudget) return UserProgressManager::GetBudgetAutoSaveSlotForLevelName(level);
    return key;
}

// The sandbox reads the name out of the save string itself, while a level save is looked up by its
// file. An empty result means the save has no name, and RowText then falls back to a slot number.
std::string UserProgressLoadSavePanel::DisplayNameForKey(const std::string& key) const {
    auto* self = const_cast<UserProgressLoadSavePanel*>(this);
    if (self->IsSandbox()) return UserProgressManager::GetDisplayStringFromSaveFile(key);
    return UserProgressManager::GetDisplayNameForCloudSaveFile(key);
}

// The special keys must be tested first, since they are not files or save strings that could be
// asked for a name. A named save shows just its name. An unnamed one shows the slot word and its
// number, so the second save of a level reads like "Slot 2 - Mar 05 24, 01:07PM ".
std::string UserProgressLoadSavePanel::RowText(const std::string& key, int number) const {
    if (key == kEmpty) return ScriptLocalization::Get("NewSave");
    if (key == kAutoSave) return ScriptLocalization::Get("AutoSave");
    if (key == kBudget) return ScriptLocalization::Get("Budget");
    std::string text = DisplayNameForKey(key);
    if (!text.empty()) return text;
    text = ScriptLocalization::Get("Slot") + " " + std::to_string(number);
    // A sandbox row is a save string, not a file: it has no time.
    auto* self = const_cast<UserProgressLoadSavePanel*>(this);
    if (!self->IsSandbox())
        if (const int64_t stamp = UserProgressManager::GetTimeStampForCloudSaveFile(key); stamp > 0)
            text += " - " + SaveTimeText(stamp);
    return text;
}

// --- Rows ---------------------------------------------------------------------------------------------

std::vector<std::string> UserProgressLoadSavePanel::RowKeys() const {
    auto* self = const_cast<UserProgressLoadSavePanel*>(this);
    SaveSlotWorld* world = self->World();
    const bool sandbox = world->IsSandbox();
    const std::string level = world->LevelFolderName();
    std::vector<std::string> keys =
        sandbox ? world->SandboxSaves() : UserProgressManager::ExistingSaveFilesForLevelName(level);
    // Each insert goes to the front, so the budget row, added last, ends up first and the autosave
    // second: BUDGET, AUTOSAVE, then the slot files. ShowFresh depends on this order when it picks
    // a row.
    if (currentMode == Mode::Load) {
        if (!sandbox) {
            if (UserProgressManager::HasAutoSaveFileForLevelName(level)) keys.insert(keys.begin(), std::string(kAutoSave));
            if (UserProgressManager::HasBudgetAutoSaveFileForLevelName(level)) keys.insert(keys.begin(), std::string(kBudget));
        }
        // There is nothing to load from the new-save row, so it is dropped even if the sandbox
        // list brought one.
        keys.erase(std::remove(keys.begin(), keys.end(), kEmpty), keys.end());
    } else if (std::find(keys.begin(), keys.end(), kEmpty) == keys.end()) {
        // Save mode has exactly this row added when the list lacks it; if the list already has
        // one, it stays at its own place.
        keys.insert(keys.begin(), std::string(kEmpty));
    }
    return keys;
}

// Appends to tableEntries without clearing it, so rebuild through UpdateFileList, or the old rows
// stay beside the new ones.
void UserProgressLoadSavePanel::PopulateList() {
    const std::vector<std::string> keys = RowKeys();
    // In Save mode the new-save row is always present, so this label can only appear in Load mode.
    SetActive(noFilesFoundLabel, keys.empty());
    const int height = ListHeight(keys.size());
    GameObject* list = listView.get();
    ui::RectTransform* listRect = list ? ui::RectTransform::Of(list) : nullptr;
    int number = 0;
    for (size_t i = 0; i < keys.size() && list; ++i) {
        GameObject* row = entryObject.Instantiate(list->transform());
        if (!row) break;
        row->SetActive(true);
        if (ui::RectTransform* rt = ui::RectTransform::Of(row)) {
            // Anchor and pivot both sit at the top centre, so row i hangs i times 40 below the
            // top: the row at index 3 is at -120.
            rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rt->SetPivot({0.5f, 1.0f});
            rt->SetAnchoredPosition({0.0f, -static_cast<float>(kRowHeight) * static_cast<float>(i)});
        }
        row->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // The row is recorded before its "Name" child is looked up, so even a row without one is
        // destroyed at the next rebuild.
        tableEntries.emplace_back(row);
        SetText(ChildNamed(row, "Number"), "");
        GameObject* name = ChildNamed(row, "Name");
        if (!name) continue;
        const std::string& key = keys[i];
        // Only real saves are counted, so the first one is number 1 whether or not special rows
        // stand above it. A named save uses up its number too: an unnamed save after two named
        // ones is slot 3.
        const bool numbered = key != kEmpty && key != kAutoSave && key != kBudget;
        if (numbered) ++number;
        // From here on the child no longer answers to "Name" but to its key. SlotClicked and the
        // actions read the key from this name, and RenameConfirm finds the row by it.
        name->SetName(key);
        SetText(name, RowText(key, number));
        if (auto* button = row->GetComponentInChildren<ui::Button>(true)) {
            // The click holds handles and tests both, because a rebuild can destroy the row while
            // the listener still refers to it.
            Handle<UserProgressLoadSavePanel> self = this;
            Handle<GameObject> sender = name;
            button->onClick().AddListener(
                [self, sender] {
                    if (self && sender) self->SlotClicked(sender.get());
                },
                this);
        }
    }
    if (listRect) {
        // Height and position change together: 8 rows give a height of 320 and a y of -160, which
        // keeps the top edge in place for a centred pivot.
        listRect->SetSizeDelta({listRect->sizeDelta().x, static_cast<float>(height)});
        listRect->SetAnchoredPosition({listRect->anchoredPosition().x, -static_cast<float>(height) * 0.5f});
    }
}

// The old rows are destroyed and forgotten before new ones are made, so a later search by key
// cannot meet a stale row. It does not touch currentRow; ShowFresh and RenameConfirm reset that
// themselves after calling it.
void UserProgressLoadSavePanel::UpdateFileList() {
    for (const Handle<GameObject>& row : tableEntries)
        if (GameObject* go = row.get()) DestroyImmediate(go);
    tableEntries.clear();
    PopulateList();
}

void UserProgressLoadSavePanel::DeselectAll() {
    for (const Handle<GameObject>& row : tableEntries) SetRowHighlighted(row.get(), false);
}

void UserProgressLoadSavePanel::SetRowHighlighted(GameObject* row, bool value) {
    if (GameObject* background = row ? Utilities::FindChildWithName(row, "Background") : nullptr)
        background->SetActive(value);
}

// --- Showing --------------------------------------------------------------------------------------------

void UserProgressLoadSavePanel::Start() {
    // The stored setting, without running the change handler.
    if (GameObject* group = autoLoadGroup.get())
        if (auto* toggle = group->GetComponentInChildren<ui::Toggle>(true))
            toggle->SetIsOnWithoutNotify(SettingsManager::Instance()->autoload);
}

void UserProgressLoadSavePanel::OnEnable() { ShowFresh(); }

// Runs on enabling and again after a delete, so both start from the same state. The selection is
// cleared before any row is picked, and the action buttons stay hidden until ShowPreviewForSlot
// shows the ones that fit.
void UserProgressLoadSavePanel::ShowFresh() {
    UpdateFileList();
    DeselectAll();
    SetActive(buttonEdit, false);
    SetActive(buttonDelete, false);
    currentRow = nullptr;
    SetActive(buttonSave, false);
    SetActive(buttonLoad, false);
    HidePreview();
    for (const Handle<GameObject>* panel : {&newSaveFileNamePanel, &overWriteDialog, &deleteConfirmPanel, &renamePanel})
        SetActive(*panel, false);
    // Only Load mode selects a row by itself. With a single row that is index 0; with more it is
    // index 1, so when only AUTOSAVE precedes the slot files, the first slot file is chosen.
    if (currentMode != Mode::Load || tableEntries.empty()) return;
    // With the automatic rows first, the second row is "AUTOSAVE" when both exist.
    GameObject* row = tableEntries[tableEntries.size() >= 2 ? 1 : 0].get();
    // The first text in the row has to be the object carrying the key, because SlotClicked takes
    // the key from its sender's name.
    auto* name = row ? row->GetComponentInChildren<ui::Text>(true) : nullptr;
    if (name) SlotClicked(name->gameObject());
}

void UserProgressLoadSavePanel::HidePreview() { SetActive(previewBox, false); }

// Switches off the parent object, not just this one, and does nothing if there is no parent.
void UserProgressLoadSavePanel::ClosePanel() {
    Transform* parent = transform()->parent();
    if (parent) parent->gameObject()->SetActive(false);
}

// --- Selection ------------------------------------------------------------------------------------------

void UserProgressLoadSavePanel::SlotClicked(GameObject* sender) {
    if (!sender) return;
    // The new-save row is never a selection: it opens the name panel and leaves currentRow and the
    // highlight as they were.
    if (sender->name() == kEmpty) {
        ToggleNewSaveFileNamePanel(true);
        return;
    }
    currentRow = sender;
    DeselectAll();
    // The sender is the text object inside the row, so the highlight belongs to its parent.
    // Clearing all rows first keeps one row lit at a time.
    if (Transform* row = sender->transform()->parent()) SetRowHighlighted(row->gameObject(), true);
    ShowPreviewForSlot(sender);
}

void UserProgressLoadSavePanel::ShowPreviewForSlot(GameObject* sender) {
    SetActive(buttonDelete, true);
    SetActive(buttonEdit, true);
    SetActive(previewBox, true);
    const std::string key = sender->name();
    const bool automatic = key == kAutoSave || key == kBudget;
    // The automatic slots load, but are neither deleted nor named.
    if (automatic) {
        SetActive(buttonDelete, false);
        SetActive(buttonEdit, false);
    }
    const bool sandbox = IsSandbox();
    const std::string path = FilePathForKey(key);
    // A sandbox key already contains the save, so the JSON is taken from the key; otherwise it is
    // read from the file.
    const std::string json = sandbox ? UserProgressManager::GetJSONFromSaveFileString(key)
                                     : UserProgressManager::GetJSONStringForProgressFile(path);
    auto* image = previewBoxImage ? previewBoxImage->GetComponent<ui::Image>() : nullptr;
    World()->MakePreview(json, image);
    if (image) {
        image->SetSprite(nullptr);
        image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    // A stamp of 0 leaves the time text empty, which covers sandbox saves and files without a
    // time.
    const int64_t stamp = sandbox ? 0 : UserProgressManager::GetTimeStampForCloudSaveFile(path);
    if (GameObject* box = previewBox.get())
        if (auto* text = box->GetComponentInChildren<ui::Text>(true)) text->SetText(stamp > 0 ? SaveTimeText(stamp) : "");
    SetActive(currentMode == Mode::Save ? buttonSave : buttonLoad, true);
}

// --- Actions ----------------------------------------------------------------------------------------------

std::string UserProgressLoadSavePanel::TypedText(const Handle<GameObject>& panel) const {
    GameObject* go = panel.get();
    auto* field = go ? go->GetComponentInChildren<ui::InputField>(true) : nullptr;
    // The writer's rule for display names: no quote and no backslash.
    return field ? BridgeSaveCodec::CleanDisplayName(field->text()) : std::string();
}

// Without a selection nothing happens. The sandbox hides its file panel through the world, while a
// level load closes this dialog's parent.
void UserProgressLoadSavePanel::LoadCurrentSelection() {
    if (!currentRow) return;
    const std::string key = currentRow->name();
    if (IsSandbox()) {
        World()->LoadFromSaveFileString(key);
        World()->HideSandboxFilePanel();
        return;
    }
    World()->LoadFromFullFilePath(FilePathForKey(key));
    ClosePanel();
}

void UserProgressLoadSavePanel::SaveCurrentSelection() {
    if (!currentRow) return;
    // The key is copied here so that ConfirmOverwiteSlot does not depend on the row still being
    // there.
    tempFilenameToSave = m_activeFile = currentRow->name();
    SetActive(overWriteDialog, true);
}

// Saves over the key stored by SaveCurrentSelection and passes along the display name the old save
// has, so overwriting does not lose the name.
void UserProgressLoadSavePanel::ConfirmOverwiteSlot() {
    if (IsSandbox()) {
        World()->SaveToSandbox(tempFilenameToSave, UserProgressManager::GetDisplayStringFromSaveFile(tempFilenameToSave));
        World()->HideSandboxFilePanel();
    } else {
        const std::string path = FilePathForKey(tempFilenameToSave);
        World()->SaveTo(path, UserProgressManager::GetDisplayNameForCloudSaveFile(path));
        ClosePanel();
    }
    SetActive(overWriteDialog, false);
}

void UserProgressLoadSavePanel::ToggleOverwriteDialog() { SetActive(overWriteDialog, !IsActive(overWriteDialog)); }

// The field is emptied on opening, so a name typed earlier does not come back.
void UserProgressLoadSavePanel::ToggleNewSaveFileNamePanel(bool value) {
    SetActive(newSaveFileNamePanel, value);
    if (!value) return;
    if (GameObject* go = newSaveFileNamePanel.get())
        if (auto* field = go->GetComponentInChildren<ui::InputField>(true)) field->SetText("");
}

void UserProgressLoadSavePanel::ConfirmNewFileSave() {
    World()->SaveToNextSlot(TypedText(newSaveFileNamePanel));
    ToggleNewSaveFileNamePanel(false);
    if (IsSandbox()) World()->HideSandboxFilePanel();
    else ClosePanel();
}

void UserProgressLoadSavePanel::CancelNewFileSave() { ToggleNewSaveFileNamePanel(false); }

void UserProgressLoadSavePanel::DeleteClicked(GameObject*) {
    if (!currentRow) return;
    // DeleteConfirm removes this stored key, not whatever row is selected by then.
    m_activeFile = currentRow->name();
    ToggleDeleteConfirmPanel(true);
}

void UserProgressLoadSavePanel::ToggleDeleteConfirmPanel(bool value) { SetActive(deleteConfirmPanel, value); }

void UserProgressLoadSavePanel::DeleteConfirm() {
    // The automatic slots are refused here as well, although their delete button is hidden. Their
    // keys are not file paths.
    if (IsSandbox()) World()->DeleteSandboxSave(m_activeFile);
    else if (m_activeFile != kAutoSave && m_activeFile != kBudget) UserProgressManager::DeleteSaveFile(m_activeFile);
    ToggleDeleteConfirmPanel(false);
    ShowFresh();
}

void UserProgressLoadSavePanel::DeleteCancel() { ToggleDeleteConfirmPanel(false); }

void UserProgressLoadSavePanel::RenameClicked(GameObject*) {
    if (!currentRow) return;
    m_activeFile = currentRow->name();
    // Starts the field with the stored name, not the row's text, so an unnamed save does not get
    // its slot label as a name.
    ToggleRenamePanel(true, DisplayNameForKey(m_activeFile));
}

void UserProgressLoadSavePanel::ToggleRenamePanel(bool value, const std::string& displayString) {
    SetActive(renamePanel, value);
    if (!value) return;
    if (GameObject* go = renamePanel.get())
        if (auto* field = go->GetComponentInChildren<ui::InputField>(true)) field->SetText(displayString);
}

void UserProgressLoadSavePanel::RenameConfirm(const std::string&) {
    // The name comes from the panel's field; the argument is ignored.
    const std::string name = TypedText(renamePanel);
    if (IsSandbox()) {
        // In the sandbox the name is part of the save string, so renaming produces a new key. The
        // old key is needed to replace the entry, and only then may m_activeFile take the new one,
        // which the row search below uses. A file keeps its path.
        const std::string renamed = UserProgressManager::UpdateDisplayNameOnSaveFile(name, m_activeFile);
        World()->ReplaceSandboxSave(renamed, m_activeFile);
        m_activeFile = renamed;
    } else {
        Log::Info("{}", renamePanel ? renamePanel->name() : std::string());
        UserProgressManager::SetDisplayNameForCloudSaveFile(m_activeFile, name);
    }
    ToggleRenamePanel(false);
    UpdateFileList();
    // The renamed save stays selected in its fresh row; with no such row nothing is.
    currentRow = nullptr;
    for (const Handle<GameObject>& row : tableEntries)
        if (GameObject* key = ChildNamed(row.get(), m_activeFile)) {
            currentRow = key;
            SetRowHighlighted(row.get(), true);
            break;
        }
}

void UserProgressLoadSavePanel::RenameCancel() { ToggleRenamePanel(false); }

void UserProgressLoadSavePanel::AutoloadToggleChanged(bool val) {
    SettingsManager* settings = SettingsManager::Instance();
    // Written to the settings at once. Start sets the toggle without notifying, so opening the
    // dialog does not cause a save.
    settings->autoload = val;
    settings->SaveChanges();
}

}  // namespace vz::game
