#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Static.h"
#include "engine/time/Routine.h"
#include "progress/UserProgressContainer.h"

#include <array>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/UiSprite.h"
#include "core/Prefab.h"
#include "online/KelvaTwitchClient.h"
#include "ui/hud/HudWorld.h"

namespace vz::ui {
class PointerEventData;
}  // namespace vz::ui

namespace vz::game {

class LiveStressIndicator;
class TouchSpeedController;
class OptionsDropdownButton;
class QuickAccessWheel;
class RadialMenuManager;

// The in-level HUD: the bars, tool and option buttons, run controls, info boxes, panels and the
// stress gauge of one world scene, and the keyboard shortcuts that drive them. It asks the world
// only through its HudWorld (by default the scene's world controller); every widget it refers to is
// a scene object that DesktopUIManagerBuilder makes and wires.
//
// Each command does nothing when its guard fails (button not interactable, camera moving, running
// not allowed, a blocking panel open). A widget reference that is missing where IsSomePanelShowing
// looks counts as an open panel, so the HUD fails safe: shortcuts and the world's pointer stay off.
class KelvaTwitchViewerOverlay;
class KelvaTwitchUIViewerPanel;
class LevelConfig;

class DesktopUIManager : public Singleton<DesktopUIManager>, public ui::IGuiHandler {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    enum class UICategory : int32_t { InGame = 0, Options = 1, LevelComplete = 2, LevelFailed = 3, WorldComplete = 4, Pause = 5 };
    enum class SpeedModifier : int32_t { Normal = 0, Fast = 1, Slow = 2 };

    static constexpr float speedNormal = 1.0f;
    static constexpr float speedFast = 3.0f;
    static constexpr float speedSlow = 0.3f;
    static constexpr float kBarSlideDuration = 0.2f;
    // Degrees per second of game time the new-vehicle preview turns.
    static constexpr float kVehicleSpinSpeed = 20.0f;

    // The steps of the speed cycle (speedIndex 1 to 5) and of the touch speed slider (0 to 4).
    struct SpeedStep {
        float timeScale;
        const char* label;
    };
    static constexpr std::array<SpeedStep, 5> kSpeedSteps{
        {{0.2f, "20%"}, {0.5f, "50%"}, {1.0f, "100%"}, {2.0f, "200%"}, {3.0f, "300%"}}};

    DesktopUIManager();

    // The world the HUD asks; null until Awake links the scene's world controller (tests give their own).
    HudWorld* world() const { return world_; }
    // Takes the HUD off the scene's world controller; `w` must outlive the HUD.
    void SetWorld(HudWorld* w) { world_ = w; }

    void Awake() override;
    // Enters building state and adds the listeners; see StartUp.
    void Start() override;
    void OnDestroy() override;
    // The per-frame key step.
    void Update() override;
    // The interface pass: Tab switches a sandbox to the creator, at most once a frame.
    void OnGUI() override;

    // --- Run controls ------------------------------------------------------------------------------
    void ResetToDefaults();
    void UpdateLevelInfoButton();
    bool IsSomePanelShowing() const;
    // Either of the two tool wheels is open.
    bool IsToolWheelOpen() const;
    void ToggleRadialMenu();
    void CloseRadialMenuIfNecessary();
    void GUIStartStop();
    void StartPressed();
    void StopPressed();
    void ToggleStartStopGUI();
    void ImplicitStopFromLoading();

    // --- Speed, pause and the stress gauge ----------------------------------------------------------
    void TogglePause();
    void PauseButtonSetHighlighted(bool value);
    void SpeedCycle(int amount);
    void ChangeSpeed(float direction);
    void ClickDown(ui::PointerEventData& e);
    void ClickUp() {}
    void ClickDrag(ui::PointerEventData& e);
    void SpeedSliderValueChanged(float value);
    void UpdateSpeedLabel(int) {}
    void ToggleSpeeds();
    void ResetTimeModifiers();
    void SetSpeedIconBasedOnSpeed(float speed);
    void SetHighestStress(float value);
    void ShowSecondaryTouchActivated(Vector2 screenPosition);

    // --- Grid and stress -----------------------------------------------------------------------------
    void ToggleGrid();
    void ToggleStress();

    // --- Options menu and level information ---------------------------------------------------------
    void SetLevelDescriptionVisibility(bool value = true);
    void CollapseOptions();
    void ShowOptions();
    void ShowOptionsIfNotShowing();
    void HideOptionsIfShowing();
    void ShowExitToMainMenuPanel(bool value);
    void SwitchToCreatorMode();
    void ShowSandboxSwitchButton(bool value);

    // --- Bars -----------------------------------------------------------------------------------------
    void SlideOutBuildBar(float duration);
    void SlideInBuildBar(float duration);
    void SlideInTopMenu(float duration = 0.0f);
    void SlideOutTopMenu(float duration = 0.0f);
    void HideAllForTransition(bool animated);
    void AnimateForLevelTransition(float duration);
    void ShowInGame();
    void AnimateForLevelDescriptionDismissal();

    // --- Empty hooks the world and the tutorial may call ---------------------------------------------
    void UpdateToolLabelColors() {}
    void RefreshSaveLoadButtonsInSandbox() {}
    void DisableStartMenu() {}
    void EnabledStartMenu() {}
    void SlideInRightMenu(float) {}
    void SlideOutRightMenu(float) {}
    void SlideInTopRightMenu(float) {}
    void SlideOutTopRightMenu(float) {}
    void SlideInInstantReplayBox(float) {}
    void SlideOutInstantReplayBox(float) {}
    void HideAllForSimulation() {}
    void ShowUI(UICategory) {}
    void ShowAll() {}
    void ToggleStartStop(bool) {}
    void ToggleTools(bool) {}
    void ToggleUndo(bool) {}
    void SetLevelTitleString(const std::string&) {}

    // --- Budget read-outs, pieces left, unlock, submission and upload panels -----------------------
    // "Budget: $12,500", or the unlimited text for 0 and less.
    void SetBudget(int amount);
    void SetBudgetVisble(bool value);
    // "$ 1,234" of money spent, red with the over-budget panel once above a limited budget.
    void UpdateBudgetSpent(int amount);
    void DisplayNoMorePieces(const std::string& pieceName);
    void DisplayNoMoreMoney();
    // The badge of the brush's tool-bar button shows budget - amount; a budget of 0 hides it.
    void ShowResourceLimit(BrushType brushType, int amount, int budget);
    void ShowResourceLimit() {}
    void HideResourceLimit(BrushType brushType);
    void ShowNewMaterialPanel(const std::string& materialName, ui::UiSpritePtr icon, const std::string& materialDescription,
                              const std::string& strenghText, const std::string& lengthText, const std::string& costText);
    void CloseNewMaterialPanel();
    // Shows the panel with a turning preview copy of the vehicle template (none for the empty one).
    void ShowNewVehiclePanel(const std::string& vehicleName, const Prefab& vehicleTemplate,
                             const std::string& vehicleDescription);
    void CloseNewVehiclePanel();
    void ToggleJumpLevelPanel();
    void UnlockShowStress();
    void CloseExplainStressPanel();
    void UnlockToggleGrid();
    void CloseExplainGridPanel();
    void ShowTutorialCompletePanel();
    void CloseTutorialCompletePanel();
    void ShowWorkshopSubmissionPanel();
    void CancelWorkshopSubmission();
    void WorkshopSubmissionFailed();
    void WorkshopSubmissionSucceeded();
    void ToggleWorkshopCannotSubmit(bool value);
    void OpenWorkshopPanel();
    void SetSandboxSwitchButtonInteractable(bool value);
    void WaterBodyCreated();
    void ShowPleaseWaitPanel(bool value);
    void ToggleSteamOnlyPanel(bool value);
    void ToggleExpoPanel(bool value);
    void ToggleCompetitionEndPanel(bool value);
    void SubmitCompetitionEntry(const std::string& contactInfo);
    void ShowUploadingBox();
    void UploadPNGProgress(float v);
    void HideUploadingBox();
    void ToggleOptionsPanel(bool value);
    void ShowPistonRatePanelWithText(const std::string& text);
    void HidePistonRatePanel();
    void TogglePiecesRemovedPanel(bool value);
    void ShowHelp();
    void ShowLimitedResourceUsedPanelString(const std::string&) {}
    void AddUndoAndClearTools() {}
    void ShowFeedbackPanel() {}

    // --- Operations the tool bar, panels and result screens fill in ----------------------------------

    // === Audience streamer and viewer mode (DesktopUIManagerAudience.cpp) =============================
    using KelvaTwitchErrorCode = KelvaTwitchClient::ErrorCode;
    // Streamer: the debug panel, and on a played level the streamer panel, while a session is open.
    void KelvaTwitchEnabled();
    void KelvaTwitchDisabled();
    void KelvaTwitchUpdateStreamerStats(int viewerCount);
    void KelvaTwitchDebugLogMessage(const std::string&) {}
    // Viewer: the HUD becomes the viewer's editor of the streamer's bridge.
    void SetupForKelvaTwitchViewer();
    void KelvaTwitchViewerConnect();
    void KelvaTwitchOpeningConnection();
    void KelvaTwitchStartEditing();
    void KelvaTwitchReceivedPush(const LevelConfig& lc, const std::string& value);
    void KelvaTwitchViewerSetEditing(bool value);
    void KelvaTwitchPayloadRefreshed();
    void KelvaTwitchRefreshPayload();
    void KelvaTwitchClosingConnection();
    void KelvaTwitchDebugViewerClose();
    void KelvaTwitchLatestPayloadNotAvailable(KelvaTwitchErrorCode e);
    void KelvaTwitchViewerConnectionError(const std::string& errorString);
    void KelvaTwitchViewerPushError(KelvaTwitchErrorCode e);
    void KelvaTwitchStreamerLoadedNewLevel();
    void KelvaTwitchErrorOccurred(KelvaTwitchErrorCode) {}
    KelvaTwitchViewerOverlay* ViewerOverlay() const;
    KelvaTwitchUIViewerPanel* ViewerPanel() const;

    // === Tool bar and tutorial highlights (DesktopUIManagerToolBar.cpp) ===============================
    using ToolType = WorldBehaviourScript::ToolType;
    using SidePanelToolType = WorldBehaviourScript::SidePanelToolType;

    // Choosing a material: the world's brush, selectedTool, "BrushSelected", only its highlight on and
    // the quick access wheel closed.
    void SelectRoad();
    void SelectSegment();
    void SelectSegmentStrong();
    void SelectPiston();
    void SelectRope();
    void SelectCableStrong();
    // Each tool button toggles: pressed again while its brush is on, it goes back to selectedTool.
    void SelectLineTracer();
    void SelectMoveTool();
    void SelectSelectionTool();
    // Chooses the material of selectedTool again; nothing when it is no material button.
    void ReselectSelectedTool();
    void ResetToRoad() { SelectRoad(); }
    void ManualSelectSegment() { SelectSegment(); }
    // The digit keys: only while the button is interactable; a material shows its notice.
    void HotkeySelectRoad();
    void HotkeySelectSegment();
    void HotkeySelectSegmentStrong();
    void HotkeySelectPiston();
    void HotkeySelectRope();
    void HotkeySelectCableStrong();
    void HotkeySelectLineTracer();
    void HotkeyLineTracerFill();
    // Writes the notice's text; an already shown notice starts its hide wait again.
    void ShowMaterialHotkeyInfoBoxWithString(const std::string& text);
    // Every choice ends here: the tracer's handles, "BrushSelected" and the hydraulics panel closed
    // for any other brush. The object is not used.
    void ButtonPressed(GameObject* go, BrushType brushType);
    // Every tool-bar highlight off (six materials, tracer, hydraulics controller, move, select).
    void DeselectMaterialIcons();
    void PlayMaterialSelectSFX();
    // The button of a brush, the object of a tool; null where there is none.
    GameObject* GetButtonForBrushType(BrushType brushType) const;
    GameObject* GetObjectForToolType(ToolType toolType) const;
    // The six material buttons: road, wood, steel, hydraulic, rope, steel cable.
    std::vector<GameObject*> GetToolLabels(bool onlyMaterials = true) const;
    // Every material button off; the level's parameters then add theirs one by one.
    void ResetDrawingTools();
    void AddDrawingTool(BrushType brush);
    void SetBrushState(BrushType brushType, bool enabled);
    void SetToolState(ToolType toolType, bool enabled);
    // Save, load, undo, clear and the two auto toggles off while a tutorial runs.
    void EnableTutorialMode(bool enabled);
    void UpdateUndoRedoState();
    void ToolUndo();
    void ToolRedo();
    void ToggleAutoTriangulate();
    void ToggleAutoDraw();
    void LineTracerShowHandles(bool value);
    // Leaves the line tracer: the trace dropped, its panel shut, the material chosen again.
    void LineTracerClear();
    // A tutorial fills at once; elsewhere the fill panel opens.
    void LineTracerFill();
    // The tracer's tools take the place of move and select.
    void SetArcTracerToolsShowing(bool value);
    void SetHydraulicsControllerVisible(bool value);
    // The pointer arrow: re-parented under its target, bobbing on real time; see the .cpp table.
    void TogglePulseAnimationOnStartButton(bool enabled);
    void TogglePulseAnimationOnStopButton(bool enabled);
    void TogglePulseAnimationOnRetryButton(bool enabled);
    void HighlightBrushType(BrushType brushType, bool activated);
    void HighlightToolType(ToolType toolType, bool activated, bool pointUp);
    void HighlightSidePanelTool(SidePanelToolType t);
    void HighlightNextLevelButton();
    void HidePointerArrow();
    void HighlightTools(bool) {}
    void UpdateCurrentMaterialLabel(const std::string&) {}
    void UpdateMaterialUsedLabel(int, int) {}

    // === Tool side panels (DesktopUIManagerSidePanels.cpp) ============================================
    // Selection panel: opening it enables copy, cut and delete.
    void ToggleSelectionPanel(bool value);
    void ToggleSelectionCopyCut(bool value);
    void ToggleSelectionCopy(bool value);
    void ToggleSelectionCut(bool value);
    void ToggleSelectionDelete(bool value);
    void ToggleSelectionClose(bool value);
    // Each acts only while its button is interactable, and shuts the panel first.
    void SelectionCopy();
    void SelectionCut();
    void SelectionDelete();
    void SelectionClose();
    void SelectionClear();
    // Clipboard panel.
    void ToggleClipboardPanel(bool value);
    void ToggleClipboardClose(bool value);
    void ToggleClipboardPaste(bool value);
    void SetClipboardFlipHorizontalEnabled(bool value);
    void SetClipboardFlipVerticalEnabled(bool value);
    // The group's angle, shown from -179 to 180 whole degrees.
    void ShowClipboardDegreeSymbol(float value);
    void ClipboardPaste();
    void ClipboardClose();
    void ClipboardFlipHorizontal();
    void ClipboardFlipVertical();
    // The rotate buttons' press and release; the key step turns the group while one is held.
    void ClipboardRotateLeftPressed();
    void ClipboardRotateLeftUnpressed();
    void ClipboardRotateRightPressed();
    void ClipboardRotateRightUnpressed();
    // The live measure never shows: the text is dropped.
    void SetLiveMeasureText(const std::string&) {}
    void HideLiveMeasure();
    // Line tracer panel.
    void LineTracerEnableTool(bool value);
    void ShowLineTracerPanel(bool value, bool fullSet);
    void LineTracerStartDrawing();
    void LineTracerShowFillPanel(bool value);
    void LineTracerConfirmFill();
    void LineTracerSetFillMinMax(float min, float max);
    void LineTracerSetFillValue(float val);
    void LineTracerFillSliderChanged(float val);
    // The slider's length rounded to the tenth (halves to even); 1 without a slider.
    float LineTracerFillGetMax() const;
    void LineTracerToggleTangetLock();
    // Applies the arc shape and stores it in the settings at once.
    void LineTracerSetShape(int t);
    void LineTracerSetShapeSilent(int t);
    // Curved (2) to flat (0); anything else to curved.
    void LineTracerToggleShape();
    void LineTracerCollapseShapes();
    void LineTracerChangeDensity(int value);
    void LineTracerFlip();
    // Fits an event-graph view in its container: top-centre, sized to its graph, read-only when asked.
    void ResizeNodeEditorContainerCampaign(GameObject* editor, bool disableNodes);
    // Hydraulics controller.
    void SelectHydraulicsController();
    void ToggleHydraulicsControllerVisible();
    void UpdateWorldOnHydraulicsControllerState();
    void SetHydraulicContrllerOperationsPanelVisible(bool value);
    // With an event chosen, every piston and split joint in (true) or out (false).
    void HydraulicControllerSelectAll(bool selected);
    // Shows or hides the tool button; available means shown.
    void SetHydraulicToolEnabled(bool value);
    bool IsHydraulicControllerAvailable() const;
    GameObject* GetHydraulicsControllerNodeEditor() const { return hydraulicsController.get(); }
    // Tool-bar widgets made for these panels (see ToolBarBuilder).
    Handle<GameObject> clipboardRotateLeft, clipboardRotateRight, lineTracerDensityLess, lineTracerDensityMore,
        lineTracerFillConfirm, hydraulicsControllerSelectAll, hydraulicsControllerSelectNone;
    // === End of tool bar and side panels ==============================================================

    // --- What the world asks when it sets a level up --------------------------------------------------
    void SetToolTipVisibilityOnToolWheel(bool) {}

    // --- Result screens and level flow (DesktopUIManagerResults.cpp) ----------------------------------
    using CompletionState = UserProgressContainer::CompletionState;
    // The routine name StopPressed cancels.
    static constexpr std::string_view kShowLevelCompletePanel = "ShowLevelCompletePanel";
    // The world's win: stars, statistics, budget slot and upload at once, the panel half a second later.
    void ShowLevelComplete(CompletionState completionSate, bool submitStats, int budget, int k);
    Routine ShowLevelCompletePanel();
    // Cancels a level-complete panel waiting to open.
    void CancelPendingLevelComplete();
    void SteamLeaderboardsScoreUploaded(bool success);
    void ShowLevelFailed();
    void HideLevelWinFailPanels();
    void RetryLevelPressed();
    void ReplayLevelPressed();
    void NextLevelPressed();
    void ToggleMoreLevelsComingSoon(bool value);
    void Exit();
    void DoExit();
    // The application asks to quit: a level that counts asks first.
    void OnApplicationQuit() override;
    void QuitConfirm();
    void QuitCancel();
    void ShowRatePanel(bool value);
    void RateYes();
    void RateLater();
    void RateNo();
    void Save();
    void Load();
    void ToggleSavePanel();
    void ToggleLoadPanel();
    void ShowClearConfirmPanel();
    void HideClearConfirmPanel();
    void Reset();
    void ShowDebugPanel();
    void HideDebugPanel();
    void LoadSolution();
    void SaveSolution();
    void OpenReplayEditorWhileSimulating();
    void OpenReplayEditor();
    void ShowReplayKitExplainPanel(bool value);
    void ShowReplayKitWorkingPanel(bool value);
    void ShowReplayKitRecordingDot(bool value);
    void ToggleCompetitionSubmissionPanel(bool value);
    // Fetches a shared replay by its id from the gallery and has the world load its bridge.
    Routine GetReplay(std::string id);
    // The world-map page of a level category; -1 for the levels that have none.
    static int WorldIndexForCategory(LevelManager::LevelCategory category);
    // "$1,234", "12.3%", "12.3m": the result panel's statistics texts, whatever the locale.
    static std::string FormatSpent(int budget);
    static std::string FormatStress(float percent);
    static std::string FormatFootprint(float metres);

    // --- Info boxes, level description and modal panels (DesktopUIManagerPanels.cpp) -----------------
    void ShowInfoWithText(const std::string& text, Vector2 offset = {}, bool playSound = true, bool autoHide = false,
                          int autoHideDelay = 0);
    void ShowLeftInfoWithText(const std::string& text, Vector2 offset = {}, bool playSound = true,
                              bool autoHide = false, int autoHideDelay = 0);
    void ShowInfoBox();
    void HideInfoBox();
    void DisplayErrorBoxWithText(const std::string& text, bool autoHide = true, int autoHideDelay = 2);
    void DismissErrorBox();
    void EnabledInfoBoxSwallow(bool value);
    void InfoBoxSwallowClicked();
    // Hides `object` after `delay` seconds of game time, unless a newer message or a hide on that
    // box came first.
    Routine HideObjectAfterSecond(Handle<GameObject> object, float delay);
    void ShowLevelDescription(const std::string& author, bool isSimulating);
    void SetLevelDescriptionTitle(const std::string& text);
    void SetLevelDescriptionBudget(const std::string& text);
    void SetLevelDescriptionMaterials(const std::string& text);
    void HideLevelDescription();
    GameObject* GetNodeEditor() const;
    // The level description asks to keep the start key from acting.
    bool ShouldBlockSpaceBar() const;
    void ShowNotificationBox(Static::UserNotification notification, bool autoHide = false);
    void NotificationBoxDismissed(Static::UserNotification notification, bool dontShowAgain);
    void ShowMoveDeleteReminderPanel();
    void ShowSwipeGesturesPanel(bool value);
    void ButtonClicked();
    void ShowSolutionsPanel(bool value);
    void SolutionEmbedded();
    void SolutionReplay();
    void CameraPresetRight();
    void CameraPresetLeft();
    void CameraPresetFront();
    // The clock of the seven-click rule (real seconds since start-up); tests set their own.
    std::function<float()> realtimeClock;

    // What the key step did last frame, for tests and the developer scene.
    bool tabHandledThisFrame() const { return tabHandled_; }

    // --- Fields: every widget of the HUD (see DesktopUIManagerBuilder) --------------------------------
    // bars
    // The two tool wheels: the quick access ring (on the object quickAccessWheel) and the radial
    // tool menu with the tool-bar button that opens it.
    Handle<QuickAccessWheel> quickWheel;
    Handle<RadialMenuManager> radialMenu;
    Handle<GameObject> radialMenuButton;
    Handle<GameObject> topBar, bottomBar, bottomBarArcTracerGroup, topBarOptions, topBarSimulation, quickAccessWheel,
        topBarGridGroup, topBarBudgetGroup, topBarUndoGroup, topBarSimulationGroup;
    // material buttons
    Handle<GameObject> buildRoad, buildIron, buildSteel, buildPiston, buildCable, buildCableStrong;
    // tool buttons
    Handle<GameObject> toolUndo, toolRedo, toolClear, toolLineTracer, toolHydraulicsController, toolMove, toolSelect;
    // option buttons
    Handle<GameObject> optionLoad, optionSave, optionExit;
    // run controls
    Handle<GameObject> buttonStart, buttonStop, buttonPause, buttonGroupSpeed, currentSpeedLabel, balanceLabel,
        budgetLabel;
    // option toggles
    Handle<GameObject> optionSpeed, optionWeight, optionAutoTriangulate, optionAutoDraw, optionGrid,
        optionInstantReplay, optionPointOfView;
    // result screens
    Handle<GameObject> levelCompletePanel;
    // info boxes
    Handle<GameObject> infoPanel, infoPanelLeft, infoPanelText, infoPanelSwallow;
    // level description
    Handle<GameObject> levelDescriptionPanel, levelFailedPanel, levelFailedRetryButton, descriptionTitle,
        descriptionBudget, descriptionVehicles, descriptionMaterials, descriptionAuthor;
    // tutorial
    Handle<GameObject> pointerArrow;
    // developer panel
    Handle<GameObject> debugPanel, debugLevelName;
    // modal panels
    Handle<GameObject> confirmClearPanel, savePanel, loadPanel, uploadingBox, uploadingBoxProgress, newMaterialPanel,
        newMaterialName, newMaterialIcon, newMaterialStrength, newMaterialLength, newMaterialCost,
        newMaterialDescription, newVehiclePanel, newVehicleName, newVehicleContainer, newVehicleDescription,
        jumpLevelPanel, tutorialCompletePanel, explainStressPanel, explainGridPanel;
    // result statistics
    Handle<GameObject> statsBudgetSpent, statsMaxStress, statsFootprint;
    // budget colours
    Color greenTextColor{0.45f, 0.85f, 0.35f, 1.0f};
    Color redTextColor{0.95f, 0.3f, 0.25f, 1.0f};
    // more panels
    Handle<GameObject> materialHotkeyInfoBox, limitedResourceUsedPanel, overBudgetPanel, instantReplayPanel,
        newVehicleInstance;
    // tool state
    Handle<GameObject> selectedTool;
    bool forceHideToolsContainer = false;
    // level flow
    Handle<GameObject> switchToCreatorModeButton, nextLevelButton, workshopSubmissionPanel,
        workshopSubmissionPanelSubmitButton, workshopSubmittingPanel, workshopSubmissionStatePanel,
        workshopCannotSubmit, moveDeleteReminderPanel, moreLevelsComing, optionsPanel, pistonRatePanel,
        piecesRemovedPanel, piecesRemovedToggle, expoTimerPanel, competitionIntroPanel, competitionEndPanel,
        competitionSubmissionPanel, competitionContactInput;
    // histograms
    Handle<GameObject> histogramsContainer, histogramBudget, histogramMaxStress, histogramFootprint;
    // side panels
    Handle<GameObject> pleaseWaitPanel, steamOnlyPanel, selectionPanel, clipboardPanel, selectCopy, selectCut,
        selectDelete, selectClose, clipboardFlipH, clipboardFlipV, clipboardDegrees, clipboardClose, clipboardPaste,
        saveLoadWarning;
    // options menu
    Handle<GameObject> optionsDropdownButton, optionsExpandedContainer, tooltip, liveMeasure, workshopPanelButton;
    // run state
    SpeedModifier speedModifier = SpeedModifier::Normal;
    bool optionsShowing = false;
    int speed = 100;
    bool abortShiftHotkey = false;
    int budgetAvailable = 0;
    int budgetSpent = 0;
    float expoTimerAccumulator = 0.0f;
    float competitionTimerAccumulator = 0.0f;
    bool competitionActive = false;
    // more controls
    Handle<GameObject> levelInfoButton, lineTracerPanel;
    // speed icons
    ui::UiSpritePtr speedIconPause, speedIcon1, speedIcon2, speedIcon3, speedIcon4, speedIcon5;
    // notification
    Handle<GameObject> notificationBox;
    // clicks
    int speedIndex = 3;
    int buttonClickCounter = 0;
    float buttonClickLastTime = 0.0f;
    // line tracer
    Handle<GameObject> lineTracerFill, lineTracerTangents, lineTracerShapes, lineTracerClear, lineTracerFlip,
        lineTracerSlider;
    // hydraulics
    Handle<GameObject> hydraulicsController, hydraulicsControllerOperationsPanel;
    // solutions
    Handle<GameObject> solutionsPanel, solutionInput;
    // audience
    Handle<GameObject> kelvaTwitchViewerToolBar, kelvaTwitchDebugPanel, kelvaTwitchStreamerPanel,
        kelvaTwitchViewerPanel, kelvaTwitchRefreshButton, kelvaTwitchWaitingForFirstPushLabel,
        kelvaTwitchPassiveOverlay;
    // screens
    Handle<GameObject> cameraControlPanel, levelLoadingPanel, leaderboardsPanel, quitConfirmPanel,
        exitMainMenuConfirmPanel;
    // gauge
    Handle<LiveStressIndicator> liveStressIndicator;
    // The touch speed slider of the run options; it follows every speed step.
    Handle<TouchSpeedController> touchSpeed;
    // quit and clipboard state
    bool canQuit = false;
    bool rotatingClipboardLeft = false;
    bool rotatingClipboardRight = false;
    // touch and result
    Handle<GameObject> secondaryTouchIndicator, levelCompleteStarsPanel, tracerFillPanel, swipeGesturesPanel, ratePanel;
    // tracer shape icons
    ui::UiSpritePtr shapeFlat, shapeCurved;
    // screen recording
    Handle<GameObject> replayKitExplain, replayKitWorking, replayKitRecordingDot;

private:
    bool IsTutorial() const { return world_ && world_->IsTutorial(); }
    bool IsSimulating() const { return world_ && world_->IsSimulating(); }
    bool IsPaused() const { return world_ && world_->IsPaused(); }
    bool CanStart() const { return world_ && world_->CanStartSimulation(); }
    // Pauses by the cycle's end: the label shows the pause term.
    void PauseFromCycle();
    void ApplySpeedStep();
    void RunEscapeCascade();
    // What a stop puts back for building: no result panel, the view choice closed, the build bar in
    // and the live stress indicator out.
    void ShowBuildingLayout();
    // The digit, speed, flip and level-info chain of the key step; true when the frame stops here.
    bool RunToolKeyChain();
    template <typename Visit>
    void ForEachListener(Visit&& visit);
    void AddListeners();
    void SlideBuildBarTo(float y, float duration);
    void RemoveListeners();

    // Tool bar: one material choice, and the pointer arrow placed, bobbing or off.
    void SelectMaterial(BrushType brush, const Handle<GameObject>& button);
    void SelectTool(BrushType brush, const Handle<GameObject>& button);
    void HotkeySelectMaterial(BrushType brush, const Handle<GameObject>& button, const char* term);
    void PlaceArrow(GameObject* target, Vector2 position, float rotation);
    void BobArrow(Vector2 end);
    void ArrowOff();
    void ApplyShape(int t);
    // The shapes button's icon and whether the tangents may be locked: curved or flat.
    void ShowShapeState(bool curved);

    std::unique_ptr<HudWorld> ownWorld_;
    HudWorld* world_ = nullptr;
    // Set once Tab has acted in this frame's interface passes.
    bool tabHandled_ = false;
    bool listening_ = false;
    // Audience listeners that come and go with the session and the viewer mode.
    void StartAudience();
    void StopAudience();
    void ClearStreamerPanelLists();
    bool audienceSession_ = false;
    bool audienceViewer_ = false;
    // Info boxes: 0 the right-hand one, 1 the left; each keeps at most one pending auto-hide.
    void ApplyInfoText(const Handle<GameObject>& box, const std::string& text);
    void StartAutoHide(int box, bool autoHide, int delay);
    void CancelAutoHide(int box);
    // Flips the save or load dialog (the sandbox opens its layout file menu instead).
    void ToggleSlotPanel(const Handle<GameObject>& panel, const Handle<GameObject>& other, bool saving);
    // The description's layout for the moment: the graph alone while running or in the sandbox.
    void ApplyLevelDescriptionLayout();
};

}  // namespace vz::game
