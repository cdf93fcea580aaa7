// The HUD's object tree: bars and their groups first, then the gauge, the info boxes and the panels,
// then the sprites; Bind connects the controls to the HUD once every field is set.
#include "ui/hud/DesktopUIManagerBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/AnimationStartStopScript.h"
#include "ui/hud/AudiencePanelsBuilder.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HideShowStartStopScript.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/LiveStressIndicator.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/hud/PulseAnimation.h"
#include "ui/hud/QuickAccessWheel.h"
#include "ui/hud/RadialMenuManager.h"
#include "ui/hud/ResultPanelsBuilder.h"
#include "ui/hud/ToolBarBuilder.h"
#include "ui/hud/ToolWheelBuilder.h"
#include "ui/hud/UnlockPanelsBuilder.h"
#include "ui/hud/HudUnlockPanels.h"
#include "ui/hud/TouchSpeedController.h"
#include "ui/widgets/OutlineButton.h"
#include "ui/widgets/TooltipComponent.h"

namespace vz::game {
namespace {

using ui::RectTransform;

using hud::Button;
using hud::Child;
using hud::Group;
using hud::kBarColor;
using hud::kDropdownColor;
using hud::kPanelColor;
using hud::Label;
using hud::OnClick;
using hud::OnClickDo;
using hud::Panel;
using hud::Term;
using hud::TopLeft;
using hud::TopRight;

// A 32 x 32 icon: two bars for pause, else `steps` right-pointing chevrons.
ui::UiSpritePtr SpeedIcon(const char* name, int steps) {
    // Texture size in pixels. The column and row limits below are written for 32, so changing it
    // alone would leave the shapes off centre.
    constexpr int kSize = 32;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool on = false;
            if (steps == 0) {
                // Each bar is 5 columns wide and 20 rows tall (rows 6 to 25). Columns 8 to 12 and
                // 19 to 23 leave 8 clear columns on either side and 6 between the bars, so the
                // sign is centred.
                on = y >= 6 && y < 26 && ((x >= 8 && x < 13) || (x >= 19 && x < 24));
            } else {
                // The 26 columns from 3 to 28 are shared evenly between the steps: one step gets a
                // cell 26 wide, five get 5.2 each. Zero steps went to the other branch, so the
                // division never sees 0.
                const float width = 26.0f / static_cast<float>(steps);
                // Position inside the current cell. With two steps a cell is 13 wide, so column 20
                // gives 17 mod 13 = 4, the fifth column of the second cell. Columns 0 to 2 give
                // negative values here, which the x >= 3 test below rejects.
                const float local = std::fmod(static_cast<float>(x - 3), width);
                // Distance from the line between rows 15 and 16, which makes the upper and lower
                // halves mirror images. The limit of 11 keeps rows 5 to 26, 22 rows in all.
                const float dy = std::abs(static_cast<float>(y) - 15.5f);
                // The stroke is 45% of a cell thick but at least 2 pixels: 11.7 for one step, 2.34
                // for five. At the outermost rows it is shifted by 10.5 / 22 of a cell, about
                // 0.48, so shift and thickness together stay below one cell and neighbouring
                // strokes do not merge.
                on = x >= 3 && x < 29 && dy < 11.0f && local >= dy * width / 22.0f &&
                     local < dy * width / 22.0f + std::max(2.0f, width * 0.45f);
            }
            // Clear pixels stay white and only lose their alpha, so a scaled icon blends towards
            // transparent white at its edges and not towards a dark rim.
            tex->SetPixel(x, y, on ? Color::white() : Color(1.0f, 1.0f, 1.0f, 0.0f));
        }
    tex->Apply();
    return ui::UiSprite::Whole(name, tex, {kSize, kSize});
}

// Lays the bar out from left to right in fixed slots and stores the objects in the HUD's fields,
// which Bind and Build read later. Related buttons share a group object under the bar, so a whole
// section can be switched off through one field.
void BuildTopBar(DesktopUIManager& hud, RectTransform* root) {
    ui::Image* bar = ui::DefaultControls::CreatePanel(root, "TopBar");
    bar->SetColor(kBarColor);
    RectTransform* rt = bar->rectTransform();
    // Place takes a single anchor point, so it sets the pivot, the position and the height of 56,
    // and SetAnchors then spreads the anchors over the whole top edge. The width of 0 is an
    // addition to that span, which makes the bar as wide as the canvas.
    rt->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 56.0f});
    rt->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    hud.topBar = bar->gameObject();

    // Options menu: the drop-down opens below its button.
    GameObject* options = Group(rt, "TopBarOptions");
    hud.topBarOptions = options;
    RectTransform* ort = RectTransform::Of(options);
    hud.optionsDropdownButton = Button(ort, "OptionsDropdownButton", "Options", 8.0f, 8.0f, 110.0f);
    ui::Image* expanded = ui::DefaultControls::CreatePanel(ort, "OptionsExpandedContainer");
    expanded->SetColor(kDropdownColor);
    // The top edge lies 52 below the bar's top: 8 of margin, 40 of button and 4 of gap. The
    // entries inside step by 44 (8, 52, 96, 140), so a fifth entry needs the height raised from
    // 184 to 228.
    expanded->rectTransform()->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {8.0f, -52.0f}, {160.0f, 184.0f});
    hud.optionsExpandedContainer = expanded->gameObject();
    RectTransform* ert = expanded->rectTransform();
    hud.optionLoad = Button(ert, "OptionLoad", "Load", 8.0f, 8.0f, 144.0f);
    hud.optionSave = Button(ert, "OptionSave", "Save", 8.0f, 52.0f, 144.0f);
    hud.workshopPanelButton = Button(ert, "WorkshopPanelButton", "Workshop", 8.0f, 96.0f, 144.0f);
    hud.optionExit = Button(ert, "OptionExit", "Exit", 8.0f, 140.0f, 144.0f);
    // The component sits on the button and points at the panel it opens. Bind looks it up on the
    // button again when a click arrives, so it has to stay on this same object.
    auto* dropdown = hud.optionsDropdownButton->AddComponent<OptionsDropdownButton>();
    dropdown->dropdown = hud.optionsExpandedContainer;
    // The slots follow each other with gaps of 6: Options ends at 8 + 110 = 118 and this starts at
    // 124, ends at 228, and the grid button starts at 234. Widening one button means moving the
    // slots to its right.
    hud.levelInfoButton = Button(rt, "LevelInfoButton", "Level Info", 124.0f, 8.0f, 104.0f);

    GameObject* grid = Group(rt, "TopBarGridGroup");
    hud.topBarGridGroup = grid;
    RectTransform* grt = RectTransform::Of(grid);
    hud.optionGrid = Button(grt, "OptionGrid", "Grid", 234.0f, 8.0f, 80.0f, true);
    hud.optionWeight = Button(grt, "OptionWeight", "Stress Visibility", 320.0f, 8.0f, 96.0f, true);
    hud.optionAutoTriangulate = Button(grt, "OptionAutoTriangulate", "Auto Triangulate", 422.0f, 8.0f, 96.0f, true);
    hud.optionAutoDraw = Button(grt, "OptionAutoDraw", OutlineButton::kAutodrawKey, 524.0f, 8.0f, 96.0f, true);

    GameObject* budget = Group(rt, "TopBarBudgetGroup");
    hud.topBarBudgetGroup = budget;
    RectTransform* brt = RectTransform::Of(budget);
    ui::Text* budgetLabel = Label(brt, Term("Budget") + ": $0", "BudgetLabel", 15);
    // Budget and balance are stacked in one slot of 96: this line covers 6 to 28 from the top and
    // the balance starts at 28. The slot ends at 628 + 96 = 724, just 6 before Undo.
    TopLeft(budgetLabel->rectTransform(), 628.0f, 6.0f, 96.0f, 22.0f);
    // Large budgets and long translations shrink to the slot instead of running into Undo.
    budgetLabel->SetResizeTextForBestFit(true, 9, 15);
    hud.budgetLabel = budgetLabel->gameObject();
    ui::Text* balance = Label(brt, "$ 0", "BalanceLabel", 15);
    // The colour comes from the HUD component itself, so that component has to exist, with its
    // colours set, before the bar is built.
    balance->SetColor(hud.greenTextColor);
    TopLeft(balance->rectTransform(), 628.0f, 28.0f, 96.0f, 22.0f);
    balance->SetResizeTextForBestFit(true, 9, 15);
    hud.balanceLabel = balance->gameObject();

    GameObject* undo = Group(rt, "TopBarUndoGroup");
    hud.topBarUndoGroup = undo;
    RectTransform* urt = RectTransform::Of(undo);
    hud.toolUndo = Button(urt, "ToolUndo", "Undo", 730.0f, 8.0f, 66.0f);
    hud.toolRedo = Button(urt, "ToolRedo", "Redo", 800.0f, 8.0f, 66.0f);
    hud.toolClear = Button(urt, "ToolClear", "Clear", 870.0f, 8.0f, 66.0f);

    // Run controls, right-aligned: speed, pause, stop and start in one place.
    GameObject* simulation = Group(rt, "TopBarSimulation");
    hud.topBarSimulation = simulation;
    // Both fields hold the same object, so hiding it through one hides it for the other as well.
    hud.topBarSimulationGroup = simulation;
    RectTransform* srt = RectTransform::Of(simulation);
    // The wrapper owns the slot of 90 x 40 and the button merely stretches to fill it. To move or
    // resize the speed control, change the wrapper.
    GameObject* speedGroup = Child(srt, "ButtonGroupSpeed");
    hud.buttonGroupSpeed = speedGroup;
    RectTransform* sgrt = RectTransform::Of(speedGroup);
    TopRight(sgrt, 200.0f, 8.0f, 90.0f, 40.0f);
    OutlineButton* speedButton = OutlineButton::Create(sgrt, "OptionSpeed", "100%", false);
    RectTransform::Of(speedButton->gameObject())->Stretch();
    ui::Image* speedIcon = ui::DefaultControls::CreateImage(RectTransform::Of(speedButton->gameObject()), "SpeedIcon");
    // The icon lies over the button, so it is taken out of hit testing and a press on it reaches
    // the button.
    speedIcon->SetRaycastTarget(false);
    speedIcon->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f, 0.0f}, {24.0f, 24.0f});
    // The icon must be the button's first child: the speed rule sets the first child image.
    speedIcon->transform()->SetSiblingIndex(0);
    if (ui::Text* text = speedButton->textObject->GetComponent<ui::Text>()) {
        // The icon covers 6 to 30 from the left, so the text starts at 32 to keep clear of it.
        text->rectTransform()->Stretch(32.0f, 0.0f, 4.0f, 0.0f);
        hud.currentSpeedLabel = text->gameObject();
    }
    hud.optionSpeed = speedButton->gameObject();
    // The position given here is a placeholder that TopRight replaces on the next line. The
    // right-hand slots are counted from the right edge: 8, then 8 + 90 + 6 = 104, then 200 for the
    // speed group.
    hud.buttonPause = Button(srt, "ButtonPause", "Pause", 0.0f, 0.0f, 90.0f);
    TopRight(RectTransform::Of(hud.buttonPause.get()), 104.0f, 8.0f, 90.0f, 40.0f);
    hud.buttonStop = Button(srt, "ButtonStop", "Stop", 0.0f, 0.0f, 90.0f);
    TopRight(RectTransform::Of(hud.buttonStop.get()), 8.0f, 8.0f, 90.0f, 40.0f);
    // Start takes exactly the slot of Stop. It is created later, so it covers Stop whenever both
    // are active.
    hud.buttonStart = Button(srt, "ButtonStart", "Start", 0.0f, 0.0f, 90.0f);
    TopRight(RectTransform::Of(hud.buttonStart.get()), 8.0f, 8.0f, 90.0f, 40.0f);
    hud.buttonStart->AddComponent<PulseAnimation>();
    hud.buttonStart->AddComponent<AnimationStartStopScript>();

    // The simulation options that open under the start button while a run goes.
    ui::Image* simOptions = ui::DefaultControls::CreatePanel(srt, "SimulationOptions");
    simOptions->SetColor(kDropdownColor);
    simOptions->rectTransform()->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -52.0f}, {200.0f, 150.0f});
    RectTransform* sort = simOptions->rectTransform();
    ui::Slider* slider = ui::DefaultControls::CreateSlider(sort, "TouchSpeedSlider");
    slider->SetMinValue(0.0f);
    // Whole numbers from 0 to 4 give five stops, as many as there are numbered speed icons. The
    // initial value 2 is the middle stop, in line with the "100%" texts and the third icon that
    // Build puts on the speed button.
    slider->SetMaxValue(4.0f);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(2.0f);
    TopLeft(RectTransform::Of(slider->gameObject()), 10.0f, 12.0f, 120.0f, 20.0f);
    ui::Text* sliderText = Label(sort, "100%", "TouchSpeedText", 15);
    TopLeft(sliderText->rectTransform(), 140.0f, 10.0f, 56.0f, 22.0f);
    auto* touchSpeed = simOptions->gameObject()->AddComponent<TouchSpeedController>();
    touchSpeed->speedSlider = slider;
    touchSpeed->speedText = sliderText;
    hud.touchSpeed = touchSpeed;
    // The listener keeps a Handle instead of the raw pointer and tests it on each change, so a
    // slider change that arrives after the controller is gone does nothing.
    Handle<TouchSpeedController> speedController = touchSpeed;
    slider->onValueChanged().AddListener(
        [speedController](float v) {
            if (speedController) speedController->SliderIndexChanged(v);
        },
        touchSpeed);
    hud.optionInstantReplay = Button(sort, "OptionInstantReplay", "Instant Replay", 10.0f, 48.0f, 180.0f);
    hud.optionPointOfView = Button(sort, "OptionPointOfView", "CameraFront", 10.0f, 96.0f, 180.0f);
    // The list of views is a child of the button, so it moves and hides with it. Its top left
    // corner hangs 4 below the button's bottom left corner. The three rows fill it exactly: 4 + 3
    // x 40 + 2 x 4 = 132.
    ui::Image* views = ui::DefaultControls::CreatePanel(RectTransform::Of(hud.optionPointOfView.get()), "Views");
    views->SetColor(kDropdownColor);
    views->rectTransform()->Place({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -4.0f}, {180.0f, 132.0f});
    Button(views->rectTransform(), "CameraRight", "CameraRight", 4.0f, 4.0f, 172.0f);
    Button(views->rectTransform(), "CameraLeft", "CameraLeft", 4.0f, 48.0f, 172.0f);
    Button(views->rectTransform(), "CameraFront", "CameraFront", 4.0f, 92.0f, 172.0f);
    auto* viewDropdown = hud.optionPointOfView->AddComponent<OptionsDropdownButton>();
    viewDropdown->dropdown = views->gameObject();
    // The options panel is a child of the simulation group and not of the Start button, so it can
    // stay visible when Start is hidden.
    auto* startDropdown = hud.buttonStart->AddComponent<OptionsDropdownButton>();
    startDropdown->dropdown = simOptions->gameObject();
}

// Builds the gauge as a track with a fill bar inside it and a caption and value beside it, then
// hands the moving parts to the LiveStressIndicator component.
void BuildGauge(DesktopUIManager& hud, RectTransform* root) {
    RectTransform* gauge = RectTransform::Create("LiveStressIndicator", root);
    // The offset of 66 puts the gauge 10 below the top bar, which is 56 high.
    TopRight(gauge, 220.0f, 66.0f, LiveStressIndicator::kWidth, LiveStressIndicator::kOpenHeight);
    gauge->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* indicator = gauge->gameObject()->AddComponent<LiveStressIndicator>();
    ui::Image* container = ui::DefaultControls::CreatePanel(gauge, "Container");
    container->SetColor(kBarColor);
    container->rectTransform()->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                                      {LiveStressIndicator::kWidth, LiveStressIndicator::kOpenHeight});
    RectTransform* crt = container->rectTransform();
    ui::Text* caption = Label(crt, Term("Stress Visibility"), "Caption", 11);
    TopLeft(caption->rectTransform(), 34.0f, 6.0f, 84.0f, 18.0f);
    ui::Image* track = ui::DefaultControls::CreateImage(crt, "Track");
    track->SetColor(Color(0.05f, 0.06f, 0.08f, 1.0f));
    TopLeft(track->rectTransform(), 8.0f, 6.0f, 18.0f, 52.0f);
    ui::Image* fill = ui::DefaultControls::CreateImage(track->rectTransform(), "FillBar");
    // Anchor and pivot are both at the bottom centre, so scaling the bar in y makes it grow
    // upwards from the foot of the track. A y scale of 0.5 shows 26 of the 52 units.
    fill->rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {18.0f, 52.0f});
    // A y scale of 0 starts the bar empty, matching the "0.0%" text.
    fill->transform()->SetLocalScale({1.0f, 0.0f, 1.0f});
    ui::Text* value = Label(crt, "0.0%", "Value", 20);
    TopLeft(value->rectTransform(), 34.0f, 26.0f, 84.0f, 28.0f);
    // The component was added before these parts existed, so nothing it does at the moment of
    // being added can rely on them.
    indicator->container = container->gameObject();
    indicator->fillBar = fill->gameObject();
    indicator->text = value->gameObject();
    hud.liveStressIndicator = indicator;
}

// Creates boxes that start hidden. Each is stored in its HUD field before it is switched off, so
// it can be shown again through the field without a search for an inactive object.
void BuildInfoBoxes(DesktopUIManager& hud, RectTransform* root) {
    ui::Image* info = ui::DefaultControls::CreatePanel(root, "InfoPanel");
    info->SetColor(kPanelColor);
    info->rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f}, {560.0f, 90.0f});
    ui::Text* text = Label(info->rectTransform(), "", "InfoPanelText", 17);
    text->rectTransform()->Stretch(14.0f, 10.0f, 14.0f, 10.0f);
    hud.infoPanel = info->gameObject();
    hud.infoPanelText = text->gameObject();
    info->gameObject()->SetActive(false);
    ui::Image* left = ui::DefaultControls::CreatePanel(root, "InfoPanelLeft");
    left->SetColor(kPanelColor);
    left->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f}, {300.0f, 120.0f});
    hud.infoPanelLeft = left->gameObject();
    left->gameObject()->SetActive(false);
    // This one gets no Place call and keeps the rectangle that CreatePanel gives it. Creation
    // order matters: it draws over the two info panels above, while the notification box and the
    // measure tip, made after it, draw over it.
    ui::Image* swallow = ui::DefaultControls::CreatePanel(root, "InfoPanelSwallow");
    swallow->SetColor(Color(0.0f, 0.0f, 0.0f, 0.25f));
    hud.infoPanelSwallow = swallow->gameObject();
    swallow->gameObject()->SetActive(false);
    ui::Image* notification = ui::DefaultControls::CreatePanel(root, "NotificationBox");
    notification->SetColor(kPanelColor);
    notification->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 200.0f});
    hud.notificationBox = notification->gameObject();
    notification->gameObject()->SetActive(false);
    ui::Image* tip = ui::DefaultControls::CreatePanel(root, "LiveMeasure");
    tip->SetColor(kPanelColor);
    // The anchor is the canvas's lower left corner and the pivot the middle of the tip's bottom
    // edge, so a position names the point the tip stands on. At (200, 100) it covers 160 to 240
    // across and 100 to 124 up.
    tip->rectTransform()->Place({0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {80.0f, 24.0f});
    hud.liveMeasure = tip->gameObject();
    tip->gameObject()->SetActive(false);
}

// Creates the panels from one table, then the objects inside them from a second one, and last the
// wheels, indicators and unlock panels. The second table needs the first to have been worked
// through, as it finds its parents in the fields filled there.
void BuildPanels(DesktopUIManager& hud, RectTransform* root) {
    struct PanelEntry {
        // Address of the HUD field that receives the new panel, so the loop can fill fields of
        // different names.
        Handle<GameObject>* field;
        const char* name;
        // A localization key, or "" for a panel without a title. It must not be null, since the
        // loop reads its first character.
        const char* title;
    };
    // The rows are created in this order under the same root, so a later panel draws over an
    // earlier one where they overlap. Moving a row changes that stacking.
    const PanelEntry panels[] = {
        {&hud.levelCompletePanel, "LevelCompletePanel", "Level Complete"},
        {&hud.levelDescriptionPanel, "LevelDescriptionPanel", ""},
        {&hud.levelFailedPanel, "LevelFailedPanel", "Level Failed"},
        {&hud.debugPanel, "DebugPanel", ""},
        {&hud.confirmClearPanel, "ConfirmClearPanel", "Clear"},
        {&hud.savePanel, "SavePanel", "Save"},
        {&hud.loadPanel, "LoadPanel", "Load"},
        {&hud.uploadingBox, "UploadingBox", ""},
        {&hud.newMaterialPanel, "NewMaterialPanel", ""},
        {&hud.newVehiclePanel, "NewVehiclePanel", ""},
        {&hud.jumpLevelPanel, "JumpLevelPanel", ""},
        {&hud.tutorialCompletePanel, "TutorialCompletePanel", "Tutorial"},
        {&hud.explainStressPanel, "ExplainStressPanel", "Stress Visibility"},
        {&hud.explainGridPanel, "ExplainGridPanel", "Grid"},
        {&hud.materialHotkeyInfoBox, "MaterialHotkeyInfoBox", ""},
        {&hud.limitedResourceUsedPanel, "LimitedResourceUsedPanel", ""},
        {&hud.overBudgetPanel, "OverBudgetPanel", ""},
        {&hud.instantReplayPanel, "InstantReplayPanel", "Instant Replay"},
        {&hud.workshopSubmissionPanel, "WorkshopSubmissionPanel", ""},
        {&hud.workshopSubmittingPanel, "WorkshopSubmittingPanel", ""},
        {&hud.workshopSubmissionStatePanel, "WorkshopSubmissionStatePanel", ""},
        {&hud.workshopCannotSubmit, "WorkshopCannotSubmit", ""},
        {&hud.moveDeleteReminderPanel, "MoveDeleteReminderPanel", ""},
        {&hud.moreLevelsComing, "MoreLevelsComing", ""},
        {&hud.optionsPanel, "OptionsPanel", "Options"},
        {&hud.pistonRatePanel, "PistonRatePanel", ""},
        {&hud.piecesRemovedPanel, "PiecesRemovedPanel", ""},
        {&hud.expoTimerPanel, "ExpoTimerPanel", ""},
        {&hud.competitionIntroPanel, "CompetitionIntroPanel", ""},
        {&hud.competitionEndPanel, "CompetitionEndPanel", ""},
        {&hud.competitionSubmissionPanel, "CompetitionSubmissionPanel", ""},
        {&hud.histogramsContainer, "HistogramsContainer", ""},
        {&hud.pleaseWaitPanel, "PleaseWaitPanel", "Loading"},
        {&hud.steamOnlyPanel, "SteamOnlyPanel", ""},
        {&hud.selectionPanel, "SelectionPanel", ""},
        {&hud.clipboardPanel, "ClipboardPanel", ""},
        {&hud.saveLoadWarning, "SaveLoadWarning", ""},
        {&hud.lineTracerPanel, "LineTracerPanel", ""},
        {&hud.hydraulicsController, "HydraulicsController", "Hydraulic Controller"},
        {&hud.solutionsPanel, "SolutionsPanel", ""},
        {&hud.kelvaTwitchViewerToolBar, "KelvaTwitchViewerToolBar", ""},
        {&hud.kelvaTwitchDebugPanel, "KelvaTwitchDebugPanel", ""},
        {&hud.kelvaTwitchStreamerPanel, "KelvaTwitchStreamerPanel", ""},
        {&hud.kelvaTwitchViewerPanel, "KelvaTwitchViewerPanel", ""},
        {&hud.kelvaTwitchPassiveOverlay, "KelvaTwitchPassiveOverlay", ""},
        {&hud.cameraControlPanel, "CameraControlPanel", ""},
        {&hud.levelLoadingPanel, "LevelLoadingPanel", "Loading"},
        {&hud.leaderboardsPanel, "LeaderboardsPanel", ""},
        {&hud.quitConfirmPanel, "QuitConfirmPanel", "Exit"},
        {&hud.exitMainMenuConfirmPanel, "ExitMainMenuConfirmPanel", "Exit"},
        {&hud.levelCompleteStarsPanel, "LevelCompleteStarsPanel", ""},
        {&hud.tracerFillPanel, "TracerFillPanel", ""},
        {&hud.swipeGesturesPanel, "SwipeGesturesPanel", ""},
        {&hud.ratePanel, "RatePanel", ""},
        {&hud.replayKitExplain, "ReplayKitExplain", ""},
        {&hud.replayKitWorking, "ReplayKitWorking", ""},
    };
    // An empty title bypasses the translation lookup and is passed on as an empty string.
    for (const PanelEntry& p : panels) *p.field = Panel(root, p.name, p.title[0] ? Term(p.title) : std::string());

    // Children of panels that later content fills: plain objects inside their panel.
    struct ChildEntry {
        Handle<GameObject>* field;
        // Points at the field that holds the parent. That field has to belong to a row of the
        // panel table, or the loop below would find no parent in it.
        const Handle<GameObject>* panel;
        const char* name;
    };
    // Names repeat between panels: "Name" and "Description" occur under both the material and the
    // vehicle panel. A search by name therefore has to start from the right parent.
    const ChildEntry children[] = {
        {&hud.levelFailedRetryButton, &hud.levelFailedPanel, "RetryButton"},
        {&hud.descriptionTitle, &hud.levelDescriptionPanel, "DescriptionTitle"},
        {&hud.descriptionBudget, &hud.levelDescriptionPanel, "DescriptionBudget"},
        {&hud.descriptionVehicles, &hud.levelDescriptionPanel, "DescriptionVehicles"},
        {&hud.descriptionMaterials, &hud.levelDescriptionPanel, "DescriptionMaterials"},
        {&hud.descriptionAuthor, &hud.levelDescriptionPanel, "DescriptionAuthor"},
        {&hud.debugLevelName, &hud.debugPanel, "DebugLevelName"},
        {&hud.uploadingBoxProgress, &hud.uploadingBox, "Progress"},
        {&hud.newMaterialName, &hud.newMaterialPanel, "Name"},
        {&hud.newMaterialIcon, &hud.newMaterialPanel, "Icon"},
        {&hud.newMaterialStrength, &hud.newMaterialPanel, "Strength"},
        {&hud.newMaterialLength, &hud.newMaterialPanel, "Length"},
        {&hud.newMaterialCost, &hud.newMaterialPanel, "Cost"},
        {&hud.newMaterialDescription, &hud.newMaterialPanel, "Description"},
        {&hud.newVehicleName, &hud.newVehiclePanel, "Name"},
        {&hud.newVehicleContainer, &hud.newVehiclePanel, "VehicleContainer"},
        {&hud.newVehicleDescription, &hud.newVehiclePanel, "Description"},
        {&hud.statsBudgetSpent, &hud.levelCompletePanel, "StatsBudgetSpent"},
        {&hud.statsMaxStress, &hud.levelCompletePanel, "StatsMaxStress"},
        {&hud.statsFootprint, &hud.levelCompletePanel, "StatsFootprint"},
        {&hud.nextLevelButton, &hud.levelCompletePanel, "NextLevelButton"},
        {&hud.workshopSubmissionPanelSubmitButton, &hud.workshopSubmissionPanel, "SubmitButton"},
        {&hud.piecesRemovedToggle, &hud.piecesRemovedPanel, "Toggle"},
        {&hud.competitionContactInput, &hud.competitionSubmissionPanel, "ContactInput"},
        {&hud.histogramBudget, &hud.histogramsContainer, "HistogramBudget"},
        {&hud.histogramMaxStress, &hud.histogramsContainer, "HistogramMaxStress"},
        {&hud.histogramFootprint, &hud.histogramsContainer, "HistogramFootprint"},
        {&hud.clipboardDegrees, &hud.clipboardPanel, "Degrees"},
        {&hud.hydraulicsControllerOperationsPanel, &hud.hydraulicsController, "OperationsPanel"},
        {&hud.solutionInput, &hud.solutionsPanel, "SolutionInput"},
        {&hud.kelvaTwitchRefreshButton, &hud.kelvaTwitchViewerToolBar, "RefreshButton"},
        {&hud.kelvaTwitchWaitingForFirstPushLabel, &hud.kelvaTwitchViewerPanel, "WaitingForFirstPush"},
        {&hud.replayKitRecordingDot, &hud.replayKitWorking, "RecordingDot"},
    };
    for (const ChildEntry& p : children) *p.field = Child(RectTransform::Of(p.panel->get()), p.name);
    BuildAudiencePanels(hud);

    hud.switchToCreatorModeButton = Button(root, "SwitchToCreatorModeButton", "Creator", 8.0f, 70.0f, 120.0f);
    // Starts hidden, yet Bind still connects its click, so showing the object later is enough to
    // make it work.
    hud.switchToCreatorModeButton->SetActive(false);
    hud.quickWheel = ToolWheelBuilder::BuildQuickAccessWheel(root, hud);
    // The same wheel is kept twice, as a component in quickWheel and as its object here. The
    // result of the builder is used without a test, so it must not be null.
    hud.quickAccessWheel = hud.quickWheel->gameObject();
    hud.radialMenu = ToolWheelBuilder::BuildRadialMenu(root, &hud);
    // The radial menu opens around the button that asks for it.
    // On the bottom bar, so it hides with it.
    RectTransform* bar = hud.bottomBar ? RectTransform::Of(hud.bottomBar.get()) : root;
    // With no bottom bar in the HUD the parent falls back to the canvas root. The zero position is
    // replaced by the next line, which sets the button 10 in from the parent's right edge at half
    // its height.
    hud.radialMenuButton = Button(bar, "RadialMenuButton", "Tools", 0.0f, 0.0f, 100.0f, false, 40.0f);
    RectTransform::Of(hud.radialMenuButton.get())->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, 0.0f}, {100.0f, 40.0f});
    // The menu is read from the HUD when the click arrives and not captured now, so a replaced
    // menu is picked up and a missing one makes the click do nothing.
    hud::OnClickDo(hud.radialMenuButton, hud, [](DesktopUIManager& h) {
        if (RadialMenuManager* menu = h.radialMenu.get()) menu->Toggle();
    });
    hud.pointerArrow = Panel(root, "PointerArrow", "", 40.0f, 40.0f);
    hud.tooltip = Child(root, "TooltipAnchor");
    ui::Image* touch = ui::DefaultControls::CreateImage(root, "SecondaryTouchIndicator");
    touch->SetColor(Color(1.0f, 1.0f, 1.0f, 0.6f));
    // At 300 x 300 the indicator covers a good part of the screen, so it must not take part in hit
    // testing, or it would catch touches meant for the controls beneath it.
    touch->SetRaycastTarget(false);
    // Anchored to the canvas's lower left corner with a centred pivot, so its position is the
    // centre of the mark.
    touch->rectTransform()->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
    touch->gameObject()->AddComponent<ui::CanvasGroup>();
    hud.secondaryTouchIndicator = touch->gameObject();
    hud.secondaryTouchIndicator->SetActive(false);
    hud.newVehicleInstance = nullptr;  // made when a new vehicle is shown
    UnlockPanelsBuilder::Build(hud);
    // Added after the unlock panels have been built, so they are already there when the component
    // comes to life.
    hud.gameObject()->AddComponent<HudUnlockPanels>();
}

// Uses two forms: OnClick for a HUD method that needs no argument, and OnClickDo with a small
// function where an argument is passed or another component is called. The controls are read from
// the fields at once, so a control created after this call would stay unconnected.
void Bind(DesktopUIManager& hud) {
    OnClick(hud.buttonStart, hud, &DesktopUIManager::StartPressed);
    OnClick(hud.buttonStop, hud, &DesktopUIManager::StopPressed);
    OnClick(hud.buttonPause, hud, &DesktopUIManager::TogglePause);
    OnClick(hud.optionGrid, hud, &DesktopUIManager::ToggleGrid);
    OnClick(hud.optionWeight, hud, &DesktopUIManager::ToggleStress);
    OnClick(hud.switchToCreatorModeButton, hud, &DesktopUIManager::SwitchToCreatorMode);
    OnClickDo(hud.levelInfoButton, hud, [](DesktopUIManager& h) { h.SetLevelDescriptionVisibility(true); });
    OnClickDo(hud.optionExit, hud, [](DesktopUIManager& h) { h.ShowExitToMainMenuPanel(true); });
    OnClickDo(hud.optionsDropdownButton, hud, [](DesktopUIManager& h) {
        // The click handler finds the drop-down component on the button itself and does nothing if
        // it has been removed.
        if (auto* d = h.optionsDropdownButton->GetComponent<OptionsDropdownButton>()) d->Toggle();
    });
    OnClickDo(hud.optionPointOfView, hud, [](DesktopUIManager& h) {
        if (auto* d = h.optionPointOfView->GetComponent<OptionsDropdownButton>()) d->Toggle();
    });
    // The speed button: a click steps the cycle up, a drag across it is the speed drag control.
    OnClickDo(hud.optionSpeed, hud, [](DesktopUIManager& h) { h.SpeedCycle(1); });
    // The trigger works beside the click handler on the same object. A plain click also presses
    // and releases the pointer, so ClickDown and ClickUp run for it too, with no drag between
    // them.
    auto* drag = hud.optionSpeed->AddComponent<ui::EventTrigger>();
    // The three listeners share this Handle and test it before use, so an event that arrives after
    // the HUD is gone is dropped.
    Handle<DesktopUIManager> h = &hud;
    drag->AddListener(
        ui::EventTriggerType::PointerDown,
        [h](ui::PointerEventData& e) {
            if (h) h->ClickDown(e);
        },
        &hud);
    drag->AddListener(
        ui::EventTriggerType::Drag,
        [h](ui::PointerEventData& e) {
            if (h) h->ClickDrag(e);
        },
        &hud);
    drag->AddListener(
        ui::EventTriggerType::PointerUp,
        [h](ui::PointerEventData&) {
            if (h) h->ClickUp();
        },
        &hud);
}

}  // namespace

// Returns the component on the new canvas object. The object tree owns it, so the caller must not
// delete the pointer.
DesktopUIManager* DesktopUIManagerBuilder::Build(HudWorld* world) {
    ui::Canvas* canvas = ui::Canvas::Create("HUD Canvas");
    // Positions and sizes in these builders are in units of a 1280 x 720 screen. At that width the
    // left-hand slots end at 870 + 66 = 936 and the run controls begin at 1280 - 290 = 990. A
    // narrower canvas eats into those 54 units until the two sides overlap.
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    RectTransform* root = canvas->rectTransform();
    auto* hud = canvas->gameObject()->AddComponent<DesktopUIManager>();
    // A null world is accepted and leaves the HUD without one. Otherwise it is set before any
    // control is built.
    if (world) hud->SetWorld(world);
    // The bottom bar has to come before BuildPanels, which puts the radial menu button on it.
    // Being first under the root, it also draws beneath what follows.
    ToolBarBuilder::BuildBottomBar(*hud, root);
    BuildTopBar(*hud, root);
    BuildGauge(*hud, root);
    BuildInfoBoxes(*hud, root);
    BuildPanels(*hud, root);
    // This call and the next get the HUD but not the root, so they reach existing panels through
    // its fields. That is why they follow BuildPanels.
    ToolBarBuilder::BuildSidePanels(*hud);
    ResultPanelsBuilder::Build(*hud);
    // The icons are made before Bind connects the speed button, so the first click already finds
    // all six.
    hud->speedIconPause = SpeedIcon("SpeedPause", 0);
    hud->speedIcon1 = SpeedIcon("Speed1", 1);
    hud->speedIcon2 = SpeedIcon("Speed2", 2);
    hud->speedIcon3 = SpeedIcon("Speed3", 3);
    hud->speedIcon4 = SpeedIcon("Speed4", 4);
    hud->speedIcon5 = SpeedIcon("Speed5", 5);
    // Child 0 is the icon because BuildTopBar moved it to the front; without that step this would
    // reach the button's text object. The third icon stands for the middle stop, the slider's
    // initial value 2 counted from 0.
    if (auto* icon = hud->optionSpeed->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>())
        icon->SetSprite(hud->speedIcon3);
    // Both Bind calls come after the last builder, when the fields they read have been filled.
    Bind(*hud);
    ToolBarBuilder::Bind(*hud);
    // Last, so it draws above everything.
    TooltipComponent::CreateFor(root, 2.0f);
    return hud;
}

}  // namespace vz::game
