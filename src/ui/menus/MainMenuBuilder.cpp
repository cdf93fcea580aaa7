/*
 * Creates the main menu's widgets in code and wires them to a single MainMenuUIController. Build
 * makes the canvas, switches it off, adds the controller and lets the helpers build each box and
 * store it in the controller's public fields. Switching the canvas back on at the end lets the
 * controller wake with those fields filled. Clicks and hovers travel the other way, through
 * listeners that capture a Handle, test it and then call a method on the object behind it.
 */
#include "ui/menus/MainMenuBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/ReplayLoaderPanel.h"
#include "ui/menus/MainMenuUIController.h"
#include "ui/menus/MenuWidgets.h"
#include "ui/widgets/AutoHideOnEnable.h"

namespace vz::game {
namespace {

using namespace MenuWidgets;
using ui::RectTransform;

using Action = void (MainMenuUIController::*)();

// The action is a pointer to a member function without arguments, so one lambda body serves every
// row of the table in Build. The row is placed y units below the top of the parent column.
GameObject* Entry(MainMenuUIController* menu, RectTransform* parent, const char* name, const char* term, float y,
                  Action action) {
    // The listener outlives this call, so it captures a Handle and not the raw pointer; a click
    // that arrives once the menu is gone then fails the test and does nothing.
    Handle<MainMenuUIController> h = menu;
    GameObject* b = Button(parent, name, Term(term), menu, [h, action] {
        if (h) (h.get()->*action)();
    });
    TopLeft(RectTransform::Of(b), 0.0f, y, 240.0f, 44.0f);
    return b;
}

// One of the four invisible corner controls of the replay loader gesture.
void GestureControl(MainMenuUIController* menu, RectTransform* root, const char* name, Vector2 corner, Action action) {
    ui::Image* spot = ui::DefaultControls::CreateImage(root, name);
    // Alpha 0 hides the square while its object stays active, because an inactive object could not
    // take the clicks of the gesture.
    spot->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // The corner serves as both anchor and pivot, which keeps the whole 48 by 48 square inside the
    // canvas. With {1, 1} its top right corner sits on the canvas's top right corner and the
    // square extends left and down from there.
    spot->rectTransform()->Place(corner, corner, {0.0f, 0.0f}, {48.0f, 48.0f});
    auto* button = spot->gameObject()->AddComponent<ui::Button>();
    Handle<MainMenuUIController> h = menu;
    button->onClick().AddListener([h, action] {
        if (h) (h.get()->*action)();
    }, menu);
}

// Both buttons are anchored to the middle of the panel's bottom edge. At 150 wide and centred on
// -90 and 90 they span -165 to -15 and 15 to 165, which leaves a gap of 30 and fits the 420 wide
// panel.
void BuildExitPanel(MainMenuUIController* menu, RectTransform* root) {
    GameObject* panel = Panel(root, "ExitPanel", Term("ConfirmQuit"), 420.0f, 170.0f);
    RectTransform* rt = RectTransform::Of(panel);
    Handle<MainMenuUIController> h = menu;
    GameObject* yes = Button(rt, "ExitConfirm", Term("Exit"), menu, [h] {
        if (h) h->Exit();
    });
    At(RectTransform::Of(yes), {0.5f, 0.0f}, -90.0f, 44.0f, 150.0f, 44.0f);
    GameObject* no = Button(rt, "ExitCancel", Term("Cancel"), menu, [h] {
        if (h) h->ShowExitPanel(false);
    });
    At(RectTransform::Of(no), {0.5f, 0.0f}, 90.0f, 44.0f, 150.0f, 44.0f);
    // ShowExitPanel and the Escape key reach the panel through this handle; left unset, both would
    // silently do nothing.
    menu->exitPanel = panel;
}

// Builds two boxes that stay hidden until the controller needs them: one for a workshop click
// while Steam is not initialised, one for the note of a new build.
void BuildNotices(MainMenuUIController* menu, RectTransform* root) {
    Handle<MainMenuUIController> h = menu;
    GameObject* steam = Panel(root, "SteamOnlyPanel", Term("Workshop"), 460.0f, 190.0f);
    RectTransform* srt = RectTransform::Of(steam);
    ui::Text* body = Label(srt, Term("WorkshopError1"), "Body", 16);
    body->SetAlignment(ui::TextAnchor::MiddleCenter);
    body->SetHorizontalOverflow(ui::Text::HorizontalWrap::Wrap);
    TopLeft(body->rectTransform(), 20.0f, 56.0f, 420.0f, 60.0f);
    GameObject* close = Button(srt, "Close", Term("Close"), menu, [h] {
        if (h) h->ToggleSteamOnlyPanel(false);
    });
    At(RectTransform::Of(close), {0.5f, 0.0f}, 0.0f, 40.0f, 160.0f, 40.0f);
    menu->steamOnlyPanel = steam;

    // The panel's own title stays empty because the heading is a separate label, which
    // CheckForNewBuild fills together with the text below it.
    GameObject* note = Panel(root, "NewBuildPanel", "", 520.0f, 260.0f);
    RectTransform* nrt = RectTransform::Of(note);
    ui::Text* title = Label(nrt, "", "NewBuildDescriptionTitle", 22);
    title->SetAlignment(ui::TextAnchor::UpperCenter);
    TopLeft(title->rectTransform(), 0.0f, 16.0f, 520.0f, 30.0f);
    ui::Text* text = Label(nrt, "", "NewBuildDescriptionText", 16);
    text->SetHorizontalOverflow(ui::Text::HorizontalWrap::Wrap);
    // The text ends 190 below the panel's top. The button is 40 high and centred 40 above the
    // bottom of a 260 high panel, so it starts at 200 and 10 units stay free between them.
    TopLeft(text->rectTransform(), 20.0f, 60.0f, 480.0f, 130.0f);
    GameObject* ok = Button(nrt, "Close", Term("Close"), menu, [h] {
        if (h) h->ToggleNewBuildPanel(false);
    });
    At(RectTransform::Of(ok), {0.5f, 0.0f}, 0.0f, 40.0f, 160.0f, 40.0f);
    menu->newBuildPanel = note;
    menu->newBuildDescriptionTitle = title;
    menu->newBuildDescriptionText = text;
}

void BuildGalleryLoader(MainMenuUIController* menu, RectTransform* root) {
    GameObject* box = Panel(root, "GalleryLoaderPanel", Term("Gallery"), 420.0f, 180.0f);
    RectTransform* rt = RectTransform::Of(box);
    ui::InputField* field = ui::DefaultControls::CreateInputField(rt, "ID", "GalleryLoaderInputField");
    TopLeft(RectTransform::Of(field->gameObject()), 30.0f, 60.0f, 360.0f, 40.0f);
    // The component has to exist before the button, since the click listener captures its handle
    // and names it as owner. The load click goes to this component and not to the menu.
    auto* panel = box->AddComponent<ReplayLoaderPanel>();
    Handle<ReplayLoaderPanel> p = panel;
    GameObject* load = Button(rt, "LoadButton", Term("Load"), panel, [p] {
        if (p) p->Load();
    });
    At(RectTransform::Of(load), {0.5f, 0.0f}, 0.0f, 38.0f, 160.0f, 40.0f);
    panel->galleryLoaderInputField = field;
    // The menu does not keep this button itself: SetLoadButtonEnabled finds the ReplayLoaderPanel
    // on the box and passes the request on.
    panel->loadButton = load->GetComponent<ui::Button>();
    menu->galleryLoaderPanel = box;
}

void BuildTooltip(MainMenuUIController* menu, RectTransform* root) {
    ui::Image* box = ui::DefaultControls::CreatePanel(root, "Tooltip");
    box->SetColor(kPanelColor);
    // The box must not catch the pointer, or it could take the hover away from whatever lies
    // beneath it.
    box->SetRaycastTarget(false);
    box->rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {520.0f, 36.0f});
    ui::Text* text = Label(box->rectTransform(), "", "Text", 16);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->rectTransform()->Stretch();
    // ShowTooltip looks up this component and the text child on the box at run time, so both have
    // to stay on or under this object.
    box->gameObject()->AddComponent<AutoHideOnEnable>();
    box->gameObject()->SetActive(false);
    menu->tooltip = box->gameObject();
}

// Hovering an entry explains it in the tooltip box.
void Explain(MainMenuUIController* menu, GameObject* entry, const char* term) {
    auto* trigger = entry->AddComponent<ui::EventTrigger>();
    Handle<MainMenuUIController> h = menu;
    // The term is looked up once, while the menu is built, and the listener keeps its own copy of
    // the text. A term that the list lacks is shown as it stands, so a hint may also be a whole
    // sentence.
    const std::string text = Term(term);
    trigger->AddListener(ui::EventTriggerType::PointerEnter, [h, text](ui::PointerEventData&) {
        if (h) h->ShowTooltip(text, true);
    }, menu);
    trigger->AddListener(ui::EventTriggerType::PointerExit, [h](ui::PointerEventData&) {
        if (h) h->HideTooltip();
    }, menu);
}

}  // namespace

MainMenuUIController* MainMenuBuilder::Build() {
    ui::Canvas* canvas = ui::Canvas::Create("MainMenuCanvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    canvas->SetSortingOrder(10);
    RectTransform* root = canvas->rectTransform();
    auto* group = canvas->gameObject()->AddComponent<ui::CanvasGroup>();
    // Inactive until every reference is set, so the controller wakes with them.
    canvas->gameObject()->SetActive(false);
    auto* menu = canvas->gameObject()->AddComponent<MainMenuUIController>();
    menu->menuGroup = group;

    ui::Text* title = Label(root, "VUZAZEV", "Title", 64);
    title->SetFontStyle(ui::UiFontStyle::Bold);
    TopLeft(title->rectTransform(), 64.0f, 48.0f, 600.0f, 80.0f);
    ui::Text* subtitle = Label(root, "build bridges, then watch them hold", "Subtitle", 20);
    TopLeft(subtitle->rectTransform(), 68.0f, 124.0f, 600.0f, 30.0f);

    RectTransform* entries = RectTransform::Create("Entries", root);
    TopLeft(entries, 64.0f, 180.0f, 240.0f, 400.0f);
    struct E {
        const char* name;
        const char* term;
        const char* hint;
        Action action;
    };
    const E list[] = {
        {"CampaignButton", "Campaign", "Campaign", &MainMenuUIController::Campaign},
        {"SandboxButton", "Sandbox", "Create Stuff", &MainMenuUIController::Sandbox},
        {"GalleryButton", "Gallery", "ReplaysCommunity", &MainMenuUIController::Gallery},
        {"OptionsButton", "Options", "Settings", &MainMenuUIController::Options},
        {"ManualButton", "Guide", "Guide", &MainMenuUIController::ShowManual},
        {"WorkshopButton", "Workshop", "Browse and play community designed levels",
         &MainMenuUIController::WorkshopItemsPanel},
    };
    // Six rows with a step of 54 start at 0, 54 and so on to 270, with 10 units between rows that
    // are 44 high. After the loop y is 324, where the quit button goes; it ends at 368, inside the
    // 400 high column.
    float y = 0.0f;
    for (const E& e : list) {
        Explain(menu, Entry(menu, entries, e.name, e.term, y, e.action), e.hint);
        y += 54.0f;
    }
    Handle<MainMenuUIController> h = menu;
    // Quit stays out of the table because its handler passes an argument, which the Action type
    // cannot carry. It also gets no tooltip.
    GameObject* quit = Button(entries, "QuitButton", Term("Exit"), menu, [h] {
        if (h) h->ShowExitPanel(true);
    });
    TopLeft(RectTransform::Of(quit), 0.0f, y, 240.0f, 44.0f);

    // The corners run clockwise from the top left, and the controller's phase counter expects the
    // clicks in this same order.
    GestureControl(menu, root, "One", {0.0f, 1.0f}, &MainMenuUIController::One);
    GestureControl(menu, root, "Two", {1.0f, 1.0f}, &MainMenuUIController::Two);
    GestureControl(menu, root, "Three", {1.0f, 0.0f}, &MainMenuUIController::Three);
    GestureControl(menu, root, "Four", {0.0f, 0.0f}, &MainMenuUIController::Four);

    BuildTooltip(menu, root);
    BuildNotices(menu, root);
    BuildGalleryLoader(menu, root);
    BuildExitPanel(menu, root);
    GameObject* cover = Cover(root, "LoadingPanel");
    // The caption is a child of the cover, so the fade of the cover's canvas group takes it along.
    ui::Text* loading = Label(RectTransform::Of(cover), Term("Loading"), "LoadingText", 28);
    loading->SetAlignment(ui::TextAnchor::MiddleCenter);
    loading->rectTransform()->Stretch();
    menu->loadingPanel = cover;
    canvas->gameObject()->SetActive(true);
    return menu;
}

}  // namespace vz::game
