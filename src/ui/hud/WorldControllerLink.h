/*
 * Connects the HUD's HudWorld interface to the live game by forwarding each command or query to
 * the object that owns the operation. Many members ask World() for the scene's controller at the
 * moment of the call and test the pointer before using it. Others go to the level, statistics and
 * progress managers, to the line tracer or to the platform, and so do not depend on a controller
 * being present. The class adds no fields of its own, so it holds no pointer that a scene change
 * could leave stale.
 */
#pragma once

#include "engine/scene/Object.h"
#include "ui/hud/HudWorld.h"

namespace vz::game {

// The HUD's view of the real game: the scene's world controller, the level catalogue, the overlay
// host. Run control, speed, pause and the stress switch are the controller's own. Without a world
// controller every command does nothing and every query answers "idle".
class WorldControllerLink : public HudWorld {
public:
    // StopSimulationIfNeeded() asks this first, so the answer decides whether a stop is issued at
    // all.
    bool IsSimulating() const override;
    bool IsPaused() const override;
    bool IsDrawing() const override;
    bool IsPasting() const override;
    bool IsCameraAnimating() const override;
    bool IsCreatorModeActive() const override;
    int SelectedObjectsCount() const override;
    bool IsResourceAvailable(BrushType brush) const override;
    int AmountLeftForResource(BrushType brush) const override;

    bool CanStartSimulation() const override;
    void StartSimulation() override;
    // Both choices are left to the caller; StopSimulationIfNeeded() passes true for each of them.
    void StopSimulation(bool resetPositions, bool saveCameraValues) override;
    float TogglePause() override;
    void SetTimeScale(float value) override;
    bool ToggleGrid() override;
    bool ToggleStress() override;
    // The empty body only fulfils the interface: a call changes nothing, whether or not there is a
    // world.
    void SwitchToCreatorMode() override {}

    void InterruptDrawing() override;
    void InterruptPasting(bool force) override;
    void DeselectAllObjects() override;
    void DeleteSelectedObjects() override;
    void CopySelectedObjects(bool deselect) override;
    void CutSelectedObjects() override;
    void ClipboardFlipHorizontal() override;
    void ClipboardFlipVertical() override;
    void ClipboardRotateStep(float step) override;

    BrushType Brush() const override;
    void GUIBrush(BrushType brush) override;
    void GUIUndo() override;
    void GUIRedo() override;
    bool AnythingLeftToUndo() const override;
    bool AnythingLeftToRedo() const override;
    void CreateFromClipboard() override;
    void ClipboardRotateStart(float step) override;
    void InterruptTracing() override;
    void LineTracerFill() override;
    void UpdateLineTracerMaxFillPreviewNodes() override;
    void TracerShowHandles(bool value) override;
    bool TracerIsVisible() const override;
    bool TracerToggleTangentLock() override;
    void TracerChangeDensity(int value) override;
    void TracerFlip() override;
    void TracerSetShape(int preset) override;
    void TracerSetShapeSilent(int preset) override;
    void EnableHydraulicsControllerMode(bool value) override;
    void HydraulicControllerSelectAll(bool selected) override;

    std::string LevelName() const override;
    bool IsMainMenuLevel() const override;
    void SetKelvaTwitchViewerEditing(bool value) override;
    void ListenForKelvaTwitchPayload(bool value) override;
    bool KelvaTwitchNeedsPushViewer() override;
    void KelvaTwitchDebugPushStreamer() override;
    bool KelvaTwitchDebugPushViewer() override;
    void MakeBridgePreview(const std::string& saveJson, ui::Image* image) override;
    LevelManager::LevelCategory LevelCategory() const override;
    LevelManager::FileType LevelFileType() const override;

    bool IsOverlayShowing() const override;
    // Neither screen is part of the game yet.
    bool IsReplayEditorShowing() const override { return false; }
    // A constant answer, so a caller that tests it takes the branch for a closed menu.
    bool IsSandboxFileMenuShowing() const override { return false; }

    // --- Results, level flow and modal panels (WorldControllerLinkResults.cpp) ------------------------
    // Where the world controller does not have an operation yet (the level swap, dropping the
    // preloaded level) the link does nothing.
    float MaxStressDuringLastSimulationPercentage() const override;
    // Zero is also the answer when there is no world, so it cannot be read as proof that a bridge
    // was measured.
    float FootprintForBridge() const override;
    int TotalBudget() const override;
    // True needs both a next entry in the catalogue and a readable level file. The file is read on
    // each call, so this costs more than a plain flag.
    bool HasNextLevel() const override;
    bool HasCompletedTutorial() const override;
    void SaveToBudgetSaveSlot() override;
    void SaveToAutoSaveSlot() override;
    // Returns an empty string without a world, so a caller has to be ready for empty save text.
    std::string SaveUserProgressToBase64String() override;
    // Takes every figure from the caller and passes it to the statistics manager; the world is not
    // asked for anything.
    void UploadStatsForLevel(const std::string& levelName, int budget, float maxStress, float footprint,
                             const std::string& saveText, int k) override;
    // Looks up the level that is active at the time of the call, so ask again after a level change
    // instead of keeping the pointer.
    const StatsContainer* BudgetHistogram(StatsType type) const override;
    bool ShouldShowRatePanel() override;
    void SetLastVersionRated(int version) override;
    void SetCurrentWorldIndex(int index) override;
    void SaveUserProgressNow() override;
    void ProgressToNextLevel() override;
    void ExecuteLevelSwap() override;
    void DestroyUpcomingLevelGroup() override;
    void ExitingWorld() override;
    // Goes to the scene's LinesCanvasManager, not to the world, and does nothing if there is none.
    void LineTracerClear() override;
    void LoadMainMenu() override;
    void LoadLevelSelectScene() override;
    void QuitApplication() override;
    void SetPause(bool value) override;
    // May be called at any time: when no simulation runs, it leaves everything as it is.
    void StopSimulationIfNeeded() override;
    void InterruptSelectionAndPasting() override;
    void GUIReset() override;
    void GUILoadSolution() override;
    void GUISaveSolution() override;
    // The save text travels through the settings store and not as an argument to the world, so the
    // store has to be filled first.
    void ForceLoadReplaySolution(const std::string& saveText) override;
    void ForceLoadWorkshopSolution() override;
    void SetCameraPreset(Static::CameraPreset preset) override;
    void LevelDescriptionDismissed() override;
    // Returned by value and empty when the scene has no node event manager, so it can be looped
    // over without a check.
    std::vector<int> ActiveGroupIDs() const override;
    std::string GalleryServiceUrl() const override;
    std::string StoreRatingUrl() const override;
    void OpenURL(const std::string& url) override;

private:
    // Null when there is no world controller, so test the result before each use. It is const yet
    // returns a mutable pointer, which lets queries and commands share the one lookup.
    WorldBehaviourScript* World() const;
    // The world's flag, false without a world.
    bool Flag(bool WorldBehaviourScript::*flag) const;
};

}  // namespace vz::game
