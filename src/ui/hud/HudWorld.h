#pragma once

#include <string>
#include <vector>

#include "core/Static.h"
#include "levels/LevelManager.h"
#include "progress/StatsContainer.h"
#include "progress/UserProgressContainer.h"
#include "world/WorldBehaviourScript.h"

namespace vz::ui {
class Image;
}

namespace vz::game {

// What the in-level HUD asks of the world controller, the level catalogue and the screens that can
// cover it. The HUD only ever talks to the world through this surface, so its tests drive it with a
// recording fake and the real game with WorldControllerLink.
class HudWorld {
public:
    using BrushType = WorldBehaviourScript::BrushType;
    virtual ~HudWorld() = default;

    // --- State of the world controller -----------------------------------------------------------
    virtual bool IsSimulating() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsDrawing() const = 0;
    virtual bool IsPasting() const = 0;
    virtual bool IsCameraAnimating() const = 0;
    virtual bool IsCreatorModeActive() const = 0;
    virtual int SelectedObjectsCount() const = 0;
    virtual bool IsResourceAvailable(BrushType brush) const = 0;

    // --- Run control -------------------------------------------------------------------------------
    // False while a tutorial step forbids running, on the audience level, while a level preloads,
    // while the camera moves, or when the sandbox's creator refuses.
    virtual bool CanStartSimulation() const = 0;
    virtual void StartSimulation() = 0;
    virtual void StopSimulation(bool resetPositions, bool saveCameraValues) = 0;
    // Pauses or resumes a running simulation; returns the time scale afterwards.
    virtual float TogglePause() = 0;
    // Remembers the run's time scale; a paused run resumes at it.
    virtual void SetTimeScale(float value) = 0;
    // Each flips and stores its setting (unchanged while a tutorial runs) and returns the state after.
    virtual bool ToggleGrid() = 0;
    virtual bool ToggleStress() = 0;
    virtual void SwitchToCreatorMode() = 0;

    // --- Editing -------------------------------------------------------------------------------------
    virtual void InterruptDrawing() = 0;
    virtual void InterruptPasting(bool force) = 0;
    virtual void DeselectAllObjects() = 0;
    virtual void DeleteSelectedObjects() = 0;
    virtual void CopySelectedObjects(bool deselect) = 0;
    virtual void CutSelectedObjects() = 0;
    virtual void ClipboardFlipHorizontal() = 0;
    virtual void ClipboardFlipVertical() = 0;
    // +1 turns left, -1 right; acts only while pasting, a moment after the press.
    virtual void ClipboardRotateStep(float step) = 0;

    // --- Tools, undo, tracer and hydraulics controller (the tool bar and its side panels) ----------
    // The active tool.
    virtual BrushType Brush() const = 0;
    // Makes the brush the active tool (GUIBrushRoad ... GUIBrushSelect, GUIBrushHydraulicsController),
    // ending a drawing or a paste as the world's rules say.
    virtual void GUIBrush(BrushType brush) = 0;
    // Refused while simulating, while a fill traces, while drawing is locked and when a tutorial
    // forbids it.
    virtual void GUIUndo() = 0;
    virtual void GUIRedo() = 0;
    virtual bool AnythingLeftToUndo() const = 0;
    virtual bool AnythingLeftToRedo() const = 0;
    virtual void CreateFromClipboard() = 0;
    // +1 turns left, -1 right, at once; ClipboardRotateStep goes on while the button is held.
    virtual void ClipboardRotateStart(float step) = 0;
    // Stops tracing, clears the arc and shuts the tracer panel and the live measure.
    virtual void InterruptTracing() = 0;
    // Fills the traced arc with the material chosen before the tracer.
    virtual void LineTracerFill() = 0;
    // Respaces the arc's node preview for the fill length the HUD's slider shows.
    virtual void UpdateLineTracerMaxFillPreviewNodes() = 0;
    // The arc tracer's canvas.
    virtual void TracerShowHandles(bool value) = 0;
    virtual bool TracerIsVisible() const = 0;
    // Returns the new state: true is locked (mirrored tangents).
    virtual bool TracerToggleTangentLock() = 0;
    virtual void TracerChangeDensity(int value) = 0;
    virtual void TracerFlip() = 0;
    // Applies the shape preset (0 flat ... 3) and retraces; silent stores it only.
    virtual void TracerSetShape(int preset) = 0;
    virtual void TracerSetShapeSilent(int preset) = 0;
    // The hydraulics controller panel opened (true) or shut.
    virtual void EnableHydraulicsControllerMode(bool value) = 0;
    // Nothing while no event is chosen.
    virtual void HydraulicControllerSelectAll(bool selected) = 0;

    // --- The level being played ----------------------------------------------------------------------
    // Empty, Tutorial and Scene while no level is current.
    virtual std::string LevelName() const = 0;
    virtual LevelManager::LevelCategory LevelCategory() const = 0;
    virtual LevelManager::FileType LevelFileType() const = 0;

    // --- Screens that take the input away ------------------------------------------------------------
    // The overlay host shows one of its panels.
    virtual bool IsOverlayShowing() const = 0;
    // The replay editor shows.
    virtual bool IsReplayEditorShowing() const = 0;
    // The sandbox's layout file menu shows.
    virtual bool IsSandboxFileMenuShowing() const = 0;

    // --- Results, level flow and modal panels ---------------------------------------------------------
    // What the result screens, the exit and quit paths, the save/load/clear entry points and the
    // HUD's panels ask of the world controller, the catalogue and the progress store. Each answers
    // "nothing there" and does nothing by default, so a world that lacks an operation stays safe.
    using CompletionState = UserProgressContainer::CompletionState;
    virtual float MaxStressDuringLastSimulationPercentage() const { return 0.0f; }
    virtual float FootprintForBridge() const { return 0.0f; }
    // The level's whole budget (0 for unlimited).
    virtual int TotalBudget() const { return 0; }
    virtual bool HasNextLevel() const { return false; }
    virtual bool HasCompletedTutorial() const { return false; }
    virtual void SaveToBudgetSaveSlot() {}
    virtual void SaveToAutoSaveSlot() {}
    // The bridge as a compressed save text, for the statistics upload.
    virtual std::string SaveUserProgressToBase64String() { return {}; }
    virtual void UploadStatsForLevel(const std::string& /*levelName*/, int /*budget*/, float /*maxStress*/,
                                     float /*footprint*/, const std::string& /*saveText*/, int /*k*/) {}
    // The level's budget histogram of that kind; null when there is none.
    virtual const StatsContainer* BudgetHistogram(StatsType /*type*/) const { return nullptr; }
    // The rate prompt's rule and answers, and the other progress writes.
    virtual bool ShouldShowRatePanel() { return false; }
    virtual void SetLastVersionRated(int /*version*/) {}
    virtual void SetCurrentWorldIndex(int /*index*/) {}
    virtual void SaveUserProgressNow() {}
    // The next catalogue level becomes current and the preloaded one slides in.
    virtual void ProgressToNextLevel() {}
    virtual void ExecuteLevelSwap() {}
    virtual void DestroyUpcomingLevelGroup() {}
    // Leaving the level: the world's own farewell (a tutorial counts as completed), then the scene.
    virtual void ExitingWorld() {}
    virtual void LineTracerClear() {}
    virtual void LoadMainMenu() {}
    virtual void LoadLevelSelectScene() {}
    virtual void QuitApplication() {}
    virtual void SetPause(bool /*value*/) {}
    virtual void StopSimulationIfNeeded() {}
    virtual void InterruptSelectionAndPasting() {}
    // The sandbox's layout file menu opened on its save or load panel.
    virtual void ShowSandboxSavePanel() {}
    virtual void ShowSandboxLoadPanel() {}
    virtual void GUIReset() {}
    virtual void GUILoadSolution() {}
    virtual void GUISaveSolution() {}
    // Loads a bridge save text fetched with a shared replay (one frame later, then forgets it).
    virtual void ForceLoadReplaySolution(const std::string& /*saveText*/) {}
    virtual void ForceLoadWorkshopSolution() {}
    virtual void SetCameraPreset(Static::CameraPreset /*preset*/) {}
    virtual void LevelDescriptionDismissed() {}
    // The event-group run-time's running groups, in its order.
    virtual std::vector<int> ActiveGroupIDs() const { return {}; }
    // The gallery host and the store's rating page; empty when not set.
    virtual std::string GalleryServiceUrl() const { return {}; }
    virtual std::string StoreRatingUrl() const { return {}; }
    virtual void OpenURL(const std::string& /*url*/) {}

    // --- Audience viewer mode -------------------------------------------------------------------------
    // Whether the viewer may draw on the streamer's level.
    virtual void SetKelvaTwitchViewerEditing(bool) {}
    // Whether the world builds the next "KelvaTwitchLoadPayload" it hears.
    virtual void ListenForKelvaTwitchPayload(bool) {}
    // Builds and pushes the viewer's bridge as a suggestion; false (nothing sent) for an empty
    // bridge or the streamer's own.
    virtual bool KelvaTwitchNeedsPushViewer() { return false; }
    // The debug panel's manual pushes.
    virtual void KelvaTwitchDebugPushStreamer() {}
    virtual bool KelvaTwitchDebugPushViewer() { return false; }
    // Draws a bridge save JSON into the image (the suggestion preview).
    virtual void MakeBridgePreview(const std::string& /*saveJson*/, ui::Image* /*image*/) {}

    bool IsTutorial() const { return LevelCategory() == LevelManager::LevelCategory::Tutorial; }
    bool IsSandboxLevel() const { return LevelCategory() == LevelManager::LevelCategory::Sandbox; }
    // The main-menu level, which plays by itself and takes no shortcut. Asked every frame, so a
    // world that keeps the name should answer without copying it.
    virtual bool IsMainMenuLevel() const { return LevelName() == "Intro_001"; }
    // Pieces of the material the player may still place; 99 when it has no limit.
    virtual int AmountLeftForResource(BrushType) const { return 99; }
};

}  // namespace vz::game
