#pragma once

#include "engine/scene/Object.h"
#include "ui/hud/HudWorld.h"

namespace vz::game {

// The HUD's view of the real game: the scene's world controller, the level catalogue, the overlay
// host. Where the world controller does not yet keep a piece of run state the HUD needs (pause, the
// run's time scale, the grid and stress switches), the link keeps it with the controller's rules;
// without a world controller every command does nothing and every query answers "idle".
class WorldControllerLink : public HudWorld {
public:
    bool IsSimulating() const override;
    bool IsPaused() const override { return paused_; }
    bool IsDrawing() const override { return false; }
    bool IsPasting() const override { return false; }
    bool IsCameraAnimating() const override { return false; }
    bool IsCreatorModeActive() const override { return false; }
    int SelectedObjectsCount() const override { return 0; }
    bool IsResourceAvailable(BrushType brush) const override;

    bool CanStartSimulation() const override;
    void StartSimulation() override;
    void StopSimulation(bool resetPositions, bool saveCameraValues) override;
    float TogglePause() override;
    void SetTimeScale(float value) override;
    bool ToggleGrid() override;
    bool ToggleStress() override;
    void SwitchToCreatorMode() override {}

    void InterruptDrawing() override {}
    void InterruptPasting(bool) override {}
    void DeselectAllObjects() override {}
    void DeleteSelectedObjects() override {}
    void CopySelectedObjects(bool) override {}
    void CutSelectedObjects() override {}
    void ClipboardFlipHorizontal() override {}
    void ClipboardFlipVertical() override {}
    void ClipboardRotateStep(float) override {}

    std::string LevelName() const override;
    LevelManager::LevelCategory LevelCategory() const override;
    LevelManager::FileType LevelFileType() const override;

    bool IsOverlayShowing() const override;
    // Neither screen is part of the game yet.
    bool IsReplayEditorShowing() const override { return false; }
    bool IsSandboxFileMenuShowing() const override { return false; }

private:
    WorldBehaviourScript* World() const;
    void SetPause(bool value);

    bool paused_ = false;
    float runTimeScale_ = 1.0f;
};

}  // namespace vz::game
