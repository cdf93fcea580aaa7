#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Prefab.h"
#include "engine/scene/Component.h"
#include "ui/hud/SaveSlotWorld.h"

namespace vz::game {

// The save slot dialog, in one of two modes: it lists the level's saves (the sandbox: the open
// layout's bridges), shows the selected one's preview and save time, and offers new save,
// overwrite, load, rename and delete, each behind its own small panel, and the automatic-load
// toggle.
//
// Each row stands for a key: "EMPTY" (the new-save row), "AUTOSAVE" and "BUDGET" (the automatic
// slots), else a slot file's full path, or in the sandbox the bridge save string itself. The key is
// the name of the row's "Name" text object.
class UserProgressLoadSavePanel : public Component {
public:
    enum class Mode : int32_t { Save = 0, Load = 1 };
    static constexpr int kRowHeight = 40;
    static constexpr int kMinListHeight = 300;

    // The row template: texts "Number" and "Name" (the first text of the row), a highlight
    // "Background", and a button whose click selects the row.
    Prefab entryObject;
    Handle<GameObject> scroller, noFilesFoundLabel, listView, overWriteDialog, deleteConfirmPanel, renamePanel,
        newSaveFileNamePanel;
    Mode currentMode = Mode::Save;
    Handle<GameObject> previewBox, previewBoxImage, autoLoadGroup, buttonLoad, buttonSave, buttonDelete, buttonEdit;
    Handle<GameObject> currentRow;
    std::vector<Handle<GameObject>> tableEntries;
    std::string tempFilenameToSave;
    std::string m_activeFile;

    // The world the dialog asks; the game's unless set (tests give a fake, which must outlive it).
    void SetWorld(SaveSlotWorld* w) { world_ = w; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { HidePreview(); }

    void SlotClicked(GameObject* sender);
    void ShowPreviewForSlot(GameObject* sender);
    void LoadCurrentSelection();
    void SaveCurrentSelection();
    void ConfirmOverwiteSlot();
    void ToggleOverwriteDialog();
    void ToggleNewSaveFileNamePanel(bool value);
    void ConfirmNewFileSave();
    void CancelNewFileSave();
    void DeleteClicked(GameObject* sender);
    void ToggleDeleteConfirmPanel(bool value);
    void DeleteConfirm();
    void DeleteCancel();
    void RenameClicked(GameObject* sender);
    void ToggleRenamePanel(bool value, const std::string& displayString = {});
    void RenameConfirm(const std::string& displayName = {});
    void RenameCancel();
    void AutoloadToggleChanged(bool val);
    void HidePreview();
    void ClosePanel();
    void UpdateFileList();
    void PopulateList();
    void DeselectAll();
    void SetRowHighlighted(GameObject* row, bool value);

    // The keys PopulateList shows, in order.
    std::vector<std::string> RowKeys() const;
    // What a row of that key reads; `number` counts the saved bridges from 1.
    std::string RowText(const std::string& key, int number) const;
    // The list container's height for that many rows.
    static int ListHeight(size_t rows);
    // "MMM dd yy, hh:mmtt " on the local clock, in English whatever the locale.
    static std::string SaveTimeText(int64_t unixSeconds);
    // The full path of a row's save: the automatic slots' names become their files.
    std::string FilePathForKey(const std::string& key) const;

private:
    SaveSlotWorld* World();
    // Every step of showing the dialog: rebuilt rows, nothing selected, panels shut.
    void ShowFresh();
    std::string DisplayNameForKey(const std::string& key) const;
    std::string TypedText(const Handle<GameObject>& panel) const;
    bool IsSandbox() { return World() && World()->IsSandbox(); }

    std::unique_ptr<SaveSlotWorld> ownWorld_;
    SaveSlotWorld* world_ = nullptr;
};

}  // namespace vz::game
