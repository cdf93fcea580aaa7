#pragma once

#include <string>

#include "levels/LevelManager.h"
#include "world/WorldBehaviourScript.h"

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

    bool IsTutorial() const { return LevelCategory() == LevelManager::LevelCategory::Tutorial; }
    bool IsSandboxLevel() const { return LevelCategory() == LevelManager::LevelCategory::Sandbox; }
    // The main-menu level, which plays by itself and takes no shortcut. Asked every frame, so a
    // world that keeps the name should answer without copying it.
    virtual bool IsMainMenuLevel() const { return LevelName() == "Intro_001"; }
};

}  // namespace vz::game
