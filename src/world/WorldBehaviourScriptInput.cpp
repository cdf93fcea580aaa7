// The building screen's input: the per-frame handler with its gates and modifier keys, the press,
// drag and release of every tool, and the tool commands. Split from the controller because it is
// the one place that reads the pointer; everything it changes goes through the graph, budget and
// guide-line operations the other files of the controller hold.
#include <cmath>
#include <string>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Hotkeys.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "online/ReplayManagerUI.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"
#include "pieces/SuspensionMoveHandleComponent.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/ScriptLocalization.h"
#include "world/BridgeFeedback.h"
#include "world/ClipboardManager.h"
#include "world/InputWrapper.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Rule = BridgeFeedback::TutorialRule;
using Action = SettingsManager::KeyMapAction;

constexpr float kErrorBoxSeconds = 2.0f;
// Split anchors can be picked a little off their centre with the hydraulics tool, while presses
// with the drawing tools pass a tolerance of 0.
constexpr float kHydraulicPickTolerance = 0.25f;
constexpr float kHandleProbeRadius = 0.01f;
// Smallest extent given to a selection box, so that a click without a drag still covers some area.
constexpr float kMinimumBoxSide = 0.1f;
constexpr float kTracerSnap = 0.25f;
constexpr int kTutorialTracerShape = 2;

AnchorBehaviourScript* AnchorOf(GameObject* go) { return go ? go->GetComponent<AnchorBehaviourScript>() : nullptr; }

// The tools that build pieces; the others never run the drawing release.
bool HasMaker(Brush b) {
    switch (b) {
        case Brush::BrushRoad:
        case Brush::BrushSegment:
        case Brush::BrushSegmentStrong:
        case Brush::BrushPiston:
        case Brush::BrushRope:
        case Brush::BrushSuspension:
        case Brush::BrushCableStrong: return true;
        default: return false;
    }
}

bool IsSegmentBrush(Brush b) { return b == Brush::BrushSegment || b == Brush::BrushSegmentStrong; }

// Looked up in the settings on each call; no key is cached here.
KeyCode KeyFor(Action action) { return static_cast<KeyCode>(SettingsManager::Instance()->KeyCodeForKeyAction(action)); }

Vector3 OnPlane(Vector2 p) { return {p.x, p.y, 0.0f}; }

float MaxLengthFor(Brush brush) { return BaseConnectingPiece::MaxObjectLengthForBrushType(brush); }

LinesCanvasManager* Lines() { return LinesCanvasManager::Instance(); }

void SetShown(const Handle<GameObject>& go, bool value) {
    if (GameObject* object = go.get()) object->SetActive(value);
}

// Real time, so the gap between two connections does not depend on the game's time scale.
float RealNow() { return static_cast<float>(Time::realtimeSinceStartup()); }

// The first collider on the layer within the probe circle, or none when the layer does not exist.
GameObject* ProbeLayer(Vector2 at, std::string_view layer) {
    const int index = LayerMask::NameToLayer(layer);
    // A negative index must not reach the shift below, which would be undefined behaviour.
    if (index < 0) return nullptr;
    Collider2D* hit = Physics2D::OverlapCircle(at, kHandleProbeRadius, 1u << index);
    return hit ? hit->gameObject() : nullptr;
}

}  // namespace

// --- Gates and keys ----------------------------------------------------------------------------------

bool WorldBehaviourScript::IsAudienceLevel() {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level && level->levelName == LevelManager::kAudienceLevel;
}

bool WorldBehaviourScript::CanDraw() const {
    // On the audience level this flag alone decides; simulating and drawingLocked are not
    // consulted.
    if (IsAudienceLevel()) return kelvaTwitchViewerEditing;
    return !simulating && !drawingLocked;
}

void WorldBehaviourScript::Update() {
    // Before any input: the audience push marked since the last frame.
    KelvaTwitchPushIfDue();
    // Leaves before the keys are polled and without touching the modifier state, so a held mode is
    // kept as it was while one of these is up.
    if (VuzazevOverlay::Instance()->IsOverlayShowing() || ReplayManagerUI::Instance()->IsShowing() || lockForFillTracing)
        return;
    // Here the modes are switched off on purpose. Keys are not polled while a panel is open, so a
    // modifier released in the meantime would otherwise leave its mode and cursor active.
    if (Feedback().IsSomePanelShowing() || creatorModeActive) {
        if (movingAchorActivated) SetCursorNormal();
        movingAchorActivated = false;
        if (deletingActivated) {
            SetCursorNormal();
            deletingActivated = false;
            SetShown(deleteBoxGameObject, false);
        }
        return;
    }
    if (IsIntroLevel()) return;
    // Comes before the pointer checks, so modifiers, undo and redo work with no press and with the
    // pointer over the UI.
    PollModifierKeys();
    // A one-time request: the flag is cleared after the clean-up and has to be set again for
    // another.
    if (cleanUpNextFrame) {
        RemoveOrphanAnchors(true);
        cleanUpNextFrame = false;
    }
    // Stops pointer input only. The keys above were already handled under their own tutorial
    // rules.
    if (Feedback().TutorialActive() && Feedback().TutorialForbids(Rule::Interaction)) return;
    // The tools work with exactly one touch; with none or with two the frame ends here.
    if (InputWrapper::Input::touchCount() != 1) return;
    ui::EventSystem& events = ui::EventSystem::Current();
    // A selected UI element also keeps the press from the tools, even when the pointer is not
    // above it.
    if (events.IsPointerOverGameObject() || events.currentSelectedGameObject())
        return;
    const Touch touch = InputWrapper::Input::GetTouch(0);
    // Runs ahead of the tool handling and does not consume the touch, so the same press also
    // reaches the active tool.
    ForwardClick(touch);
    switch (touch.phase) {
        case TouchPhase::Began: InputPress(touch.position); break;
        case TouchPhase::Ended: InputRelease(touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: InputDrag(touch.position); break;
        case TouchPhase::Canceled: break;
    }
}

// Turns held keys into modes. The mode flags double as the memory of the last frame: work that
// belongs to the moment of pressing or letting go is done only when the flag and the key disagree.
void WorldBehaviourScript::PollModifierKeys() {
    const bool tutorial = Feedback().TutorialActive();
    // While movingWithSecondary is set, a press on an anchor has turned on the move mode, not the
    // key. Polling then would see the key up and end the move in mid-drag.
    if (!(tutorial && Feedback().TutorialForbids(Rule::Move)) && !movingWithSecondary) {
        if (ui::Hotkeys::GetKey(KeyFor(Action::MoveModifier))) {
            // Only on the first frame of holding the key. Repeating the interruption each frame
            // would drop the anchor that is being dragged with the modifier.
            if (!movingAchorActivated) {
                InterruptDrawing();
                InterruptPasting(false);
                if (!selectedObjects.empty())
                    SetCursorSelectionToggle();
                else
                    SetCursorMove();
            }
            movingAchorActivated = true;
        } else {
            if (movingAchorActivated) SetCursorNormal();
            movingAchorActivated = false;
        }
    }
    if (!(tutorial && Feedback().TutorialForbids(Rule::Select))) {
        if (ui::Hotkeys::GetKey(KeyFor(Action::DeleteModifier))) {
            // The same first-frame rule as for the move key.
            if (!deletingActivated) {
                InterruptDrawing();
                InterruptPasting(false);
            }
            deletingActivated = true;
        } else if (deletingActivated) {
            SetCursorNormal();
            deletingActivated = false;
            // Hiding the box also calls off a selection in progress, because EndRelease selects
            // only while the box is active.
            SetShown(deleteBoxGameObject, false);
        }
    }
    if (simulating || (tutorial && Feedback().TutorialForbids(Rule::Undo))) return;
    // Fires once per key press, unlike the modifiers, which are read as held. If both keys go down
    // in one frame, undo wins.
    if (ui::Hotkeys::GetKeyDown(KeyFor(Action::UndoKey)))
        GUIUndo();
    else if (ui::Hotkeys::GetKeyDown(KeyFor(Action::Redo)))
        GUIRedo();
}

// --- Press ---------------------------------------------------------------------------------------------

void WorldBehaviourScript::InputPress(Vector2 screen) {
    // Marks that this gesture began on the canvas. InputDrag needs it for sliders, handles and
    // camera panning, and EndRelease clears it.
    interactableCanvas = true;
    drawingStartedWithMove = false;
    drawingStartedWithDelete = false;
    selectedAnchor = nullptr;
    const Vector2 p = GetPosition(screen);
    const Vector2 s = SnapToGrid(p, false);
    const bool tutorial = Feedback().TutorialActive();

    // Pasting goes on even when drawing is not allowed. Otherwise only the position is stored,
    // which gives a following camera pan its starting point.
    if (!CanDraw() && !pasting) {
        prevTouchPosition = p;
        return;
    }
    if (pasting) {
        // Remembers where the clipboard was grabbed, so that it does not jump to the pointer. With
        // the container at (2,1) and a press at (5,3) the offset is (3,2), and dragging to (6,3)
        // puts the container at (3,1).
        clipboardOffset = s - Clipboard()->GetContainerPosition();
        prevTouchPosition = p;
        return;
    }
    if (drawing) {
        prevTouchPosition = p;
        return;
    }
    moveOffset = Vector2{};
    // A held move modifier takes precedence over whichever tool is chosen.
    if (brushType == Brush::BrushMove || movingAchorActivated) {
        PressMove(p);
    } else if (brushType == Brush::BrushLineTracer) {
        // A trace can start only at an anchor; a press elsewhere with this tool leaves tracing
        // off.
        if (GameObject* a = FindClosestAnchor(p, 0.0f)) {
            tracing = true;
            if (levelParameters && levelParameters->isTutorial) Feedback().LineTracerSetShape(kTutorialTracerShape);
            Feedback().LineTracerStartDrawing();
            Lines()->LineTracerDrawFrom(BaseGamePiece::PlanePosition(a));
        }
    } else if (brushType == Brush::BrushHydraulicController) {
        PressHydraulicsController(p);
    } else if (brushType == Brush::BrushSelect) {
        drawingStartedWithDelete = true;
        deleteBoxOrigin = p;
        if (GameObject* box = deleteBoxGameObject.get()) {
            box->SetActive(true);
            box->transform()->SetPosition({p.x, p.y, box->transform()->position().z});
            // Starts from nothing, so the size left by the previous box is not seen before the
            // first drag.
            box->transform()->SetLocalScale(Vector3::zero());
        }
        selectedAnchor = FindClosestMovableObject(p, 0.0f);
    }

    // Sliders and handles, when nothing was picked and no modifier or gesture claims the press.
    if (!selectedAnchor && !movingAchorActivated && !deletingActivated && !tracing && !drawingStartedWithDelete) {
        const Vector2 onPlane = CastRayToPlane(Camera::main() ? Camera::main()->ScreenPointToRay(OnPlane(screen)) : Ray{})
                                    .xy();
        // Sliders are probed first, so where a slider and a handle overlap the press takes the
        // slider.
        if (GameObject* slider = ProbeLayer(onPlane, "PistonSlider")) {
            selectedPistonSlider = slider;
            if (auto* component = slider->GetComponent<PistonSliderComponent>()) {
                component->StartDragWithOffset(p);
                // The preview stays on for the drag; EndRelease turns it off, or DragPistonSlider
                // when the tutorial step is reached.
                if (PistonBehaviourScript* piston = component->piston.get()) piston->SetExtenderPreviewVisibility(true);
            }
        } else if (GameObject* handle = ProbeLayer(onPlane, "SuspensionHandle")) {
            selectedSuspensionHandle = handle;
        }
    }

    const bool drawingForbidden = tutorial && Feedback().TutorialForbids(Rule::Drawing);
    // Gathers the cases in which this press must not start a piece: the tutorial forbids it, the
    // tool does not draw, or an anchor, a slider or a trace has already claimed the press.
    const bool refused = drawingForbidden || selectedAnchor || brushType == Brush::BrushMove ||
                         brushType == Brush::BrushHydraulicController || brushType == Brush::BrushSelect ||
                         selectedPistonSlider || tracing;
    if (!refused) {
        selectedAnchor = FindClosestAnchor(p, 0.0f);
        // The delete tool keeps the anchor it found as selected but does not enter the drawing
        // state.
        if (GameObject* anchor = selectedAnchor.get(); anchor && brushType != Brush::BrushDelete) {
            DeselectAllObjects();
            drawing = true;
            drawingMaxLength = MaxLengthFor(brushType);
            if (AnchorBehaviourScript* a = AnchorOf(anchor)) a->SetHighlightVisible(true);
            UpdateTargetCirclePosition(anchor->transform()->position());
            // The circle's scale is a diameter, so it is twice the reach: a maximum length of 3
            // gives a scale of 6.
            GrowTargetCircleToScale(anchor->transform()->position(), drawingMaxLength * 2.0f);
            if (GameObject* cursor = gridSnappingCursor.get()) {
                cursor->SetActive(true);
                // Only x and y follow the pointer; the cursor keeps its own z and so its place in
                // the drawing order.
                cursor->transform()->SetPosition({s.x, s.y, cursor->transform()->position().z});
            }
            SFXManager::Instance()->PlayDialogOpen();
        }
    } else if (drawingForbidden && !(tutorial && Feedback().TutorialForbids(Rule::Move))) {
        // Drawing is forbidden but moving is not, so the press still picks an anchor. The flag
        // keeps PollModifierKeys from changing the move mode until EndRelease clears it.
        selectedAnchor = FindClosestAnchor(p, 0.0f);
        movingWithSecondary = true;
    }
    prevTouchPosition = p;
}

// Starts moving the object under the pointer. If that object is not an anchor, it stays selected
// but no move begins and no undo operation is opened.
void WorldBehaviourScript::PressMove(Vector2 p) {
    selectedAnchor = FindClosestMovableObject(p, 0.0f);
    AnchorBehaviourScript* anchor = AnchorOf(selectedAnchor.get());
    if (!anchor) return;
    // Opened and recorded before the anchor is touched, so the record holds the position it
    // started from.
    StartNewUndoOperation();
    AddUndoOperationToQueue(UndoOperationType::Move, selectedAnchor.get());
    // Keeps InputRelease from treating the end of this move as the end of a drawn piece, even if
    // the move mode has gone off by then.
    drawingStartedWithMove = true;
    drawing = true;
    movingWithSecondary = true;
    LinesCanvasManager* lines = Lines();
    lines->SetDragLineVisible(false);
    lines->AuxSetVisibile(false, -1);
    lines->LineTracerInterruptFollowing();
    SetShown(gridSnappingCursor, false);
    lines->SetCrossHairVisible(true);
    lines->SetCrossHairCenter(selectedAnchor->transform()->position());
    // Distance from pointer to anchor, kept for the whole drag. An anchor at (4,2) pressed at
    // (4.2,1.9) gives (-0.2,0.1), so a pointer at (5.2,1.9) asks for (5,2).
    moveOffset = anchor->GetPosition2() - p;
    movingAchorActivated = true;
    anchor->SetHighlightVisible(true);
}

// Adds or removes a split anchor or a piston for the selected hydraulic event. An anchor near
// enough is considered first; without an event target nothing is changed.
void WorldBehaviourScript::PressHydraulicsController(Vector2 p) {
    GameObject* target = hydraulicsControllerEventTarget.get();
    NodeEventManager* events = NodeEventManager::Instance();
    AnchorBehaviourScript* split = AnchorOf(FindClosestAnchor(p, kHydraulicPickTolerance));
    // An anchor that does not split is treated as not found, so that a piston under the pointer
    // can still be picked.
    if (split && !split->shouldSplitForDrawBridge) split = nullptr;
    if (split) {
        if (target) split->SetFilterLineSelected(events->ToggleSegmentIdForHydraulicEvent(split->objectID, target));
        // Leaves even when there is no target, so a split anchor always shields a piston beneath
        // it.
        return;
    }
    if (GameObject* pistonObject = FindPistonAt(p); pistonObject && target)
        if (auto* piston = pistonObject->GetComponent<PistonBehaviourScript>())
            piston->SetFilterLineSelected(events->ToggleSegmentIdForHydraulicEvent(piston->objectID, target));
}

// --- Drag ----------------------------------------------------------------------------------------------

void WorldBehaviourScript::InputDrag(Vector2 screen) {
    // One gesture owns the drag. The branches are tried in a fixed order: selection box, anchor,
    // paste, slider, suspension handle, and last the camera pan. Tracing draws first and then
    // falls through to the later tests.
    const Vector2 p = GetPosition(screen);
    const Vector2 s = SnapToGrid(p, false);
    LinesCanvasManager* lines = Lines();

    if (tracing && !simulating && !selectedAnchor && !drawing) {
        GameObject* near = FindClosestAnchor(p, 0.0f);
        // The trace ends exactly on an anchor when one is near, and otherwise on the grid.
        const Vector2 end = near ? BaseGamePiece::PlanePosition(near) : s;
        lines->LineTracerDrawTo(end);
        lines->SetCrossHairVisible(true);
        lines->SetCrossHairCenter(OnPlane(end));
        PanCameraIfCloseToEdges();
    }
    if (drawingStartedWithDelete) {
        const Vector2 d = p - deleteBoxOrigin;
        // The box hangs from its origin and grows downwards, hence the sign on y: dragging from
        // (1,5) to (4,3) gives a difference of (3,-2) and a scale of (3,2).
        if (GameObject* box = deleteBoxGameObject.get()) box->transform()->SetLocalScale({d.x, -d.y, 1.0f});
        PanCameraIfCloseToEdges();
        return;
    }
    if ((drawing || movingAchorActivated || tracing) && !simulating && selectedAnchor && !pasting) {
        DragFromAnchor(p, s);
        PanCameraIfCloseToEdges();
        return;
    }
    if (pasting) {
        ClipboardManager* clipboard = Clipboard();
        // The anchors are realigned only when the clipboard reports true for the new position.
        if (clipboard->SetContainerPosition(s - clipboardOffset)) AlignClipboardAnchors(true);
        PanCameraIfCloseToEdges();
        return;
    }
    // Without a press accepted on the canvas, as when it landed on the UI, a drag must not move
    // anything below.
    if (!interactableCanvas) return;
    if (GameObject* sliderObject = selectedPistonSlider.get()) {
        DragPistonSlider(sliderObject, p);
        return;
    }
    if (GameObject* handle = selectedSuspensionHandle.get()) {
        if (auto* component = handle->GetComponent<SuspensionMoveHandleComponent>())
            component->MoveHandleVerticallyBy(-(s - prevTouchPosition).y);
        // Stores the snapped point, so after the first step the handle moves in grid steps and
        // stays put while the pointer remains within one.
        prevTouchPosition = s;
        return;
    }
    // The view pans only when nothing else claims the drag and the player has not locked the
    // camera. After a forced interruption it stays still until the release.
    if (drawingForceInterrupt || drawing || tracing || drawingStartedWithDelete || selectedAnchor ||
        SettingsManager::Instance()->lockCamera)
        return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 delta = p - prevTouchPosition;
    Vector3 position = camera->transform()->position();
    // The camera moves against the pointer, so the spot that was grabbed stays under it: if the
    // pointer goes from x = 4 to x = 5, a camera at 10 moves to 9.
    camera->transform()->SetPosition({position.x - delta.x, position.y - delta.y, position.z});
    MoveGridIfNecessary();
    // Computed again because the camera has moved. In the example above the same screen point is
    // back at x = 4; storing the old value 5 would make the next frame start from a wrong
    // position.
    prevTouchPosition = GetPosition(screen);
}

// Handles a drag that holds an anchor, either moving that anchor or stretching a piece from it.
// Here p is the raw pointer, s its grid position, a the held anchor and f the end of the piece
// within reach; u is the raw pointer brought within reach, for the editor's own choice of end.
void WorldBehaviourScript::DragFromAnchor(Vector2 p, Vector2 s) {
    GameObject* selected = selectedAnchor.get();
    const Vector2 a = BaseGamePiece::PlanePosition(selected);
    LinesCanvasManager* lines = Lines();
    Vector2 e = s;
    // Snapped a second time, because the road adjustment may return a point off the grid.
    if (brushType == Brush::BrushRoad) e = SnapToGrid(AdjustEndPositionOfDrawPathForRoad(a, s), false);
    const Vector2 f = ValidPositionWithinRangeOfReferencePosition(e, a, drawingMaxLength, false);
    const Vector2 u = ValidPositionWithinRangeOfReferencePosition(p, a, drawingMaxLength, true);

    if (movingAchorActivated) {
        Vector2 q = p + moveOffset;
        // Snapping comes after the offset, so it is the anchor that lands on the grid and not the
        // pointer.
        if (snapEnabled) q = SnapToGrid(q, false);
        // The handle is read again after the attempt, since the pointer taken at the top may no
        // longer be the selected object.
        if (AttemptAnchorMoveToPosition(q) && selectedAnchor) {
            const Vector2 moved = BaseGamePiece::PlanePosition(selectedAnchor.get());
            lines->SetCrossHairCenter(OnPlane(moved));
            OutlineAnchorsWithinReachOf(moved, selectedAnchor.get());
        }
        lines->SetDragLineVisible(false);
        lines->AuxSetVisibile(false, -1);
        return;
    }
    if (drawingStartedWithDelete || tracing) {
        lines->SetDragLineVisible(false);
        lines->AuxSetVisibile(false, -1);
        return;
    }

    lines->SetDragLineVisible(true);
    lines->SetDragLinePoints(OnPlane(a), OnPlane(f));
    if (GameObject* cursor = gridSnappingCursor.get())
        cursor->transform()->SetPosition({f.x, f.y, cursor->transform()->position().z});
    lines->SetCrossHairVisible(true);
    lines->SetCrossHairCenter(OnPlane(f));
    lines->AuxSetVisibile(false, -1);
    const bool tutorial = Feedback().TutorialActive();
    // The helper lines and reach outlines are left out during tutorials.
    if (!tutorial) ShowReachFrom(f, selected);

    const float finger = GetMinDistanceForFingerOperation();
    GameObject* b = FindClosestAnchor(f, finger);
    // With auto-draw a piece is built during the drag, without waiting for a release, as soon as
    // another anchor comes within finger distance or the pointer leaves the reach.
    if (!tutorial && SettingsManager::Instance()->IsAutoDrawEnabled()) {
        if (b && b != selected) {
            // Joining an anchor that already exists does not triangulate; the branch below, which
            // extends the bridge, does.
            AttemptToCreateAnchorAndConnect(b, f, u);
        } else if (Vector2::Distance(s, a) > MaxLengthFor(brushType)) {
            GameObject* reached = AttemptToCreateAnchorAndConnect(b, f, u);
            AutoTriangulate(reached, brushType);
        }
    } else if (tutorial && b && b != selected) {
        // In a tutorial pieces are built in mid-drag whatever the auto-draw setting, but only
        // towards an anchor that is already there.
        GameObject* reached = AttemptToCreateAnchorAndConnect(b, f, u);
        AutoTriangulate(reached, brushType);
    }
}

void WorldBehaviourScript::ShowReachFrom(Vector2 f, GameObject* selected) {
    LinesCanvasManager* lines = Lines();
    // The connecting lines preview auto-triangulation, which applies to the two segment tools
    // only.
    const bool triangulate = SettingsManager::Instance()->IsAutoTriangulateEnabled() && IsSegmentBrush(brushType);
    // Nothing moves while the road checks run: one sync of the physics poses serves them all.
    Physics2D::SyncTransforms();
    // The earlier setting is kept and put back after the loop. An early return added in between
    // would leave automatic syncing off for the rest of the game.
    const bool autoSync = Physics2D::autoSyncTransforms();
    Physics2D::SetAutoSyncTransforms(false);
    int line = 0;
    for (GameObject* go : GetAllAnchors(true)) {
        if (go == selected) continue;
        AnchorBehaviourScript* anchor = AnchorOf(go);
        if (!anchor) continue;
        const Vector2 at = anchor->GetPosition2();
        if (Vector2::Distance(at, f) > drawingMaxLength) {
            // Clears an outline left from an earlier drag position that was still within reach.
            anchor->SetOutlineNormal();
            continue;
        }
        if (!triangulate || AnyRoadIntersectingPoints(at, f)) continue;
        anchor->SetOutlineReachable();
        // The index grows only when a line is used, so skipped anchors leave no gaps in the
        // numbering.
        lines->AuxSetDragLinePoints(line++, OnPlane(f), OnPlane(at));
    }
    Physics2D::SetAutoSyncTransforms(autoSync);
}

void WorldBehaviourScript::OutlineAnchorsWithinReachOf(Vector2 point, GameObject* except) {
    for (GameObject* go : GetAllAnchors(true)) {
        if (go == except) continue;
        AnchorBehaviourScript* anchor = AnchorOf(go);
        if (!anchor) continue;
        // An anchor exactly at the maximum length counts as reachable.
        if (Vector2::Distance(anchor->GetPosition2(), point) <= drawingMaxLength)
            anchor->SetOutlineReachable();
        else
            anchor->SetOutlineNormal();
    }
}

// Turns a slider rate into a label by its distance from 0.5, where a distance of 0.5 means no
// change. A rate of 1.5 has distance 1.0 and reads as expanding by 50%, 1.0 holds the length, and
// 0.75 has distance 0.25 and reads as contracting by 25%.
std::string WorldBehaviourScript::PistonRateText(float rate) {
    const float v = std::fabs(rate - 0.5f);
    // Rounded instead of cut off, so a product of 24.9999 still reads 25%.
    auto percent = [](float x) { return std::to_string(static_cast<int>(std::lround(x * 100.0f))) + "%"; };
    if (v > 0.5f) return ScriptLocalization::Get("Expand") + " +" + percent(v - 0.5f);
    if (v < 0.5f) return ScriptLocalization::Get("Contract") + " -" + percent(0.5f - v);
    return ScriptLocalization::Get("Hold Length");
}

void WorldBehaviourScript::DragPistonSlider(GameObject* sliderObject, Vector2 p) {
    auto* slider = sliderObject->GetComponent<PistonSliderComponent>();
    if (!slider) return;
    const float rate = slider->DraggedTo(p);
    Feedback().ShowPistonRatePanelWithText(PistonRateText(rate));
    const float v = std::fabs(rate - 0.5f);
    // Reached at a rate of 1.5, when the distance from 0.5 rounds to 100 percent. Rounding keeps
    // small float errors from missing the step.
    if (Feedback().TutorialActive() && std::lround(v * 100.0f) == 100) {
        slider->SetSpriteVisibility(false);
        Messenger::Broadcast(kPistonExpansionTutorial);
        if (PistonBehaviourScript* piston = slider->piston.get()) piston->SetExtenderPreviewVisibility(false);
        // Ends the drag so that the message is not sent again on the next frame. EndRelease can
        // then no longer find this slider, which is why the preview is hidden just above.
        selectedPistonSlider = nullptr;
    }
}

// --- Release -----------------------------------------------------------------------------------------

void WorldBehaviourScript::InputRelease(Vector2 screen) {
    const Vector2 p = GetPosition(screen);
    const Vector2 s = SnapToGrid(p, false);
    // Remembered now, because InterruptDrawing empties selectedAnchor before EndRelease is
    // reached.
    if (selectedAnchor) prevSelectedAnchor = selectedAnchor;

    if (tracing) {
        if (GameObject* near = FindClosestAnchor(p, 0.0f)) Lines()->LineTracerDrawTo(BaseGamePiece::PlanePosition(near));
        FinishTracing();
    } else if (selectedAnchor && HasMaker(brushType) && !movingAchorActivated && !drawingStartedWithMove) {
        // False means the release was dropped and its drawing already interrupted. EndRelease is
        // skipped then, so no tutorial check is broadcast and the connection time is kept.
        if (!DrawingRelease(p, s)) return;
    }
    EndRelease(p);
}

// Finishes a drawn piece: it joins the start anchor to the anchor under the pointer, or to a new
// one made for the purpose. True lets EndRelease run, also when the connection was refused.
bool WorldBehaviourScript::DrawingRelease(Vector2 p, Vector2 s) {
    GameObject* selected = selectedAnchor.get();
    const Vector2 a = BaseGamePiece::PlanePosition(selected);
    const float max = MaxLengthFor(brushType);
    // The snapped end d is where a new anchor would go, while the unsnapped g is used to look for
    // an existing one, so an anchor lying off the grid can still be hit.
    const Vector2 d = ValidPositionWithinRangeOfReferencePosition(s, a, drawingMaxLength, false);
    const Vector2 g = ValidPositionWithinRangeOfReferencePosition(p, a, drawingMaxLength, false);
    const Vector2 m = ValidPositionWithinRangeOfReferencePosition(p, a, drawingMaxLength, true);
    GameObject* b = FindClosestAnchor(g, 0.0f);
    const float length = Vector2::Distance(d, a);
    std::optional<Vector2> tracerPoint;
    if (Lines()->LineTracerIsVisible()) {
        Vector2 point;
        if (Lines()->LineTracerClosestPointOnLineTo(m, kTracerSnap, max, a, point)) tracerPoint = point;
    }

    // Released on the anchor it began from: a click, not a piece.
    if (b == selected) {
        InterruptDrawing();
        prevTouchPosition = p;
        return false;
    }
    bool undoOpened = false;
    bool created = false;
    if (!b) {
        // Guards against a stray anchor when the pointer is let go just after a piece was
        // connected. Joining an existing anchor is not subject to this delay.
        if (RealNow() - timeOfLastConnection < minTimeBetweenNonAutodrawConnections) {
            InterruptDrawing();
            prevTouchPosition = p;
            return false;
        }
        b = CreateReleaseAnchor(a, d, length, max, tracerPoint);
        // A new anchor comes with an undo operation already open. Passing that on keeps the anchor
        // and its piece together in one undo step.
        undoOpened = created = b != nullptr;
    }
    if (b && b != selected && CanConnectWithBrush(selected, b, brushType)) {
        // Measured again to the real anchor, which may be an existing one or lie on the tracer
        // line and so differ from d.
        const float l3 = Vector2::Distance(BaseGamePiece::PlanePosition(b), a);
        if (CanAfford(brushType, l3) && CanConnectPoints(a, BaseGamePiece::PlanePosition(b), brushType, true)) {
            if (Utilities::FloatLessOrEqualThan(l3, max)) {
                ConnectSelectedAnchorToAnchorWithBrush(b, brushType, undoOpened);
                timeOfLastConnection = RealNow();
                // Only a newly made anchor is triangulated; joining two existing anchors adds just
                // the one piece.
                if (IsSegmentBrush(brushType) && created && SettingsManager::Instance()->IsAutoTriangulateEnabled())
                    AutoTriangulate(b, brushType);
            } else {
                ReportTooFar(l3, max);
            }
        }
    }
    InterruptDrawing();
    return true;
}

// Makes the anchor for a release on empty ground, or returns null with nothing created. Price and
// length are checked before the end point is worked out, then the place and the path.
GameObject* WorldBehaviourScript::CreateReleaseAnchor(Vector2 a, Vector2 d, float length, float max,
                                                      std::optional<Vector2> tracerPoint) {
    if (!CanAfford(brushType, length) || !Utilities::FloatLessOrEqualThan(length, max)) {
        Feedback().PlayErrorSound();
        return nullptr;
    }
    // A point on the visible tracer line takes precedence over the grid position.
    Vector2 end = tracerPoint ? *tracerPoint : Utilities::ApproximateV2(d, snapEnabled ? 100 : 10);
    // Rounding or the tracer can push the end out of reach, so it is pulled back along the same
    // direction: from (0,0) with a maximum of 2, (3,0) becomes (2,0).
    if (Vector2::Distance(end, a) > max) end = a + (end - a).normalized() * max;
    if (!CanCreateAnchorAtPosition(end, nullptr, true) || !CanConnectPoints(a, end, brushType, true)) {
        Feedback().PlayErrorSound();
        return nullptr;
    }
    const float reach = Vector2::Distance(end, a);
    if (!Utilities::FloatLessOrEqualThan(reach, max)) {
        ReportTooFar(reach, max);
        return nullptr;
    }
    // Opened only after all checks have passed, so a refused release leaves no empty step in the
    // undo history.
    StartNewUndoOperation();
    return CreateAnchorAtPosition(end, false, true, -1);
}

void WorldBehaviourScript::ReportTooFar(float length, float max) {
    Log::Info("{}:{}", length, max);
    Feedback().DisplayErrorBoxWithText(ScriptLocalization::Get("TooFar"), true, kErrorBoxSeconds);
}

// Returns to the idle state after a release and sends the tutorial checks last, when the state has
// settled.
void WorldBehaviourScript::EndRelease(Vector2 p) {
    if (selectedAnchor) prevSelectedAnchor = selectedAnchor;
    // A move that a press turned on ends with that press. If the modifier key is held, the mode
    // stays on and PollModifierKeys ends it later.
    if (movingWithSecondary && selectedAnchor && movingAchorActivated &&
        !ui::Hotkeys::GetKey(KeyFor(Action::MoveModifier))) {
        movingAchorActivated = false;
        InterruptDrawing();
        SetCursorNormal();
    }
    movingWithSecondary = false;
    interactableCanvas = false;
    if (GameObject* sliderObject = selectedPistonSlider.get())
        if (auto* slider = sliderObject->GetComponent<PistonSliderComponent>())
            if (PistonBehaviourScript* piston = slider->piston.get()) piston->SetExtenderPreviewVisibility(false);
    selectedPistonSlider = nullptr;
    selectedSuspensionHandle = nullptr;
    Feedback().HidePistonRatePanel();
    GameObject* box = deleteBoxGameObject.get();
    // The box must still be active: letting go of the delete modifier hides it and so cancels the
    // selection.
    if (drawingStartedWithDelete && box && box->activeSelf()) {
        box->SetActive(false);
        const bool tutorial = Feedback().TutorialActive();
        if (!(tutorial && Feedback().TutorialForbids(Rule::Select))) {
            Vector2 corner = p;
            // A click at (1,1) selects the area up to (1.1,1.1) instead of an empty box.
            if (Vector2::Distance(p, deleteBoxOrigin) < kMinimumBoxSide) corner = p + Vector2{kMinimumBoxSide, kMinimumBoxSide};
            SelectObjectsInArea(deleteBoxOrigin, corner, tutorial);
        }
        drawing = false;
        RemoveOrphanAnchors(true);
        Messenger::Broadcast(StaticStrings::CheckTutorialStepSelectArea);
    }
    // The forced interruption lasts for one gesture; from the next press the camera may pan again.
    drawingForceInterrupt = false;
    drawingStartedWithDelete = false;
    // Needed for gestures that did not pass through DrawingRelease, such as moves and traces,
    // which would otherwise keep their highlight and lines.
    InterruptDrawing();
    // Lets the next release make an anchor at once. The delay in DrawingRelease thus concerns
    // connections made within the same gesture.
    timeOfLastConnection = 0.0f;
    Messenger::Broadcast(StaticStrings::CheckTutorialSteps);
}

// --- Drawing state -----------------------------------------------------------------------------------

void WorldBehaviourScript::InterruptDrawing() {
    // Must come before the selection is cleared, since the handle is what leads to the highlighted
    // anchor.
    if (AnchorBehaviourScript* anchor = AnchorOf(selectedAnchor.get())) anchor->SetHighlightVisible(false);
    drawing = false;
    selectedAnchor = nullptr;
    // Reach outlines may have been set on many anchors during the drag, so the whole set is reset,
    // not just the selected one.
    for (GameObject* go : GetAllAnchors(true))
        if (AnchorBehaviourScript* anchor = AnchorOf(go)) anchor->SetOutlineNormal();
    ShrinkTargetCircle();
    LinesCanvasManager* lines = Lines();
    lines->SetDragLineVisible(false);
    lines->LineTracerInterruptFollowing();
    lines->AuxSetVisibile(false, -1);
    if (GameObject* cursor = gridSnappingCursor.get())
        cursor->SetActive(false);
    else
        Log::Error("{} NULL", gameObject()->name());
    lines->SetCrossHairVisible(false);
}

void WorldBehaviourScript::ForceInterruptDrawing() {
    // Blocks camera panning for the rest of the gesture; with the selection gone, InputDrag would
    // otherwise go on to move the view.
    drawingForceInterrupt = true;
    InterruptDrawing();
}

void WorldBehaviourScript::CancelAllKeyboardModifiers() {
    InterruptDrawing();
    InterruptPasting(false);
    movingAchorActivated = true;
    deletingActivated = false;
}

void WorldBehaviourScript::UpdateJointsWithinReachOutines() {
    GameObject* selected = selectedAnchor.get();
    // Relies on drawingMaxLength being current, which is why BrushTypeChanged sets the length
    // first while drawing.
    if (!selected) return;
    OutlineAnchorsWithinReachOf(BaseGamePiece::PlanePosition(selected), selected);
}

// --- Tool commands -------------------------------------------------------------------------------------

void WorldBehaviourScript::SelectMaterialBrush(BrushType brush) {
    brushType = brush;
    // Only tools chosen through this method are remembered here. The move, select, tracer and
    // hydraulics commands set brushType alone, so the last tool chosen here is not lost.
    prevBrushType = brush;
    BrushTypeChanged();
}

void WorldBehaviourScript::GUIBrushRoad() { SelectMaterialBrush(Brush::BrushRoad); }
void WorldBehaviourScript::GUIBrushSegment() { SelectMaterialBrush(Brush::BrushSegment); }
void WorldBehaviourScript::GUIBrushSegmentStrong() { SelectMaterialBrush(Brush::BrushSegmentStrong); }
void WorldBehaviourScript::GUIBrushPiston() { SelectMaterialBrush(Brush::BrushPiston); }
void WorldBehaviourScript::GUIBrushRope() { SelectMaterialBrush(Brush::BrushRope); }
void WorldBehaviourScript::GUIBrushCableStrong() { SelectMaterialBrush(Brush::BrushCableStrong); }
void WorldBehaviourScript::GUIBrushSuspension() { SelectMaterialBrush(Brush::BrushSuspension); }
void WorldBehaviourScript::GUIBrushDelete() { SelectMaterialBrush(Brush::BrushDelete); }

void WorldBehaviourScript::GUIBrushMove() {
    brushType = Brush::BrushMove;
    InterruptPasting(false);
}

void WorldBehaviourScript::GUIBrushSelect() {
    brushType = Brush::BrushSelect;
    InterruptPasting(false);
}

void WorldBehaviourScript::GUIBrushLineTracer() {
    brushType = Brush::BrushLineTracer;
    // Stops a piece in progress, because the new tool has no drawing release to finish it.
    if (drawing) InterruptDrawing();
    InterruptPasting(false);
}

void WorldBehaviourScript::GUIBrushHydraulicsController() {
    brushType = Brush::BrushHydraulicController;
    if (drawing) InterruptDrawing();
    InterruptPasting(false);
}

void WorldBehaviourScript::BrushTypeChanged() {
    UpdateResourceLimitUI();
    // A trace belongs to the tool it was begun with and is not carried over to the new one.
    if (tracing) InterruptTracing();
    Feedback().LineTracerCollapseShapes();
    if (drawing) {
        // A tool can change in the middle of a drawing. The reach and its circle then follow the
        // new material, and the outlines below are computed from the updated length.
        drawingMaxLength = MaxLengthFor(brushType);
        SetTargetCircleScale(drawingMaxLength * 2.0f);
    }
    if (selectedAnchor) UpdateJointsWithinReachOutines();
    // The tracer's range depends on the material, so it is set again for the new brush, but only
    // while the tracer is visible.
    if (Lines()->LineTracerIsVisible())
        Feedback().SetLineTracerFillRange(1.0f, BaseConnectingPiece::MaxLineTracingLengthForBrushType(brushType),
                                          BaseConnectingPiece::IdealLineTracingLengthForBrushType(brushType));
    InterruptPasting(false);
}

}  // namespace vz::game
