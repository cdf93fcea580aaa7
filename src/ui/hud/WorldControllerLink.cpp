/*
 * Answers the HUD's questions about the running game and passes its commands on, without keeping
 * any state of its own here. The world controller is looked up anew on each call, and when there
 * is none, commands are dropped and queries give a fixed or stored fallback. Line tracer controls,
 * bridge previews, level data and the overlay come from their own singletons instead, so they do
 * not depend on a world being found.
 */
#include "ui/hud/WorldControllerLink.h"

#include "core/SettingsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "tutorial/VuzazevOverlay.h"
#include "world/BridgePreviewMaker.h"
#include "world/LinesCanvasManager.h"
#include "world/UndoQueueBehaviourScript.h"

namespace vz::game {

// The result is not cached, so a controller from an earlier scene is not held on to. Null is an
// ordinary result that callers must handle, and each call costs a search, which is why methods
// fetch it once into a local.
WorldBehaviourScript* WorldControllerLink::World() const { return FindObjectOfType<WorldBehaviourScript>(false); }

// Takes a pointer to a bool member so the simple state queries share one null check. With no world
// each of them reads false: IsPaused, for example, does not tell a running game from an absent
// one.
bool WorldControllerLink::Flag(bool WorldBehaviourScript::*flag) const {
    const WorldBehaviourScript* world = World();
    return world && world->*flag;
}

bool WorldControllerLink::IsSimulating() const { return Flag(&WorldBehaviourScript::simulating); }

bool WorldControllerLink::IsPaused() const { return Flag(&WorldBehaviourScript::paused); }

bool WorldControllerLink::IsDrawing() const { return Flag(&WorldBehaviourScript::drawing); }

bool WorldControllerLink::IsPasting() const { return Flag(&WorldBehaviourScript::pasting); }

bool WorldControllerLink::IsCameraAnimating() const { return Flag(&WorldBehaviourScript::cameraAnimating); }

// Only the sandbox has a creator to be in.
bool WorldControllerLink::IsCreatorModeActive() const {
    const WorldBehaviourScript* world = World();
    return world && world->creatorModeActive && IsSandboxLevel();
}

// No world counts as nothing selected.
int WorldControllerLink::SelectedObjectsCount() const {
    const WorldBehaviourScript* world = World();
    return world ? static_cast<int>(world->selectedObjects.size()) : 0;
}

// The fallback is 99, not 0, so a missing world does not read as used up. IsResourceAvailable
// falls back to false, so do not work out one answer from the other.
int WorldControllerLink::AmountLeftForResource(BrushType brush) const {
    const WorldBehaviourScript* world = World();
    return world ? world->AmountLeftForResource(brush) : 99;
}

bool WorldControllerLink::IsResourceAvailable(BrushType brush) const {
    const WorldBehaviourScript* world = World();
    return world && world->IsResourceAvailable(brush);
}

// False can mean that the world refuses or that there is no world; the caller cannot tell which.
bool WorldControllerLink::CanStartSimulation() const {
    const WorldBehaviourScript* world = World();
    return world && world->CanStartSimulation();
}

// Returns nothing, so a caller that must know whether the simulation began has to ask IsSimulating
// afterwards.
void WorldControllerLink::StartSimulation() {
    if (WorldBehaviourScript* world = World()) world->StartSimulation();
}

void WorldControllerLink::StopSimulation(bool resetPositions, bool saveCameraValues) {
    if (WorldBehaviourScript* world = World()) world->StopSimulation(resetPositions, saveCameraValues);
}

void WorldControllerLink::SetPause(bool value) {
    if (WorldBehaviourScript* world = World()) world->SetPause(value);
}

// Without a world nothing is toggled and the current time scale is returned, so the caller gets
// the speed that is still in force.
float WorldControllerLink::TogglePause() {
    WorldBehaviourScript* world = World();
    return world ? world->TogglePause() : Time::timeScale();
}

void WorldControllerLink::SetTimeScale(float value) {
    if (WorldBehaviourScript* world = World()) world->SetTimeScale(value);
}

// The fallback reports the stored setting and does not flip it, so repeated calls without a world
// keep giving the same answer.
bool WorldControllerLink::ToggleGrid() {
    WorldBehaviourScript* world = World();
    return world ? world->ToggleGrid() : SettingsManager::Instance()->gridSnap;
}

// Same fallback as the grid, but the stored value is a number: only 1 counts as on, and any other
// value gives false.
bool WorldControllerLink::ToggleStress() {
    WorldBehaviourScript* world = World();
    return world ? world->ToggleStress() : SettingsManager::Instance()->showStress == 1;
}

void WorldControllerLink::InterruptDrawing() {
    if (WorldBehaviourScript* world = World()) world->InterruptDrawing();
}

void WorldControllerLink::DeselectAllObjects() {
    if (WorldBehaviourScript* world = World()) world->DeselectAllObjects();
}

// Reads as the road brush when there is no world, so callers always get a valid brush.
WorldControllerLink::BrushType WorldControllerLink::Brush() const {
    const WorldBehaviourScript* world = World();
    return world ? world->brushType : BrushType::BrushRoad;
}

// The controller's tool command for the brush; brushes without one are only stored.
void WorldControllerLink::GUIBrush(BrushType brush) {
    // Each listed brush goes through the controller's own command, so BrushRope calls GUIBrushRope
    // instead of writing brushType here. A brush added later with a command of its own needs a
    // case, or it falls to the default and is merely stored.
    WorldBehaviourScript* world = World();
    if (!world) return;
    switch (brush) {
        case BrushType::BrushRoad: world->GUIBrushRoad(); break;
        case BrushType::BrushSegment: world->GUIBrushSegment(); break;
        case BrushType::BrushSegmentStrong: world->GUIBrushSegmentStrong(); break;
        case BrushType::BrushPiston: world->GUIBrushPiston(); break;
        case BrushType::BrushRope: world->GUIBrushRope(); break;
        case BrushType::BrushCableStrong: world->GUIBrushCableStrong(); break;
        case BrushType::BrushSuspension: world->GUIBrushSuspension(); break;
        case BrushType::BrushDelete: world->GUIBrushDelete(); break;
        case BrushType::BrushMove: world->GUIBrushMove(); break;
        case BrushType::BrushSelect: world->GUIBrushSelect(); break;
        case BrushType::BrushLineTracer: world->GUIBrushLineTracer(); break;
        case BrushType::BrushHydraulicController: world->GUIBrushHydraulicsController(); break;
        default: world->brushType = brush; break;
    }
}

void WorldControllerLink::GUIUndo() {
    if (WorldBehaviourScript* world = World()) world->GUIUndo();
}

void WorldControllerLink::GUIRedo() {
    if (WorldBehaviourScript* world = World()) world->GUIRedo();
}

// A found world is expected to have its undo queue already, since only the world itself is
// checked. No world means nothing to undo.
bool WorldControllerLink::AnythingLeftToUndo() const {
    WorldBehaviourScript* world = World();
    return world && world->UndoQueue()->AnythingLeftToUndo();
}

bool WorldControllerLink::AnythingLeftToRedo() const {
    WorldBehaviourScript* world = World();
    return world && world->UndoQueue()->AnythingLeftToRedo();
}

// This call and the two after it go to the world, which handles the tracing and filling. The
// handles, density and shape of the tracer are set on the lines canvas further down.
void WorldControllerLink::InterruptTracing() {
    if (WorldBehaviourScript* world = World()) world->InterruptTracing();
}

void WorldControllerLink::LineTracerFill() {
    if (WorldBehaviourScript* world = World()) world->LineTracerFill();
}

void WorldControllerLink::UpdateLineTracerMaxFillPreviewNodes() {
    if (WorldBehaviourScript* world = World()) world->UpdateLineTracerMaxFillPreviewNodes();
}

// The tracer controls from here to TracerSetShapeSilent skip the world and use the canvas
// manager's instance directly, so that instance must exist before the HUD calls them.
void WorldControllerLink::TracerShowHandles(bool value) { LinesCanvasManager::Instance()->LineTracerShowHandles(value); }

bool WorldControllerLink::TracerIsVisible() const { return LinesCanvasManager::Instance()->LineTracerIsVisible(); }

// Hands back the canvas manager's answer, so the caller need not track the lock itself.
bool WorldControllerLink::TracerToggleTangentLock() { return LinesCanvasManager::Instance()->LineTracerToggleTangetLock(); }

void WorldControllerLink::TracerChangeDensity(int value) { LinesCanvasManager::Instance()->LineTracerChangeDensity(value); }

void WorldControllerLink::TracerFlip() { LinesCanvasManager::Instance()->LineTracerFlip(); }

void WorldControllerLink::TracerSetShape(int preset) { LinesCanvasManager::Instance()->LineTracerSetShape(preset); }

void WorldControllerLink::TracerSetShapeSilent(int preset) { LinesCanvasManager::Instance()->LineTracerSetShapeSilent(preset); }

// Switches the mode itself, whereas GUIBrush with the hydraulic controller brush runs the tool
// command.
void WorldControllerLink::EnableHydraulicsControllerMode(bool value) {
    if (WorldBehaviourScript* world = World()) world->EnableHydraulicsControllerMode(value);
}

void WorldControllerLink::HydraulicControllerSelectAll(bool selected) {
    if (WorldBehaviourScript* world = World()) world->HydraulicControllerSelectAll(selected);
}

// The flag is handed on as given; what may be interrupted without it is the world's decision.
void WorldControllerLink::InterruptPasting(bool force) {
    if (WorldBehaviourScript* world = World()) world->InterruptPasting(force);
}

void WorldControllerLink::DeleteSelectedObjects() {
    if (WorldBehaviourScript* world = World()) world->DeleteSelectedObjects();
}

void WorldControllerLink::CopySelectedObjects(bool deselect) {
    if (WorldBehaviourScript* world = World()) world->CopySelectedObjects(deselect);
}

void WorldControllerLink::CutSelectedObjects() {
    if (WorldBehaviourScript* world = World()) world->CutSelectedObjects();
}

void WorldControllerLink::ClipboardFlipHorizontal() {
    if (WorldBehaviourScript* world = World()) world->ClipboardFlipHorizontal();
}

void WorldControllerLink::ClipboardFlipVertical() {
    if (WorldBehaviourScript* world = World()) world->ClipboardFlipVertical();
}

// The step is passed on unchanged, with no range check or unit conversion here. The same holds for
// ClipboardRotateStart.
void WorldControllerLink::ClipboardRotateStep(float step) {
    if (WorldBehaviourScript* world = World()) world->ClipboardRotateStep(step);
}

void WorldControllerLink::ClipboardRotateStart(float step) {
    if (WorldBehaviourScript* world = World()) world->ClipboardRotateStart(step);
}

void WorldControllerLink::CreateFromClipboard() {
    if (WorldBehaviourScript* world = World()) world->CreateFromClipboard();
}

// The level comes from LevelManager and not from the world, so a name can be available while no
// controller is found. No active level gives an empty string.
std::string WorldControllerLink::LevelName() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->levelName : std::string();
}

// Sets the flag on the world directly, while listening for the payload goes through a method call.
// Both are lost if no world exists at that moment, since nothing is kept to apply later.
void WorldControllerLink::SetKelvaTwitchViewerEditing(bool value) {
    if (WorldBehaviourScript* w = World()) w->kelvaTwitchViewerEditing = value;
}

void WorldControllerLink::ListenForKelvaTwitchPayload(bool value) {
    if (WorldBehaviourScript* w = World()) w->KelvaTwitchViewerListenForPayload(value);
}

// False also covers a missing world, so no push is requested then.
bool WorldControllerLink::KelvaTwitchNeedsPushViewer() {
    WorldBehaviourScript* w = World();
    return w && w->KelvaTwitchNeedsPushViewer();
}

void WorldControllerLink::KelvaTwitchDebugPushStreamer() {
    if (WorldBehaviourScript* w = World()) w->KelvaTwitchDebugPushStreamer();
}

bool WorldControllerLink::KelvaTwitchDebugPushViewer() {
    WorldBehaviourScript* w = World();
    return w && w->KelvaTwitchDebugPushViewer();
}

// Needs no world controller. The JSON and the image pointer are handed on unchecked.
void WorldControllerLink::MakeBridgePreview(const std::string& saveJson, ui::Image* image) {
    BridgePreviewMaker::Instance()->MakePreviewForSaveFileIntoImage(saveJson, image);
}

// The match is on the exact level name, so renaming that level makes this false. Having no active
// level also gives false.
bool WorldControllerLink::IsMainMenuLevel() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level && level->levelName == "Intro_001";
}

// With no active level this says Tutorial, so the result alone does not prove that a tutorial
// level is open.
LevelManager::LevelCategory WorldControllerLink::LevelCategory() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->levelCategory : LevelManager::LevelCategory::Tutorial;
}

// Likewise falls back to Scene; test for an empty LevelName first if the difference matters.
LevelManager::FileType WorldControllerLink::LevelFileType() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->fileType : LevelManager::FileType::Scene;
}

// Asks the overlay singleton directly, so its instance must exist by the time the HUD calls this.
bool WorldControllerLink::IsOverlayShowing() const {
    return VuzazevOverlay::Instance()->IsOverlayShowing();
}

}  // namespace vz::game
