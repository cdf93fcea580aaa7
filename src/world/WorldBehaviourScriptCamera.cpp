/*
 * Hands the controller's camera requests to one CameraViews object, built on first use and reused
 * afterwards, and puts the editing display back in FinishedCameraMove when a move ends with
 * cameraState at Editing.
 */
#include "world/WorldBehaviourScript.h"

#include "world/BridgeFeedback.h"
#include "world/CameraViews.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {

CameraViews& WorldBehaviourScript::Views() {
    if (!cameraViews_) cameraViews_ = std::make_unique<CameraViews>(*this);
    return *cameraViews_;
}

void WorldBehaviourScript::PerformCameraMovement(Vector3 pos, Vector3 rot, float ortSize, float duration) {
    Views().PerformCameraMovement(pos, rot, ortSize, duration);
}

void WorldBehaviourScript::AnimateCameraToSimulationMode(float duration) { Views().AnimateCameraToSimulationMode(duration); }

void WorldBehaviourScript::AnimateCameraToEditingMode(bool defaultPosition, float duration, float /*yOffsetpercentage*/) {
    Views().AnimateCameraToEditingMode(defaultPosition, duration);
}

void WorldBehaviourScript::AnimateEditorCameraTo(Vector2 pos, float ortSize, float duration) {
    Views().AnimateEditorCameraTo(pos, ortSize, duration);
}

void WorldBehaviourScript::SetCameraPreset(Static::CameraPreset preset) { Views().SetCameraPreset(preset); }

void WorldBehaviourScript::AnimateConstrastOfEditorRoutine(float duration) { Views().AnimateContrastOfEditor(duration); }

void WorldBehaviourScript::AnimateConstrastOfSimulatorRoutine(float duration) {
    Views().AnimateContrastOfSimulator(duration);
}

void WorldBehaviourScript::FinishedCameraMove() {
    // A move that ended in another state leaves the grid, the choosers and the tracer panel as
    // they are.
    if (cameraState != CameraState::Editing) return;
    ShowGrid();
    PrepareForEditing();
    // Not forced, so the choosers are switched only if the new camera size changes whether they
    // should show.
    UpdateVisibilityOfSplitJointChoosers(false);
    // The panel follows the result of this call, not the brush.
    if (LinesCanvasManager::Instance()->LineTracerSetVisibilityForSimulation(true))
        Feedback().ShowLineTracerPanel(true, brushType == BrushType::BrushLineTracer);
}

}  // namespace vz::game
