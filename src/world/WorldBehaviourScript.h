#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/Static.h"
#include "engine/math/Vector2.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Plane.h"
#include "engine/render/Ray.h"
#include "engine/scene/Object.h"
#include "levels/LevelManager.h"
#include "pieces/DrawBridgePhases.h"
#include "world/UndoOperationType.h"

namespace vz {
class GameObject;
struct Touch;
class Material;
}  // namespace vz

namespace vz::game {

class BackgroundManager;
class BaseGamePiece;
class LevelParametersScript;
class LightingManager;
class TutorialManager;
class BridgeBudget;
class BridgeFeedback;
class BridgeGraphEditor;
class BridgeHistory;
class BridgeRebuild;
class CameraViews;
class ClipboardItem;
class ClipboardManager;
class UndoQueueBehaviourScript;
class SandboxFeedback;
class NodeEventManager;
class LevelConfig;

// The bridge editor and simulation controller of the world scene: it owns the lists of the bridge's
// anchors and pieces, hands out their object ids, creates and connects them, and runs the
// simulation over them. Built so far as far as the pieces and anchors call it.
class WorldBehaviourScript : public Singleton<WorldBehaviourScript> {
public:
    // The drawing tool, written to files as an integer.
    enum class BrushType : int32_t {
        BrushRoad = 0,
        BrushSegment = 1,  // wood
        BrushSegmentStrong = 2,  // steel
        BrushDelete = 3,
        BrushPiston = 4,  // hydraulic
        BrushMove = 5,
        BrushRope = 6,
        BrushSuspension = 7,
        BrushSuspensionSegment = 8,
        BrushCableStrong = 9,  // steel cable
        BrushLineTracer = 10,
        BrushHydraulicController = 11,
        BrushSelect = 12,
        BrushCount = 13
    };

    enum class Direction : int32_t { Right = 0, Left = 1, Unknown = 2 };

    enum class SimulationState : int32_t { Unknown = 0, Fail = 1, Win = 2 };

    enum class CameraState : int32_t { Editing = 0, Simulating = 1 };

    // The line-tracer tools and the undo button, by which the HUD and tutorial steps find them.
    enum class ToolType : int32_t {
        TracerFill = 0,
        TracerFillSlider = 1,
        TracerTangents = 2,
        TracerShapes = 3,
        TracerFlip = 4,
        TracerClear = 5,
        Undo = 6,
        ToolCount = 7
    };

    // The tools of the selection side panel.
    enum class SidePanelToolType : int32_t { Copy = 0, Paste = 1, Delete = 2, FlipH = 3, FlipV = 4 };

    // One saved bridge element. Elements refer to each other by object id only, never to live objects.
    struct ObjectSaveParameters {
        // A BaseGamePiece::ObjectType value: Anchor 0, Road 1, Segment 2 (wood), SegmentStrong 3
        // (steel), Piston 4, Rope 5, Suspension 6, SuspensionSegment 7, CableStrong 8 (steel cable).
        int32_t objectType = 0;
        Vector2 origin;
        int32_t id = 0;
        int32_t anchorAID = 0;
        int32_t anchorBID = 0;
        // The owning suspension's id; the save reader leaves 0 when the text has none.
        int32_t parentID = 0;
        bool splitForDrawBridge = false;
        bool inverse = false;
        float rate = 0.0f;
        int32_t splitAID = -1;
        int32_t splitBID = -1;
        bool isKinematic = false;

        ObjectSaveParameters() = default;
        ObjectSaveParameters(int32_t id_, int32_t anchorAID_, int32_t anchorBID_, Vector2 origin_, int32_t objectType_)
            : objectType(objectType_), origin(origin_), id(id_), anchorAID(anchorAID_), anchorBID(anchorBID_), parentID(-1) {}
    };

    WorldBehaviourScript();
    ~WorldBehaviourScript() override;

    // Seconds between the start request of a run and the moment the pieces start simulating.
    static constexpr float cameraChangeDuration = 0.2f;
    // Broadcast on a tutorial level when a hydraulic piece's slider reaches full extension.
    static constexpr std::string_view kPistonExpansionTutorial = "PistonExpansionTutorial";

    // Price per metre of a brush times the length; 0 for brushes without a price.
    static float GetFloatCostFor(BrushType brush, float length);
    // The same truncated toward zero: each piece is truncated on its own before prices are summed.
    static int32_t GetCostFor(BrushType brush, float length);

    // --- Bridge graph ------------------------------------------------------------------------------

    // One more than the largest object id of every element, fixed anchors included; 1 when empty.
    int32_t GenerateUniqueObjectID() const;
    // A new anchor from the "anchor" template at (pos, -11) under the user group; its id is
    // explicitID when above 0, else a fresh one. Null when the template is missing.
    GameObject* CreateAnchorAtPosition(Vector2 pos, bool isStatic, bool createUndo = false, int32_t explicitID = -1);
    // A new piece of the brush's material between two anchors, attached to both before its first
    // frame; null (nothing changes) for the same or a missing anchor, or when the connection rule
    // refuses. Lengths, money and material limits are the callers' checks.
    GameObject* ConnectAnchors(GameObject* anchorA, GameObject* anchorB, BrushType thisBrushType, bool createUndo = false,
                               int32_t explicitID = -1, bool fromUserProgress = false, bool playSound = true);
    // The bare piece of one material, listed, under the user group; null when its template is
    // missing. Only ConnectAnchors calls them; the arc is told whether it comes from a load and
    // whether its parts record undo.
    GameObject* ConnectWithRoad(GameObject* anchorA, GameObject* anchorB);
    GameObject* ConnectWithSegment();
    GameObject* ConnectWithSegmentStrong();
    GameObject* ConnectWithPiston();
    GameObject* ConnectWithRope();
    GameObject* ConnectWithCableStrong();
    GameObject* ConnectWithSuspension(bool fromUserProgress, bool createUndo);
    GameObject* ConnectWithSuspensionSegment();
    // At most one road and one piece of another material per pair of anchors; suspension arcs and
    // their segments between the pair do not count.
    bool CanConnectWithBrush(GameObject* anchorA, GameObject* anchorB, BrushType thisBrush) const;
    // Registers a fixed anchor made elsewhere (the level creator); gives it an id when it has none.
    void AddStaticAnchor(GameObject* go);
    // Removes an element with everything attached to it (an anchor's pieces first); a listed
    // kinematic anchor only when forceKinematic. Destroyed at the end of the frame.
    void RemoveGameObject(GameObject* go, bool createUndo = false, bool refund = false, bool forceKinematic = false);
    // Nothing for an id below 0 or one not in use.
    void RemoveGameObjectByID(int32_t id, bool createUndo = false, bool refund = false);
    // Drops the movable anchors left without pieces (level anchors too), each recorded as deleted
    // in the current undo step when createUndo.
    void RemoveOrphanAnchors(bool createUndo);
    // The whole bridge but the fixed anchors goes (at once when immediate, else at the end of the
    // frame), with both undo stacks; a run is stopped first; the money spent becomes 0.
    void RemoveAllPieces(bool immediate);

    // --- Placement rules and editing ---------------------------------------------------------------

    // A tutorial with constraints alone decides, for the current brush; otherwise only a road can be
    // refused, when its path meets a vehicle or a road blocker ("CanCreateRoadHere" when asked).
    bool CanConnectPoints(Vector2 a, Vector2 b, BrushType bt, bool showNotification);
    bool CanCreateAnchorAtPosition(Vector2 pos, GameObject* excludeObject, bool includeGameObjects) const;
    bool AnyRoadIntersectingPoints(Vector2 a, Vector2 b) const;
    // See BridgeGraphEditor.
    GameObject* AttemptToCreateAnchorAndConnect(GameObject* anchor, Vector2 mousePos, Vector2 unsnappedRangePosition);
    void ConnectSelectedAnchorToAnchorWithBrush(GameObject* anchor, BrushType thisBrushType, bool undoAlreadyCreated);
    void AutoTriangulate(GameObject* anchor, BrushType thisBrushType);
    bool AttemptAnchorMoveToPosition(Vector2 pos);

    // Some piece joins anchors whose build positions equal the two points (either order).
    bool AlreadyConnected(Vector2 pointA, Vector2 pointB) const;
    // The anchors at a and at b (to hundredths) are joined.
    bool ArePointsConnected(Vector2 a, Vector2 b) const;
    // Following roads to the right from anchorLeft reaches anchorRight.
    bool AreAnchorsInterConnectedByRoad(GameObject* anchorLeft, GameObject* anchorRight) const;
    std::vector<GameObject*> GetAllDrawBridgeAnchors() const;
    int32_t GetNumSegments() const;
    int32_t GetNumSegmentsStrong() const;

    // --- Display of the graph ----------------------------------------------------------------------

    // Choosers show only zoomed in and while not simulating; "TutorialZoomIn" when they appear in a
    // tutorial.
    void UpdateVisibilityOfSplitJointChoosers(bool force);
    void SetVisibilityForJointChoosers(bool show);
    void CorrectlyPlaceSplitJointsAfterLoad();
    void SetMovingHandlesVisible(bool value);
    void PerformAnchorHingeVisibilityStuffAfterLoad();
    // New anchors take the working depth; elements at other depths fade.
    void SetWorkingDepth(int32_t newDepth);
    void IncreaseWorkingDepth() { SetWorkingDepth(currentDepth + 2); }
    void DecreaseWorkingDepth() { SetWorkingDepth(currentDepth - 2); }

    // --- Budget and material limits (see BridgeBudget) ---------------------------------------------

    int32_t CalculateTotalSpentMoney() const;
    int32_t GetBudgetUsed() const { return CalculateTotalSpentMoney(); }
    // The level's own budget, whatever the modifiers; 0 without level parameters.
    int32_t GetTotalBudgetAvailable() const;
    void SetBudgetAvailable(int32_t amount);
    bool CanAfford(BrushType brush, float length) const;
    bool IsResourceLimited(BrushType brush) const;
    int32_t AmountLeftForResource(BrushType brush) const;
    int32_t AmountUsedForResource(BrushType brush) const;
    int32_t AmountBudgetedForResource(BrushType brush) const;
    bool IsResourceAvailable(BrushType brush) const;
    bool IsUnlimitedMaterialsEnabled() const { return unlimitedMaterials; }
    static std::string GetLocalizedStringForBrushType(BrushType brush);
    void UpdateBudgetUI() const;
    void UpdateResourceLimitUI() const;
    // At the end of this frame: the counters, the money spent re-priced, the budget line.
    void UpdateBudgetAfterEndOfFrame();
    bool AreWeOverBudget() const;
    bool IsBridgeEmpty() const;
    bool AreWeOverResourced() const;
    const BridgeBudget& Budget() const;

    // --- Undo recording ----------------------------------------------------------------------------

    // One gesture, one step: opens a step and empties the redo stack.
    void StartNewUndoOperation();
    // Appends the element's record, taken now, to the current step; only Create, Delete, Move and
    // Split record anything.
    void AddUndoOperationToQueue(UndoOperationType operationType, GameObject* go);
    // None for a null element, one without a piece, or one that has nothing to save.
    static std::optional<ObjectSaveParameters> GetSaveParametersForGameObject(GameObject* go);
    // The scene's undo queue, made on first use, reporting to this controller's feedback.
    UndoQueueBehaviourScript* UndoQueue();

    // --- Bridge records, undo and redo, saves and loads (WorldBehaviourScriptSave.cpp) ------------

    // Every element's record, level anchors included, every anchor before every piece.
    std::vector<ObjectSaveParameters> SnapshotBridge() const;
    // Rebuilds the bridge from records (see BridgeRebuild) and cleans it up; null does nothing.
    void LoadUserProgressFromParameters(const std::vector<ObjectSaveParameters>* records);
    // Removes over-extended pieces and blocked roads, without undo or refund.
    void SanitizeCurrentUserGroup();
    // Recreates one undo step's elements with their ids, anchors first.
    void RecoverDeleteUndoOperation(const std::vector<ObjectSaveParameters>& operation, bool createUndo);

    // Replays the top undo (redo) step; nothing but the budget refresh when there is none.
    void Undo(bool playSound);
    void Redo(bool playSound);
    // The undo and redo commands: nothing while a run, a tracer fill or a drawing lock goes on, or
    // while the tutorial forbids it; the selection and any gesture end first, orphan anchors go
    // after. GUIUndo then broadcasts "Undo".
    void GUIUndo();
    void GUIRedo();

    // Saves of the snapshot. Each answers whether a file (or the creator's list) was written; an
    // empty snapshot writes nothing ("No parameters found when attempting save! WTF?").
    // Next free numbered slot of the level (a workshop item's: its published id; the sandbox: the
    // level creator's list of saves).
    bool GUISaveToNextSlot(std::string_view displayName) { return SaveUserProgressToNewFile(displayName); }
    bool SaveUserProgressToNewFile(std::string_view displayName);
    bool GUISaveTo(const std::string& fullFilePath, std::string_view displayName) {
        return SaveUserProgressOverwritingFile(fullFilePath, displayName);
    }
    bool SaveUserProgressOverwritingFile(const std::string& fullFilePath, std::string_view displayName);
    bool GUISaveToSandbox(const std::string& oldSaveFile, std::string_view displayName) {
        return SaveSandboxUserProgressOverwritingFile(oldSaveFile, displayName);
    }
    bool SaveSandboxUserProgressOverwritingFile(const std::string& oldSaveFile, std::string_view displayName);
    // Written even when empty.
    bool SaveProgressToAbsoluteFilePath(const std::string& fullPath) { return SaveUserProgressToFile(fullPath); }
    bool SaveUserProgressToFile(const std::string& fullPath);
    // The bridge save string of the snapshot with the empty display name; both give the same text.
    std::string SaveUserProgressToBase64String() const;
    std::string SaveUserProgressToJSON() const;
    // For the automatic slots: nothing for a bridge that costs nothing; the path is a full path when
    // absolutePath, else a level name whose next numbered slot is taken.
    bool SaveUserProgressToSaveFile(const std::string& levelNameOrPath, bool absolutePath);
    // The level's "AUTOSAVE" slot; never on tutorial, Other or sandbox levels or workshop items.
    void SaveToAutoSaveSlot();
    // The level's "BUDGET" slot keeps its cheapest bridge: written when it is missing, unreadable or
    // dearer than this one; never on Other or sandbox levels or workshop items.
    void SaveToBudgetSaveSlot();
    // The application was paused: the bridge goes to "AUTOSAVE".
    void OnApplicationPause(bool paused) override;

    // Loads. The GUI forms clear the bridge first (GUIReset); each rebuilds, cleans up and, at the
    // end of the frame, checks the modifiers and re-prices the bridge. A text or file that holds no
    // records rebuilds nothing.
    void GUILoadFromFullFilePath(const std::string& fullFilePath, bool changeUI);
    void LoadUserProgressFromFullFilePath(const std::string& fullFilePath);
    // Without the hydraulics exclusions.
    void GUILoadFromSaveFileString(std::string_view saveFile);
    void LoadUserProgressFromSaveFileString(std::string_view saveFile);
    // The level's stored solution "Solutions/<level name>_solution"; none loads nothing.
    void GUILoadSolution();
    void LoadUserProgressFromResource(std::string_view resourceName);
    // The level creator's load of a layout's bridge: no reset; the bridge goes into sandbox mode.
    void LoadUserProgressFromEncodedString(std::string_view encodedString);
    // The hand-over bridges, loaded at the end of the frame: the workshop item's (kept for another
    // load) and the replay's (consumed).
    void ForceLoadWorkshopSolution();
    void ForceLoadReplaySolution();
    // Removes the whole bridge with both undo stacks, resets a tutorial, and spends nothing.
    void GUIReset();
    void GUISaveSolution() {}
    void GUILoadFromPrefsKey(std::string_view /*key*/) { GUIReset(); }
    // At the end of the frame: too many pieces of a limited material turn on unlimited materials;
    // a bridge above 1.5 times the budget (a budget above 0) turns on the unlimited budget.
    void CheckForModifiersAfterLoad();
    void HackyUpdateBudgetAfterFrame() { UpdateBudgetAfterEndOfFrame(); }

    // --- Feedback ----------------------------------------------------------------------------------

    // The HUD, sounds, tutorial and tracer as the editing rules see them.
    BridgeFeedback& Feedback() const;
    void SetFeedback(std::shared_ptr<BridgeFeedback> feedback);

    // --- Line tracer (WorldBehaviourScriptTracer.cpp) -----------------------------------------------

    // On release of a trace: opens the tracer panel for a trace that may be joined, else drops it.
    void FinishTracing();
    void InterruptTracing();
    // The nodes respaced for the fill length the slider shows.
    void UpdateLineTracerMaxFillPreviewNodes();
    // Fills the trace with the material chosen before, one piece every 0.02 s of game time, as one
    // undo step; input is held meanwhile. Stops at a node that is refused, keeping what it built.
    void LineTracerFill();

    // --- Building-screen input (WorldBehaviourScriptInput.cpp) --------------------------------------

    // The per-frame input handler: gates, modifier and undo keys, then the press, drag or release
    // of the one touch the input wrapper reports.
    void Update() override;
    // The tool commands: the material tools (and delete) also become the tool to go back to.
    void GUIBrushRoad();
    void GUIBrushSegment();
    void GUIBrushSegmentStrong();
    void GUIBrushPiston();
    void GUIBrushRope();
    void GUIBrushCableStrong();
    void GUIBrushSuspension();
    void GUIBrushDelete();
    void GUIBrushMove();
    void GUIBrushSelect();
    void GUIBrushLineTracer();
    void GUIBrushHydraulicsController();
    // A new tool: counters, tracer, reach of a drawing going on, tracer fill range; pasting ends.
    void BrushTypeChanged();
    // Other anchors within drawingMaxLength of the selected one are outlined as reachable.
    void UpdateJointsWithinReachOutines();
    // Ends a drawing or move gesture: highlight, outlines, reach circle and guide lines go.
    void InterruptDrawing();
    // The "InterruptDrawing" event: the touch going on can no longer pan.
    void ForceInterruptDrawing();
    void CancelAllKeyboardModifiers();
    // On the audience level only while a viewer edits; elsewhere not during a run or a lock.
    bool CanDraw() const;
    void SetDrawingLocked(bool value) { drawingLocked = value; }
    BrushType GetBrushType() const { return brushType; }
    bool IsDrawing() const { return drawing; }
    static bool IsAudienceLevel();
    // The piston rate panel's text for a rate of 0.5 to 1.5: "Expand +N%", "Contract -N%", "Hold Length".
    static std::string PistonRateText(float rate);

    // --- Selection and clipboard (WorldBehaviourScriptSelection.cpp) --------------------------------

    // The clipboard component on the "ClipboardManager" object, made on first need.
    ClipboardManager* Clipboard();
    // Every element with a collider in the box, once per collider; nothing for a box thinner than 0.01.
    std::vector<GameObject*> FindAllSelectableObjectsInArea(Vector2 topLeft, Vector2 bottomRight) const;
    // Selects what the box covers, or toggles it when something is selected already; whole arcs.
    void SelectObjectsInArea(Vector2 topLeft, Vector2 bottomRight, bool deselectAll);
    void SelectObject(GameObject* go);
    void DeselectObject(GameObject* go);
    void SetSelectionOnSuspension(GameObject* suspension, bool enabled);
    void SelectObjectToggle(GameObject* go);
    void DeselectAllObjects();
    void SanitizeSuspensionSelection();
    // False only for a selection of one anchor.
    bool SelectionCanCopy() const;
    void UpdateSelectionUI();
    // One undo step; fixed anchors and the parts of arcs stay.
    void DeleteSelectedObjects();
    int32_t NumOfSelectedStrutsConnectedtoAnchor(GameObject* anchor) const;
    // Adds the anchors of selected pieces and drops anchors no selected piece uses.
    void SantizeSelectionGroup();
    Vector2 FindCenterOfSelectionGroup() const;
    // The group becomes the clipboard's ghost; pasting starts when it has an anchor.
    void CopySelectedObjects(bool deselect);
    // A copy, then the group removed in one undo step; an anchor other pieces use stays.
    void CutSelectedObjects();
    // Marks each ghost anchor normal, merge or bad; may shift the ghost onto the nearest anchor.
    void AlignClipboardAnchors(bool canAutoAdjust);
    void ClipboardFlipHorizontal();
    void ClipboardFlipVertical();
    // +1 left, -1 right: one degree at the press, then one per frame after 0.3 s held.
    void ClipboardRotateStart(float value);
    void ClipboardRotateStep(float value);
    // Pastes the ghost where it stands as one undo step; the ghost stays for more pastes.
    void CreateFromClipboard();
    ClipboardItem* FindSuspensionClipboardItemWithId(int32_t id);
    // Without force, pasting never ends while a tutorial runs.
    void InterruptPasting(bool force);
    void InterruptSelectionAndPasting();
    void UpdateClipboardUI();
    int SelectedObjectsCount() const { return static_cast<int>(selectedObjects.size()); }
    std::vector<GameObject*> GetAllSelectedObjects() const;
    bool IsObjectSelected(GameObject* go) const;
    bool IsPasting() const { return pasting; }

    Handle<ClipboardManager> clipboardManager;

private:
    void PollModifierKeys();
    void InputPress(Vector2 screen);
    void PressMove(Vector2 p);
    void PressHydraulicsController(Vector2 p);
    void InputDrag(Vector2 screen);
    void DragFromAnchor(Vector2 p, Vector2 s);
    void ShowReachFrom(Vector2 f, GameObject* selected);
    void OutlineAnchorsWithinReachOf(Vector2 point, GameObject* except);
    void DragPistonSlider(GameObject* slider, Vector2 p);
    void InputRelease(Vector2 screen);
    // False when the release ends early (a tap on the start anchor, a release too soon).
    bool DrawingRelease(Vector2 p, Vector2 s);
    GameObject* CreateReleaseAnchor(Vector2 a, Vector2 d, float length, float max, std::optional<Vector2> tracerPoint);
    void ReportTooFar(float length, float max);
    void EndRelease(Vector2 p);
    void SelectMaterialBrush(BrushType brush);
    void RotateClipboardBy(float value);
    // A press and a release on the same split-joint chooser, or on the same anchor, reach it as a
    // click on that object: the chooser cycles, an anchor's split lesson counts the click.
    void ForwardClick(const Touch& touch);

public:
    // --- End of building-screen input, selection and clipboard -------------------------------------

    // Views over the lists: a new list each call, in the fixed order saves and runs rely on.
    std::vector<GameObject*> GetAllAnchors(bool includeStatic) const;
    std::vector<GameObject*> GetAllSimulationObjects(bool includeStaticAnchors, bool anchorsFirst) const;
    std::vector<GameObject*> GetAllConnectingObjects() const;
    std::vector<GameObject*> GetAllConnectingObjectsForFootprint() const;

    GameObject* FindGameObjectByID(int32_t id) const;
    // The first movable, then fixed, anchor whose position equals point on the 1/precision grid.
    GameObject* GetAnchorAtPoint(Vector2 point, int precision) const;
    bool AlreadyConnected(GameObject* anchorA, GameObject* anchorB) const;
    bool IsObjectInLists(GameObject* go) const;
    // 300 when a wood piece joins the pair, 600 for steel (the last one in list order decides), else 0.
    float RoadReinforceAmount(GameObject* anchorA, GameObject* anchorB) const;
    GameObject* FindClosestPistonToPoint(Vector2 point) const;
    // Half the x extent of the fixed anchors; -999 without any.
    float FindApproximateCenterOfBridge() const;
    // The point on the 0.25 placement grid, rounded to hundredths; unchanged when snapping is off
    // and not forced.
    Vector2 SnapToGrid(Vector2 worldPos, bool forceSnap) const;
    // Whether split-joint choosers and split numbers show: only zoomed in (the main camera's size
    // below 4), and never in the tutorial.
    bool ShouldShowSplijtJoinChoosers() const;
    // The object every new anchor and piece is put under; made on first need.
    GameObject* GetUserGroup();

    // --- Placement grid, snapping and picking -------------------------------------------------------

    // Where the main camera's ray through a screen point (pixels) meets z = 0; zero without a camera.
    Vector2 GetPosition(Vector2 screenPoint) const;
    static Vector3 CastRayToPlane(const Ray& ray);
    Vector2 GetSnappedPosition(Vector2 screenPoint) const { return SnapToGrid(GetPosition(screenPoint), false); }
    // A point within range of ref: pos itself when close enough, else pulled in, onto the grid when
    // snapping allows it.
    Vector2 ValidPositionWithinRangeOfReferencePosition(Vector2 pos, Vector2 ref, float range, bool disableSnap) const;
    // A road's end turned to the nearest 15 degrees, with auto-draw and snapping on.
    Vector2 AdjustEndPositionOfDrawPathForRoad(Vector2 from, Vector2 to) const;
    bool ShouldForceRoadCreation() const { return false; }
    // The main camera's orthographic size; 0 without one or for a perspective camera.
    float GetCameraSize() const;
    // 40 screen pixels in world units.
    float GetMinDistanceForFingerOperation() const;
    // The anchor whose collider on the "Anchors" layer lies within tolerance (0: the finger
    // distance) and nearest; of equal distances the first the query returns.
    GameObject* FindClosestAnchor(Vector2 pos, float tolerance) const;
    // The nearest movable player anchor or movable suspension arc; level anchors never.
    GameObject* FindClosestMovableObject(Vector2 pos, float tolerance) const;
    // The first piston whose collider lies within 0.2 of pos.
    GameObject* FindPistonAt(Vector2 pos) const;
    static bool FloatALessEqualThanB(float a, float b, int precision);
    // True only when a is strictly greater at the precision.
    static bool FloatAGreaterEqualThanB(float a, float b, int precision) { return !FloatALessEqualThanB(a, b, precision); }
    // Moves the camera when the pointer is near a screen edge, unless the camera is locked.
    void PanCameraIfCloseToEdges();
    void SetGridOpacity(bool on);
    void ShowGrid();
    void HideGrid();
    // Flips snapping and stores it in the settings; refused in tutorials. Answers the new state.
    bool ToggleGrid();
    void MoveGridIfNecessary();
    bool IsGridSnapEnabled() const { return snapEnabled; }
    void SetCursorNormal();
    void SetCursorSelectionToggle();
    void SetCursorMove();
    void SetCursorDelete() {}
    void UpdateTargetCirclePosition(Vector3 point);
    void GrowTargetCircleToScale(Vector3 point, float value);
    void SetTargetCircleScale(float value);
    void ShrinkTargetCircle();

    // Full colour (false) or the faded editing look (true) for the four shared scene materials.
    void SetGrayscaleEnabled(bool value);
    // Whether a tutorial is running on this level.
    bool TutorialActive() const;

    // --- Simulation --------------------------------------------------------------------------------

    // Prepares every element and, after the camera's move time of game time, starts them (anchors
    // first, so they have bodies before pieces join them).
    void StartSimulation();
    // Stops every element (anchors last), puts them back in reverse order when resetPositions, and
    // destroys the debris.
    void StopSimulation(bool resetPositions = true, bool saveCameraValues = true);
    void PrepareForSimulation();
    void PrepareForEditing();
    bool IsSimulating() const { return simulating; }

    // A camera pose (position, Euler angles, orthographic size) for the next run's start in place
    // of the level's play-mode camera; it counts only while its position is not (0, 0, 0) and its
    // size not 0.
    void SaveSimulationCameraValues(float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float size);
    bool HasSavedSimulationCamera() const;

    // --- Camera views (see CameraViews) ------------------------------------------------------------

    void PerformCameraMovement(Vector3 pos, Vector3 rot, float ortSize, float duration);
    // Saves the editing view, tilts to the stored run view (else the main-menu level's, else the
    // default one) and fades to colour.
    void AnimateCameraToSimulationMode(float duration);
    // Back to the saved editing view, or the default framing when asked or none is saved; fades to
    // grey in 0.2 s. The offset is accepted and not used.
    void AnimateCameraToEditingMode(bool defaultPosition, float duration, float yOffsetpercentage = 0.0f);
    // A flat view at the point; the camera state stays as it is.
    void AnimateEditorCameraTo(Vector2 pos, float ortSize, float duration);
    // One of the run's three views; nothing while no run is going on.
    void SetCameraPreset(Static::CameraPreset preset);
    // A camera move has arrived: when it arrived in the editing view, the grid, the pieces' editing
    // forms and the line tracer come back.
    void FinishedCameraMove();
    // The end of a move: starts and stops are taken again.
    void EnabledCameraMove() { cameraAnimating = false; }
    bool IsCameraAnimating() const { return cameraAnimating; }
    void AnimateConstrastOfEditorRoutine(float duration);
    void AnimateConstrastOfSimulatorRoutine(float duration);

    // Keeps the highest stress reported in the current physics step.
    void SetHighestStress(float value);
    // A piece broke: records the force and lays out its two debris halves.
    void JointWasBroken(GameObject* go, float force);
    void RoadJointBreakAtAnchor(GameObject* anchorGo, float force);
    // Whether one more rope or steel cable may take the sagging verlet look: the rope-dynamics
    // budget of 5 per step of the setting, 0 turning it off.
    bool CanUseVerlet() const;

    // --- Draw bridge -------------------------------------------------------------------------------

    // A hydraulic phase event starts: the pistons it drives start their next move and its split
    // anchors let go. Returns how many pistons it set moving.
    int32_t DrawBridgeActivatePhase(GameObject* eventObject);
    // A piston is within reach of its target: the split anchors of its events are armed to snap
    // once all their pistons are 90 % through.
    void DrawRudaduVhouldSnap(GameObject* piston);
    // A piston passed its target; an event left without moving pistons is announced done.
    void PistonCompletedPhase(GameObject* piston);
    // The event's time ran out before its pistons were done: they are forced off.
    void PistonPhaseCompletedBeforeAllPistonsExpanded(GameObject* eventObject);
    // A split anchor reports each snap here; the pistons need nothing from it.
    void NotifyPistonsOfSnapOnAnchor(GameObject* /*anchor*/) {}

    // --- Suspension arcs ---------------------------------------------------------------------------

    // The inner anchors of an arc, in point order: the anchor already at each point (to hundredths)
    // or a new player anchor there; points that are not finite are passed over.
    std::vector<GameObject*> CreateSuspensionAnchors(GameObject* suspension, const std::vector<Vector2>& coords,
                                                     bool createUndo);
    // The chain of segments from the arc's anchor A through the given anchors to its B, in order.
    std::vector<GameObject*> CreateSuspensionSegments(GameObject* suspension, const std::vector<GameObject*>& anchors,
                                                      bool createUndo);
    // Removes an arc's inner anchor that holds nothing but suspension segments.
    void OnDeletingSuspenionAnchor(GameObject* anchor);
    void OnDeletingSuspenionSegment(GameObject* segment);
    void PickupCollected() { ++pickupsCollected; }
    // Listens to "LevelFailed": the run is judged failed whatever happens after.
    void LevelFailedCallback();
    // The event run-time's report that every awaited event of the run has completed: an undecided run
    // is won. Only the first report of a simulating run that has not failed counts; it broadcasts
    // "LevelWon" and, one second of game time later, "StopRecording".
    void AllEventsComplete();
    // Whether this run has been judged won; cleared when a run starts.
    bool RunJudged() const { return runJudged_; }
    void EnableStressColors(bool value);
    // The mean of the last five frames' highest stress: what the stress gauge shows.
    float LiveStressGaugeValue() const { return liveStressGaugeValue_; }
    // 100 times the largest stress fraction any piece perceived in the last run.
    float GetMaxStressDuringLastSimulationPercentage() const;
    // The sum of the built lengths of every piece but the suspension arcs.
    float GetFootprintForBridge() const;

    // --- Sky and lights -----------------------------------------------------------------------------

    // Seconds the sky and lights take to turn to the next campaign level's look after a win.
    static constexpr float levelSwapAmbienceDuration = 0.5f;

    // Gives the background and lighting managers that are set the category's look at once.
    void ApplyLevelCategory(LevelManager::LevelCategory category);
    // Turns them to the category's look over levelSwapAmbienceDuration.
    void AnimateToLevelCategory(LevelManager::LevelCategory category);
    // The largest world x, and the largest world y, of the active terrain layouts (the objects
    // tagged "TerrainLayout") under the level object; 0 without any, or when none lies beyond 0.
    float GetLayoutWidth() const;
    float GetLayoutHeightOffset() const;
    // Applies the look of the category a sandbox theme stands for.
    void SetThemeFromSandbox(Static::Theme theme);
    // SnowDrift is Snow, ZenGardens Zen, TropicalParadise Tropical, the rest their namesakes;
    // Alpine and any value outside the themes give Alpine.
    static LevelManager::LevelCategory CategoryForSandboxTheme(Static::Theme theme);

    // --- Level swap --------------------------------------------------------------------------------

    // The level loader's report that a level object is in place: the first level (activated and set
    // up at once) or the preloaded next one (kept hidden until the swap).
    void PreloadComplete(bool firstLoad);
    bool nextLevelPreloaded = false;

    // --- Lifecycle and level set-up ----------------------------------------------------------------

    // Modifiers, parameters and tools, then the set-up for building, the description, the camera
    // framing the whole level and the editing (or, on the main-menu level, the running) look.
    void ActivateLevel(bool firstLoad);
    // Anchors with ids, the per-level state, the tutorial, markers and world bounds.
    void LevelFinishedLoading(bool startEventQueue);
    void SetLayoutAnimationsEnabled(bool value);
    // The children of parent with the tag; recursive: each child's own matches before the child.
    static std::vector<GameObject*> FindTagInChildren(std::string_view tag, GameObject* parent, bool recursive);
    // The direct child of parent with that name.
    static GameObject* FindChildWithName(std::string_view name, GameObject* parent, bool recursive);
    int CheckpointIdForTargetId(int checkpointId, int targetId) const;
    void CalculateWorldBounds(bool useLocalPosition);
    int32_t GetRightWorldBound() const { return worldBoundRight; }
    // At the end of the frame: bounds from world positions, and the camera to the editing view.
    void CalculateWorldBoundAfterEndOfFrame();
    void LoadFromAutosaveSlot(bool fromTransition);
    static void ActivateChildren(GameObject* go);
    void UpdateLevelDescriptionUI();
    void FinishedLoadingSandbox();
    void ClearAllLevelForLoading(bool immediate);
    void PrepareForNewLevel();
    void LevelDescriptionDismissed();
    // The exit button: leaving a tutorial level completes the tutorial.
    void ExitingWorld();
    // The orthographic size and position that show the whole level on a W x H screen.
    static void FrameWholeLevel(int32_t worldBoundRight, float screenWidth, float screenHeight, float& size, Vector3& position);
    // --- Sandbox mode switch and hydraulics controller (WorldBehaviourScriptSandbox.cpp) -----------

    // The creator made the sandbox's objects: the level object, a new user group, no preloading.
    void CreateStuffForSandboxBuildingMode();
    // The layout's level parameters with the creator's amounts; "bad" (and nothing) without them.
    void UpdateLevelParametersInSandbox();
    // The layout plays like a level: tools, budget, full colour, the user group at the origin; with
    // autoPlay a run starts at once, else the camera goes back to the building view.
    void SwitchToBuildingMode(bool autoPlay);
    // Back to the creator: the bridge faded and inert behind the layout, the creator camera.
    void SwitchToCreatorMode();
    // The fixed anchors of a new or loaded layout listed again, each once, with ids.
    void NewSandboxLayoutLoaded();
    // The creator deleted an anchor container: the anchor goes without undo or refund.
    void RemoveStaticAnchor(GameObject* anchor);
    bool IsSandbox() const;
    bool IsSandboxLoaded() const { return IsSandbox(); }
    bool IsCreatorModeActive() const { return creatorModeActive; }
    void SetSandboxSubmitAfterRun(bool value) { m_bSubmitToWorkshop = value; }
    // True: the default framing lowered by 5 for a picture of the layout, the creator camera kept;
    // false: back to the kept creator camera. Both at once.
    void FrameCameraForSandboxPreviewImage(bool value);
    void SetUserGroupVisibility(bool value);
    void UpdateMainCamera() {}
    // The HUD's hydraulics controller panel was shown (true) or hidden.
    void EnableHydraulicsControllerMode(bool value);
    // The piston event whose pistons and splits the controller now edits.
    void SetHydraulicsControllerTarget(GameObject* eventObject);
    // With a target, every piston and split anchor driven by it (true) or excluded from it (false).
    void HydraulicControllerSelectAll(bool selected);
    // The shared bridge material's contrast.
    void SetContrastForAllBridgePieces(float value);
    // Pistons stand out at val of 0.5 and more; below, they take the shared material again.
    void SetContrastForPistonBridgePieces(float val);
    // The HUD as the sandbox switch and the audience loads see it.
    SandboxFeedback& Sandbox() const;
    void SetSandboxFeedback(std::shared_ptr<SandboxFeedback> feedback) { sandboxFeedback_ = std::move(feedback); }
    // The event run-time of the current level object: its own, else the scene's.
    NodeEventManager* CurrentLevelEvents() const;
    // A fresh object id that no anchor of `later` carries either.
    int32_t GenerateUniqueObjectIDSkipping(const std::vector<GameObject*>& later) const;

    // --- Audience suggestions (WorldBehaviourScriptAudience.cpp) -----------------------------------

    // Marks a streamer push when the level qualifies and suggestions are open.
    void KelvaTwitchNeedsPushStreamer();
    // Builds and hands over the streamer's level with its bridge; the mark is cleared.
    void KelvaTwitchPerformPushStreamer();
    // At the start of a frame: the marked push, unless a level preloads, swaps or transitions.
    void KelvaTwitchPushIfDue();
    // Builds and hands over a viewer's suggestion; false for an empty bridge or the streamer's own.
    bool KelvaTwitchNeedsPushViewer();
    void KelvaTwitchDebugPushStreamer() { KelvaTwitchNeedsPushStreamer(); }
    bool KelvaTwitchDebugPushViewer() { return KelvaTwitchNeedsPushViewer(); }
    // The streamer session opened (closed).
    void KelvaTwitchEnabled();
    void KelvaTwitchDisabled();
    void KelvaTwitchViewerListenForPayload(bool value);
    // A streamer payload on a viewer: the level rebuilt when its digest is new, the bridge replaced
    // when the payload carries one.
    void KelvaTwitchLoadLevelConfigFromPayload(const LevelConfig& levelConfig, const std::string& levelDigest);
    // A chosen suggestion's bridge (plain bridge save JSON) on the streamer.
    void KelvaTwitchLoadSuggestion(const std::string& saveJson);
    // The level container's layout and events go, at once.
    void ClearCurrentLevelGroup();
    void KelvaTwitchViewerSetEditing(bool value) { kelvaTwitchViewerEditing = value; }
    bool KelvaTwitchCanDraw() const { return kelvaTwitchViewerEditing; }
    void KelvaTwitchLoadHistorySavefile(const std::string& /*savefile*/) {}
    // Whether the current level takes part in audience suggestions: not a tutorial, and not Other
    // unless it is a workshop item.
    static bool KelvaTwitchLevelQualifies();

    // --- End of sandbox and audience ----------------------------------------------------------------

    // Makes the state and the grid snapping cursor and gives the sky and lights the current level's
    // category.
    void Awake() override;
    // Takes the level and sets it up, then the settings, the clipboard object and the listeners.
    void Start() override;
    // "WorldDestroyed", and every listener of the controller withdrawn.
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // --- Run control, judging and level swap (WorldBehaviourScriptRun.cpp, WorldBehaviourScriptSwap.cpp)

    using CompletionState = LevelManager::CompletionState;
    // A piece that broke during the run: its object id and object type, in the order they broke.
    struct BrokenPieceEntry {
        int32_t id = 0;
        int32_t objectType = 0;
    };

    // Starts a run without asking CanStartSimulation: the start of a program (the headless runner),
    // which no tutorial restriction or camera move holds back. A run under way is left alone.
    void BeginRun();
    // How many runs this controller started, and the game time and frame count of the last start.
    int32_t RunsStarted() const { return runsStarted_; }
    double RunStartTime() const { return runStartTime_; }
    uint64_t RunStartFrame() const { return runStartFrame_; }
    // A start is refused, in this order: the tutorial forbids running, the audience level, a preload
    // of the next level under way, the camera still moving.
    bool CanStartSimulation() const;
    // The start/stop control: drawing and pasting end; nothing more while the camera moves.
    void GUIStartStop();
    // Before the save or load panel opens: a run ends without keeping its camera.
    void StopSimulationIfNeeded();
    // A new speed: resumes a paused run at it, else applies at once, also while building.
    void SetTimeScale(float value);
    // Pauses or resumes a run; nothing while no run is under way. Announced every time.
    void SetPause(bool value);
    // Answers the time scale afterwards (0 when now paused).
    float TogglePause();
    // The engine's time scale only, for level hooks.
    void UpdateTimeScale(float value);
    bool IsPaused() const { return paused; }
    std::string GetSimulationStateString() const;
    // Flips the stress colours and the setting; a tutorial keeps them as they are.
    bool ToggleStress();
    // Around a GIF frame capture the stress colours are hidden, then shown again.
    void WillTakeGIFSnapshot();
    void HasTakenGIFSnapshot();
    // A crossing boat tumbles and breaks every piece it overlaps.
    void ShipEntersAt(Vector2 origin, Vector2 size);
    // The completion state shown after the last judged run; none while no run of this level was won.
    std::optional<CompletionState> LastCompletionState() const { return lastCompletion_; }
    // Whether any joint broke during the current (or last) run, whatever force it reported.
    bool AnyJointBrokeThisRun() const { return jointBrokeThisRun_; }
    const std::vector<BrokenPieceEntry>& BrokenPiecesThisRun() const { return brokenPieceLog_; }

    // After a won campaign run: the next catalogue level is loaded hidden beside this one.
    void PreloadNextLevel();
    // Slides the preloaded level in and the shown one out; nothing while the preload runs.
    void ExecuteLevelSwap();
    // Forgets the preloaded next level (replay, stop of a run).
    void DestroyUpcomingLevelGroup();
    // How far the two levels slide: the old layout's right edge to the new layout's left edge, plus 4.
    float GetCurrentLayoutWorldWidth() const;
    void AnimateOldLevelOut(float sceneWidth, float duration);
    void AnimateNewLevelIn(float sceneWidth, float duration);

    // --- State -------------------------------------------------------------------------------------

    // Level objects and parameters.
    Handle<GameObject> currentLevelGroup;
    Handle<GameObject> oldLevelGroup;
    Handle<GameObject> oldUserGroup;
    Handle<LevelParametersScript> levelParameters;
    Handle<TutorialManager> tutorialManager;

    // Preload and level swap.
    bool canPreload = true;
    bool preloading = false;
    bool preloadHappened = false;
    bool transitioning = false;

    float maxTerrainHeight = 0.0f;
    float minTerrainHeight = 0.0f;

    int32_t budgetAvailable = 0;  // 0 is unlimited
    int32_t budgetSpent = 0;  // the last re-pricing plus the pieces drawn since

    bool paused = false;
    // The last speed the player chose; the main-menu level runs at it.
    float timeScale = 1.0f;

    // Camera views.
    CameraState cameraState = CameraState::Editing;
    bool cameraAnimating = false;
    Vector3 oldCameraPos;
    float oldCameraSize = 0.0f;
    Vector3 oldSandboxCameraPos;
    float oldSandboxCameraSize = 0.0f;

    // Tools and drawing.
    BrushType brushType = BrushType::BrushRoad;
    BrushType prevBrushType = BrushType::BrushRoad;
    bool drawing = false;
    bool tracing = false;
    bool drawingStartedWithMove = false;
    bool drawingStartedWithDelete = false;
    Vector2 deleteBoxOrigin;
    bool drawingForceInterrupt = false;
    float drawingMaxLength = 0.0f;
    bool drawingLocked = false;
    Handle<GameObject> selectedAnchor;
    Handle<GameObject> prevSelectedAnchor;
    Handle<GameObject> selectedPistonSlider;
    Handle<GameObject> selectedSuspensionHandle;
    // What the pointer was pressed on, for ForwardClick.
    Handle<GameObject> pressedChooser;
    Handle<GameObject> pressedAnchor;
    Plane complexEditingPlane{Vector3{0.0f, 0.0f, -1.0f}, Vector3{}};
    Handle<GameObject> gridSnappingCursor;
    bool interactableCanvas = true;
    Vector2 prevTouchPosition;
    bool movingAchorActivated = false;
    bool deletingActivated = false;
    bool movingWithSecondary = false;
    Vector2 moveOffset;
    float timeOfLastConnection = 0.0f;
    float minTimeBetweenNonAutodrawConnections = 0.5f;
    bool lockForFillTracing = false;
    bool splitJointChoosersShowing = false;
    Handle<GameObject> hydraulicsControllerEventTarget;

    // Selection and clipboard.
    std::vector<Handle<GameObject>> selectedObjects;
    Handle<GameObject> clipboardManagerGameObject;
    bool pasting = false;
    Vector2 clipboardOffset;
    float timeSincePressClipboardRotation = 0.0f;
    bool cleanUpNextFrame = false;

    // Sandbox.
    bool creatorModeActive = true;
    bool m_bSubmitToWorkshop = false;

    // Audience integration.
    bool kelvaTwitchViewerEditing = false;
    bool m_kelvaTwitchNeedsPush = false;
    std::string latestLoadedLevelConfigMD5;
    std::string kelvaTwitchLatestLoadedStreamerBridgeMD5;

    // Set by the world scene.
    std::shared_ptr<Material> propsMaterial;
    std::shared_ptr<Material> terrainMaterial;
    std::shared_ptr<Material> waterMaterial;
    std::shared_ptr<Material> backgroundMaterial;
    Handle<GameObject> deleteBoxGameObject;
    Handle<GameObject> gridObject;
    std::shared_ptr<Material> gridMaterial_1;
    std::shared_ptr<Material> gridMaterial_2;
    std::shared_ptr<Material> gridMaterial_3;

    bool simulating = false;
    SimulationState simulationState = SimulationState::Unknown;
    bool snapEnabled = true;
    bool unlimitedBudget = false;
    bool unlimitedMaterials = false;
    bool stressShowing = false;
    int32_t worldBoundLeft = -12;
    int32_t worldBoundRight = 12;
    int32_t currentDepth = 0;
    // -1 when a run starts; raised to every break's force, so it stays negative when nothing broke.
    float maxStress = 0.0f;
    float highestStress = 0.0f;
    float savedTimeScale = 1.0f;
    int32_t pickupsCollected = 0;
    std::deque<float> liveStressValues;

    Vector3 savedSimulationCameraPosition;
    Vector3 savedSimulationCameraRotation;
    float savedSimulationCameraSize = 0.0f;

    // The world scene's sky and lights; either may be missing.
    Handle<LightingManager> lightingManager;
    Handle<BackgroundManager> backgroundManager;

    Handle<GameObject> currentUserGroup;
    Handle<GameObject> lastConnectingElement;

    std::vector<Handle<GameObject>> _staticAnchors;
    std::vector<Handle<GameObject>> _anchors;
    std::vector<Handle<GameObject>> _segments;  // wood and steel
    std::vector<Handle<GameObject>> _roads;
    std::vector<Handle<GameObject>> _pistons;
    std::vector<Handle<GameObject>> _ropes;
    std::vector<Handle<GameObject>> _cablesStrong;
    std::vector<Handle<GameObject>> _suspensions;
    std::vector<Handle<GameObject>> _suspensionSegments;
    std::vector<Handle<GameObject>> _brokenPieces;
    // Per hydraulic phase event of the run: its moving pistons and released split anchors.
    DrawBridgePhases drawBridgePhases;

private:
    Routine StartSimulationWithDelay();
    Routine PrepareForConstructionAtEndOfFrame();
    Routine LoadSandboxShit();
    // Sandbox: the node editor, money and labels once the switch's frame has ended.
    Routine DoStuffAfterBuildModeSwitch();
    mutable std::shared_ptr<SandboxFeedback> sandboxFeedback_;
    Routine LoadIntroShit();
    Routine BoundsAfterEndOfFrame();
    void AddListeners();
    void RemoveListeners();
    // The default editing view: the whole level on the screen.
    void FrameCameraOnWholeLevel();
    Routine StopRecordingAfterWin();
    std::vector<Handle<GameObject>>* ListForBrush(BrushType brush);
    Routine UpdateBudgetAfterEndOfFrameRoutine();
    Routine LineTracerFillRoutine();
    GameObject* MakePiece(BrushType brush, Vector3 position = {}, Quaternion rotation = Quaternion::identity());
    bool IsIntroLevel() const;
    // Hangs the level's title letters from their anchors (true) or takes them down and puts them
    // back (WorldBehaviourScriptRun.cpp); a level without them is left alone.
    void SetTitleLettersSimulating(bool value);
    // The pieces of _segments of one type (wood or steel).
    int32_t AmountUsedOfType(int32_t objectType) const;
    // A new piece hides the moving handle of an arc its first (else second) anchor belongs to.
    void HideArcHandleAt(BrushType brush, GameObject* anchorA, GameObject* anchorB);
    BridgeGraphEditor& Editor();
    CameraViews& Views();

    // Saves and loads (WorldBehaviourScriptSave.cpp).
    BridgeRebuild& Rebuild() const;
    BridgeHistory& History();
    // The level parameters applied to the tools and the budget again.
    void ApplyLevelParameters(LevelParametersScript& parameters);
    // Rebuild from a bridge save string, its hydraulics exclusions, the clean-up once more.
    void LoadHandOverSaveString(const std::string& encoded);
    Routine LoadWorkshopSolutionAtEndOfFrame();
    Routine LoadReplaySolutionAtEndOfFrame();
    Routine LoadFromAutosaveSlotAtEndOfFrame(bool fromTransition);
    Routine CheckForModifiersAfterLoadRoutine();
    // Asked for at creation: the hand-overs wait for the level set-up that gives anchors their ids.
    void StartHandOverLoads();
    mutable std::shared_ptr<BridgeRebuild> rebuild_;
    std::shared_ptr<BridgeHistory> history_;

    // The piece component of each element in list order, as the id scan last found it.
    struct PieceLookup {
        const GameObject* object = nullptr;
        Handle<BaseGamePiece> piece;
    };
    mutable std::vector<PieceLookup> idScanPieces_;
    mutable std::shared_ptr<BridgeFeedback> feedback_;
    mutable std::unique_ptr<BridgeBudget> budget_;
    std::unique_ptr<BridgeGraphEditor> editor_;
    std::unique_ptr<CameraViews> cameraViews_;

    float liveStressGaugeValue_ = 0.0f;
    // The physics step whose reports highestStress holds, so a step's first report starts afresh
    // whichever of the controller and the pieces runs first.
    double stressStepTime_ = -1.0;
    bool runJudged_ = false;

    // Run control and swap state (WorldBehaviourScriptRun.cpp, WorldBehaviourScriptSwap.cpp).
    Routine ResetEventQueueRoutine();
    Routine SlideLevelRoutine(std::vector<Handle<GameObject>> parts, Vector3 from, Vector3 to, float duration, bool out);
    Routine SecondLevelTransitionMessage();
    void FinishSlideOut();
    void FinishSlideIn();
    bool jointBrokeThisRun_ = false;
    std::vector<BrokenPieceEntry> brokenPieceLog_;
    std::optional<CompletionState> lastCompletion_;
    int32_t slidesRunning_ = 0;
    int32_t runsStarted_ = 0;
    double runStartTime_ = 0.0;
    uint64_t runStartFrame_ = 0;
};

}  // namespace vz::game
