/*
 * Builds the two settings panels as trees of UI objects and wires each control to a method of its
 * controller. Small helpers make labels, rows, sliders, toggles, buttons and dialogs; BuildFull
 * and BuildTouch combine them and store the created objects in the controller's handles, through
 * which the controller reaches them later. Each panel's root is closed before its controller is
 * added, so the controller does not wake while those handles are still empty. Handlers capture a
 * Handle and test it before each call, so a click whose target no longer resolves does nothing.
 */
#include "ui/menus/OptionsPanelBuilder.h"

#include <functional>
#include <string>

#include "core/SettingsManager.h"
#include "core/Static.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/LocalizedLabel.h"
#include "ui/menus/KeyMappingPanel.h"
#include "ui/menus/KeyMappingRowElement.h"
#include "ui/menus/OptionsMobileUIController.h"
#include "ui/menus/OptionsTooltip.h"
#include "ui/menus/OptionsUIController.h"
#include "ui/menus/TwitchOptionsPanel.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

using namespace vz::ui;

namespace {

// These widths fix the columns of a 1000 wide row: the label runs from 20 to 320, the control from
// 340 to 720 and the caption from 740 to 980. A larger kLabelWidth pushes the controls right but
// not the captions, which hang from the row's right edge, so the two would soon overlap.
constexpr float kRowHeight = 40.0f;
constexpr float kLabelWidth = 300.0f;
constexpr float kControlWidth = 380.0f;
const Color kWindowColor{0.13f, 0.14f, 0.17f, 0.98f};
const Color kBackdropColor{0.0f, 0.0f, 0.0f, 0.55f};

// A label showing a term, kept in the current language; plain text where no term exists.
Text* Label(RectTransform* parent, const std::string& termOrText, const std::string& name, bool isTerm = true) {
    // With isTerm the text is looked up at once, so the label reads correctly from the start, and
    // the LocalizedLabel below takes over from there. Without it the string is shown as it stands
    // and does not follow the language.
    Text* t = DefaultControls::CreateText(parent, isTerm ? ScriptLocalization::Get(termOrText) : termOrText, name);
    t->SetColor(DefaultControls::style().lightTextColor);
    if (isTerm) t->gameObject()->AddComponent<LocalizedLabel>()->SetTerm(termOrText);
    return t;
}

// One row of a tab: a label on the left, the control in the middle, a caption on the right.
struct Row {
    // The row's own rect, to which callers attach the control. Both pointers are borrowed; the
    // scene tree holds the objects.
    RectTransform* rect;
    // Starts empty. Callers that show a value beside the control pass it on to the controller; in
    // other rows it stays blank.
    Text* caption;
};

// Rows are placed by index alone, so two rows with the same index on one tab would cover each
// other, and a skipped index leaves a gap.
Row MakeRow(RectTransform* tab, int index, const std::string& term, bool isTerm = true) {
    RectTransform* row = RectTransform::Create("Row " + term, tab);
    // Rows hang from the tab's top edge at a pitch of 46, the row height plus a gap of 6. Index 0
    // sits at -20 and index 3 at -20 - 3 * 46 = -158.
    row->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f - index * (kRowHeight + 6.0f)}, {1000.0f, kRowHeight});
    Text* label = Label(row, term, "Label", isTerm);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {kLabelWidth, kRowHeight});
    Text* caption = DefaultControls::CreateText(row, "", "Caption");
    caption->SetColor(DefaultControls::style().lightTextColor);
    caption->SetAlignment(TextAnchor::MiddleLeft);
    caption->rectTransform()->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {240.0f, kRowHeight});
    return {row, caption};
}

// Puts a control in the middle column, 20 units after the label's end. Sliders use it; toggles and
// buttons set their own, narrower size.
void PlaceControl(GameObject* control, RectTransform* row) {
    RectTransform::Of(control)->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {kLabelWidth + 40.0f, 0.0f}, {kControlWidth, 28.0f});
    (void)row;
}

// Adds a labelled slider and, if asked, hands back the caption through the last parameter so that
// the controller can write the chosen value there in words. With whole set, the slider stops at
// integers only, which suits values used as an index.
Slider* SliderRow(RectTransform* tab, int index, const std::string& term, float min, float max, bool whole,
                  std::function<void(float)> onChange, Text** caption = nullptr) {
    Row row = MakeRow(tab, index, term);
    Slider* s = DefaultControls::CreateSlider(row.rect, "Slider");
    PlaceControl(s->gameObject(), row.rect);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetWholeNumbers(whole);
    // The listener goes on after the range is set, so a value change caused by setting the limits
    // cannot reach the controller as if the player had moved the slider.
    s->onValueChanged().AddListener(std::move(onChange));
    if (caption) *caption = row.caption;
    return s;
}

// Same pattern as SliderRow, but the row's caption is not handed out, since the tick itself shows
// the state. isTerm is false for a label that has no term.
Toggle* ToggleRow(RectTransform* tab, int index, const std::string& term, std::function<void(bool)> onChange,
                  bool isTerm = true) {
    Row row = MakeRow(tab, index, term, isTerm);
    Toggle* t = DefaultControls::CreateToggle(row.rect, "", "Toggle");
    // Only 40 wide instead of kControlWidth, so the toggle stays a small box at the start of the
    // control column.
    RectTransform::Of(t->gameObject())->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {kLabelWidth + 40.0f, 0.0f}, {40.0f, 28.0f});
    t->onValueChanged().AddListener(std::move(onChange));
    return t;
}

// Creates a button and places it by one anchor, which serves as both anchor arguments of Place.
// The position is therefore an offset from that point of the parent: {1, 0} counts from the bottom
// right corner, so x is negative there to stay inside.
Button* ButtonAt(RectTransform* parent, const std::string& termOrText, Vector2 anchor, Vector2 position, Vector2 size,
                 std::function<void()> onClick, bool isTerm = true) {
    Button* b = DefaultControls::CreateButton(parent, isTerm ? ScriptLocalization::Get(termOrText) : termOrText,
                                              "Button " + termOrText);
    RectTransform::Of(b->gameObject())->Place(anchor, anchor, position, size);
    // The label is a child that CreateButton made. The search includes inactive objects because
    // the panels are built closed, and the button's text is not active at this point.
    if (isTerm)
        if (Text* t = b->gameObject()->GetComponentInChildren<Text>(true)) t->gameObject()->AddComponent<LocalizedLabel>()->SetTerm(termOrText);
    b->onClick().AddListener(std::move(onClick));
    return b;
}

// A row whose control is a button. It takes two terms, one for the row's label and one for the
// button's face, and they may be equal, as with ResetNotifications.
Button* RowButton(RectTransform* tab, int index, const std::string& term, const std::string& buttonTerm,
                  std::function<void()> onClick, Text** caption = nullptr) {
    Row row = MakeRow(tab, index, term);
    Button* b = ButtonAt(row.rect, buttonTerm, {0.0f, 0.5f}, {kLabelWidth + 40.0f, 0.0f}, {300.0f, 32.0f},
                         std::move(onClick));
    // With the pivot on the left edge the offset of 340 is where the button begins, in line with
    // the sliders and toggles of the other rows.
    RectTransform::Of(b->gameObject())->SetPivot({0.0f, 0.5f});
    if (caption) *caption = row.caption;
    return b;
}

// A centred question box with buttons, closed.
GameObject* Dialog(RectTransform* parent, const std::string& name, const std::string& questionTerm, Text** question = nullptr,
                   bool isTerm = true) {
    // The backdrop is the dialog's root: it fills the parent, dims what lies beneath, and is the
    // object that gets switched on and off. The caller adds the buttons to the inner box.
    Image* backdrop = DefaultControls::CreatePanel(parent, name);
    backdrop->rectTransform()->Stretch();
    backdrop->SetColor(kBackdropColor);
    // DialogBox finds this child by its name, so the two strings must stay the same.
    Image* box = DefaultControls::CreatePanel(backdrop->rectTransform(), "Box");
    box->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 220.0f});
    box->SetColor({0.2f, 0.22f, 0.26f, 1.0f});
    Text* q = Label(box->rectTransform(), questionTerm, "Question", isTerm);
    q->SetAlignment(TextAnchor::MiddleCenter);
    q->SetFontSize(22);
    q->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {520.0f, 80.0f});
    if (question) *question = q;
    backdrop->gameObject()->SetActive(false);
    return backdrop->gameObject();
}

// Takes an object returned by Dialog and gives the box to which the buttons belong. Other objects
// will not do, because the result of the lookup is used without a check.
RectTransform* DialogBox(GameObject* dialog) { return RectTransform::Of(dialog->transform()->Find("Box")->gameObject()); }

// The pages all fill the same content area and so lie on top of one another. They are left
// switched on here; choosing the visible one is up to the controller's SwitchTab.
RectTransform* Tab(RectTransform* content, const std::string& name) {
    RectTransform* tab = RectTransform::Create(name, content);
    tab->Stretch();
    return tab;
}

// The audience page: the account, the sign-in state and the session, each row's buttons on its right.
void BuildAudiencePage(OptionsUIController* c, RectTransform* tab) {
    // Two handles are captured below: h for the controller, which owns the sign-in dialog, and p
    // for the page component, which handles the account and session buttons.
    Handle<OptionsUIController> h = c;
    RectTransform* pageRect = RectTransform::Create("Audience Page", tab);
    pageRect->Stretch();
    auto* page = pageRect->gameObject()->AddComponent<TwitchOptionsPanel>();
    Handle<TwitchOptionsPanel> p = page;
    // Copied at this moment, so BuildFull must create the sign-in dialog before it calls this
    // function; otherwise the page would keep an empty handle.
    page->twitchAuthPanel = c->twitchAuthPanel;
    Text* note = Label(pageRect, "Let your stream's viewers suggest bridges.", "Note", false);
    note->SetAlignment(TextAnchor::MiddleCenter);
    note->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 40.0f});
    // Builds a row that shows text where a control would be. The index is raised by one to leave
    // the top of the page to the note, so valueRow(2) lands at -158, ends at -198, and the waiting
    // line at -210 follows below it.
    auto valueRow = [&](int index, const char* label) {
        Row row = MakeRow(pageRect, index + 1, label, false);
        // Moves the caption from the right end into the control column, 340 to 580, because the
        // right end, 780 to 980, is taken by the row's buttons.
        row.caption->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {kLabelWidth + 40.0f, 0.0f}, {240.0f, kRowHeight});
        row.caption->rectTransform()->SetPivot({0.0f, 0.5f});
        return row;
    };
    // The argument named right is the distance from the row's right edge to the button's right
    // edge, hence the minus sign and the pivot on that side. The game object is returned, not the
    // button, since the page's fields hold objects that can be switched on and off.
    auto rowButton = [](Row& row, const char* text, float right, std::function<void()> onClick) {
        Button* b = ButtonAt(row.rect, text, {1.0f, 0.5f}, {-right, 0.0f}, {200.0f, 32.0f}, std::move(onClick), false);
        RectTransform::Of(b->gameObject())->SetPivot({1.0f, 0.5f});
        return b->gameObject();
    };
    auto showSignIn = [h] { if (h) h->ShowTwitchAuthPanel(true); };
    Row account = valueRow(0, "Account");
    page->loggedInUserText = account.caption->gameObject();
    page->changeAccountButton = rowButton(account, "Change account", 20.0f, showSignIn);
    Row auth = valueRow(1, "Sign-in");
    page->authStatusLabel = auth.caption->gameObject();
    // Tells the page first and opens the dialog second. The handles are tested separately, so each
    // step runs whether or not the other target still exists. This button and Deauthorize share
    // one spot, so only one of them should be active at a time, and the same goes for Enable and
    // Disable below.
    page->authorizeButton = rowButton(auth, "Authorize", 20.0f, [h, p] { if (p) p->AuthorizePressed(); if (h) h->ShowTwitchAuthPanel(true); });
    page->deauthorizeButton = rowButton(auth, "Deauthorize", 20.0f, [p] { if (p) p->DeauthorizePressed(); });
    Row session = valueRow(2, "Audience session");
    // The group is the whole session row, so switching it off hides the label, the status and both
    // buttons together.
    page->kelvaTwitchStatusGroup = session.rect->gameObject();
    page->kelvaTwitchStatusLabel = session.caption->gameObject();
    page->enableKelvaTwitchButton = rowButton(session, "Enable", 20.0f, [p] { if (p) p->EnableKelvaTwitchPressed(); });
    page->disableKelvaTwitchButton = rowButton(session, "Disable", 20.0f, [p] { if (p) p->DisableKelvaTwitchPressed(); });
    Text* wait = Label(pageRect, "Please wait...", "Please Wait", false);
    wait->SetAlignment(TextAnchor::MiddleCenter);
    wait->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -210.0f}, {900.0f, 32.0f});
    page->pleaseWait = wait->gameObject();
    RectTransform* error = RectTransform::Create("Error Group", pageRect);
    error->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -250.0f}, {1000.0f, 40.0f});
    Text* errorText = Label(error, "", "Text", false);
    errorText->SetAlignment(TextAnchor::MiddleCenter);
    errorText->SetColor({1.0f, 0.55f, 0.45f, 1.0f});
    errorText->rectTransform()->Stretch();
    page->errorGroup = error->gameObject();
    ButtonAt(pageRect, "More information", {0.5f, 1.0f}, {0.0f, -320.0f}, {280.0f, 40.0f},
             [h] { if (h) h->TwitchMoreInfoClicked(); }, false);
}

// Picks the actions whose row is typed as Mouse in the key list. An action named neither here nor
// in IsModifierRow counts as Keyboard, so a new mouse or modifier action must be added to one of
// the two.
bool IsMouseRow(SettingsManager::KeyMapAction a) {
    using A = SettingsManager::KeyMapAction;
    return a == A::SelectDraw || a == A::DeleteStopDraw || a == A::MouseRotate;
}

bool IsModifierRow(SettingsManager::KeyMapAction a) {
    using A = SettingsManager::KeyMapAction;
    return a == A::MoveModifier || a == A::DeleteModifier;
}

// Fills the Controls tab with one row per action, plus a reset button under the list. The panel
// component sits on the tab itself; each row points back to it, and it holds the prompt shown
// while a key is being rebound.
void BuildKeyList(OptionsUIController* c, RectTransform* tab, GameObject* prompt) {
    KeyMappingPanel* keys = tab->gameObject()->AddComponent<KeyMappingPanel>();
    keys->renbindingNowPanel = prompt;
    c->keyMappingPanel = keys;
    ScrollRect* scroll = DefaultControls::CreateScrollView(tab, "Key List");
    RectTransform::Of(scroll->gameObject())->Stretch(20.0f, 64.0f, 20.0f, 10.0f);
    RectTransform* content = scroll->content();
    const float rowHeight = 36.0f;
    // The scrolled content must be as tall as all its rows together, or the last ones could not be
    // scrolled into view. The width of 0 is relative to the stretched anchors.
    content->SetSizeDelta({0.0f, rowHeight * SettingsManager::kKeyMapActionCount});
    for (int i = 0; i < SettingsManager::kKeyMapActionCount; ++i) {
        // The loop index becomes the action, so the enum values must run from 0 to
        // kKeyMapActionCount - 1 without gaps.
        const auto action = static_cast<SettingsManager::KeyMapAction>(i);
        Image* bg = DefaultControls::CreateImage(content, std::string("Key ") + std::string(SettingsManager::KeyMapActionName(action)));
        RectTransform* row = bg->rectTransform();
        row->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row->SetPivot({0.5f, 1.0f});
        row->SetSizeDelta({0.0f, rowHeight});
        // Each row hangs from the top of the content by its pivot, so row 3 starts at -108,
        // directly below the end of row 2.
        row->SetAnchoredPosition({0.0f, -rowHeight * i});
        KeyMappingRowElement* e = bg->gameObject()->AddComponent<KeyMappingRowElement>();
        e->action = action;
        e->type = IsMouseRow(action) ? Static::KeyMappingType::Mouse
                                     : (IsModifierRow(action) ? Static::KeyMappingType::Modifier : Static::KeyMappingType::Keyboard);
        e->panel = keys;
        e->background = bg;
        Text* title = DefaultControls::CreateText(row, "", "Title");
        title->SetColor(DefaultControls::style().lightTextColor);
        title->SetAlignment(TextAnchor::MiddleLeft);
        title->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {420.0f, rowHeight});
        Text* key = DefaultControls::CreateText(row, "", "Key");
        key->SetColor({0.93f, 0.87f, 0.27f, 1.0f});
        key->SetAlignment(TextAnchor::MiddleLeft);
        key->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {460.0f, 0.0f}, {240.0f, rowHeight});
        e->titleText = title;
        e->currentKeyText = key;
        Handle<KeyMappingRowElement> handle = e;
        Button* change = DefaultControls::CreateButton(row, "...", "Change");
        RectTransform::Of(change->gameObject())->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {90.0f, 28.0f});
        // The row element does the work. The lambda holds a handle to this row's own element, so
        // each button changes its own action.
        change->onClick().AddListener([handle] {
            if (handle) handle->ChangeButtonPressed();
        });
    }
    Handle<OptionsUIController> h = c;
    ButtonAt(tab, "ResetControls", {0.5f, 0.0f}, {0.0f, 24.0f}, {260.0f, 36.0f}, [h] {
        if (h) h->ResetControls();
    });
}

}  // namespace

// Builds the full panel in an order that matters: the tabs first, since the later sections fill
// their pages; the rebinding prompt before the key list that stores it; and the sign-in dialog
// before the audience page. It returns the controller, while its root stays closed until someone
// opens it.
OptionsUIController* OptionsPanelBuilder::BuildFull(RectTransform* parent) {
    Image* backdrop = DefaultControls::CreatePanel(parent, "Settings Panel");
    backdrop->rectTransform()->Stretch();
    backdrop->SetColor(kBackdropColor);
    GameObject* root = backdrop->gameObject();
    // Shown (and Awake) only when the host opens it.
    root->SetActive(false);
    auto* c = root->AddComponent<OptionsUIController>();
    Handle<OptionsUIController> h = c;

    Image* window = DefaultControls::CreatePanel(backdrop->rectTransform(), "Window");
    window->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1120.0f, 660.0f});
    window->SetColor(kWindowColor);
    window->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* w = window->rectTransform();
    Text* title = Label(w, "Options", "Title");
    title->SetFontSize(30);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {600.0f, 44.0f});

    RectTransform* content = RectTransform::Create("Tabs", w);
    // The insets of 80 and 120 leave 460 of the window's 660 units in height. Nine rows fit, the
    // last ending 428 below the top; a tenth would end at 474, past the edge.
    content->Stretch(20.0f, 80.0f, 20.0f, 120.0f);

    // Pointers to members let one loop fill a different pair of controller handles for each tab.
    // Button and panel in a line must belong together.
    struct TabSpec {
        const char* term;
        bool isTerm;
        Handle<GameObject> OptionsUIController::*button;
        Handle<GameObject> OptionsUIController::*panel;
    };
    const TabSpec tabs[] = {{"Controls", true, &OptionsUIController::buttonControls, &OptionsUIController::panelControls},
                            {"Video", true, &OptionsUIController::buttonVideo, &OptionsUIController::panelVideo},
                            {"Audio", true, &OptionsUIController::buttonSound, &OptionsUIController::panelSound},
                            {"Other", true, &OptionsUIController::buttonOther, &OptionsUIController::panelOther},
                            {"SocialMedia", true, &OptionsUIController::buttonSocial, &OptionsUIController::panelSocial},
                            {"Twitch", false, &OptionsUIController::buttonTwitch, &OptionsUIController::panelTwitch}};
    const float tabWidth = 170.0f;
    // The bound must match the number of entries in tabs, and the 2.5 below is half of one less
    // than that. The centres run from -2.5 * 178 = -445 to 445, so a seventh tab would need both
    // numbers changed and narrower buttons.
    for (int i = 0; i < 6; ++i) {
        const TabSpec& t = tabs[i];
        Button* b = ButtonAt(w, t.term, {0.5f, 1.0f}, {(i - 2.5f) * (tabWidth + 8.0f), -86.0f}, {tabWidth, 40.0f}, {}, t.isTerm);
        GameObject* bgo = b->gameObject();
        c->*(t.button) = bgo;
        Handle<GameObject> sender = bgo;
        // Added after creation because the handler passes the button itself as the sender, and
        // SwitchTab tells by it which tab was meant.
        b->onClick().AddListener([h, sender] {
            if (h) h->SwitchTab(sender.get());
        });
        c->*(t.panel) = Tab(content, std::string("Panel ") + t.term)->gameObject();
    }

    // Dialogs and the prompt lie over the whole window.
    Text* question = nullptr;
    // Made this early because BuildKeyList needs it. The dialogs added later to the same parent
    // would cover it, which is why it is moved to the last place at the end.
    GameObject* prompt = Dialog(w, "Rebinding Prompt", "", &question, false);
    // The prompt has no buttons, so its text takes the middle of the box instead of the upper
    // part.
    question->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 160.0f});

    // --- Controls ---
    BuildKeyList(c, RectTransform::Of(c->panelControls.get()), prompt);

    // --- Video ---
    RectTransform* video = RectTransform::Of(c->panelVideo.get());
    // One variable serves each captioned row in turn. The next row overwrites it, so it must be
    // stored in the controller straight after the call.
    Text* cap = nullptr;
    // Both limits are 0 because the number of resolutions is not known here. The slider cannot
    // move until its maximum is raised.
    c->optionsResolutionSlider =
        SliderRow(video, 0, "Resolution", 0.0f, 0.0f, true, [h](float v) { if (h) h->ResolutionIndexChanged(v); }, &cap);
    c->resolutionText = cap;
    c->optionsFullscreenToggle = ToggleRow(video, 1, "Full Screen", [h](bool v) { if (h) h->Togglefullscreen(v); });
    c->optionsVSyncToggle = ToggleRow(video, 2, "VSync", [h](bool v) { if (h) h->ToggleVSync(v); });
    // For the whole-number sliders the range is the list of choices: 0 to 3 gives four steps, 0 to
    // 4 gives five. A limit must change together with the levels its handler understands.
    c->optionsAAQualitySlider = SliderRow(video, 3, "Anti-Aliasing Quality", 0.0f, 3.0f, true,
                                          [h](float v) { if (h) h->AAQualitySliderChanged(v); }, &cap);
    c->aaQualityVerboseText = cap;
    c->optionsShadowQualitySlider = SliderRow(video, 4, "Shadow Quality", 0.0f, 4.0f, true,
                                              [h](float v) { if (h) h->ShadowQualitySliderChanged(v); }, &cap);
    c->shadowQualityVerboseText = cap;
    c->optionsShadowFilterSlider = SliderRow(video, 5, "Shadow Filter", 0.0f, 3.0f, true,
                                             [h](float v) { if (h) h->ShadowFilterSliderChanged(v); }, &cap);
    c->shadowFilterVerboseText = cap;
    c->optionsAOToggle = ToggleRow(video, 6, "AmbientOcclusion", [h](bool v) { if (h) h->ToggleAO(v); });
    Text* explain = Label(video, "VideoOptionsExplain", "Explain");
    explain->SetAlignment(TextAnchor::MiddleCenter);
    explain->rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 10.0f}, {900.0f, 30.0f});
    RectTransform* displayGroup = RectTransform::Create("Display Group", video);
    c->displayDropdownGroup = displayGroup->gameObject();

    // --- Sound ---
    RectTransform* sound = RectTransform::Of(c->panelSound.get());
    c->optionsMasterAudioSlider = SliderRow(sound, 0, "Master Volume", 0.0f, 1.0f, false,
                                            [h](float v) { if (h) h->MasterAudioSliderChanged(v); });
    c->optionsSFXSlider = SliderRow(sound, 1, "SFX Volume", 0.0f, 1.0f, false, [h](float v) { if (h) h->SFXAudioSliderChanged(v); });
    c->optionsMusicSlider =
        SliderRow(sound, 2, "Music Volume", 0.0f, 1.0f, false, [h](float v) { if (h) h->MusicAudioSliderChanged(v); });

    // --- Other ---
    RectTransform* other = RectTransform::Of(c->panelOther.get());
    c->optionsLanguageSlider = SliderRow(other, 0, "Language", 0.0f, 9.0f, true,
                                         [h](float v) { if (h) h->LanguageIndexChanged(v); }, &cap);
    c->languageVerboseText = cap;
    // The lower limit is above 0, so the wheel cannot be turned off by dragging the slider to its
    // end.
    c->optionsmouseWheelSlider = SliderRow(other, 1, "Mouse Wheel Speed", 0.2f, 3.0f, false,
                                           [h](float v) { if (h) h->MouseWheelSliderChanged(v); });
    c->ropeDynamicsSlider = SliderRow(other, 2, "Rope Dynamics", 0.0f, 2.0f, true,
                                      [h](float v) { if (h) h->RopeDynamicsSliderChanged(v); }, &cap);
    c->ropeDynamicsVerboseText = cap;
    c->optionsWaterPhysicsToggle = ToggleRow(other, 3, "Water Physics", [h](bool v) { if (h) h->ToggleWaterPhysics(v); });
    c->optionsColorBlindToggle = ToggleRow(other, 4, "Color Blind Mode", [h](bool v) { if (h) h->ToggleColorBlind(v); });
    c->optionsReplayLengthSlider = SliderRow(other, 5, "Replay Length", 0.0f, 30.0f, true,
                                             [h](float v) { if (h) h->ReplaySliderIndexChanged(v); }, &cap);
    c->replayLengthVerboseText = cap;
    RowButton(other, 6, "Replay Save Path", "SelectFolderReplay", [h] { if (h) h->OpenPathBrowser(); }, &cap);
    c->replayPathLabel = cap;
    // This button ends at 640, so the caption can be widened to 330 units, from 660 to 990, to
    // make room for a path. Best fit then shrinks longer paths, down to size 10.
    cap->rectTransform()->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, 0.0f}, {330.0f, kRowHeight});
    cap->SetResizeTextForBestFit(true, 10, 18);
    RowButton(other, 7, "ResetNotifications", "ResetNotifications", [h] { if (h) h->ResetNotifications(); });
    // Only opens the question. The deletion is reached from the dialog's own Delete button further
    // down.
    RowButton(other, 8, "Delete Campaign Progress", "Delete", [h] { if (h) h->ToggleDeleteCampaignProgress(true); });

    // --- Social ---
    RectTransform* social = RectTransform::Of(c->panelSocial.get());
    Text* socialNote = Label(social, "Sharing to social networks is not part of this version.", "Note", false);
    socialNote->SetAlignment(TextAnchor::MiddleCenter);
    socialNote->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 40.0f});


    // --- Save and Cancel ---
    ButtonAt(w, "Save", {1.0f, 0.0f}, {-130.0f, 40.0f}, {200.0f, 44.0f}, [h] { if (h) h->OptionsSave(); });
    ButtonAt(w, "Cancel", {1.0f, 0.0f}, {-345.0f, 40.0f}, {200.0f, 44.0f}, [h] { if (h) h->OptionsCancel(); });

    // --- Dialogs ---
    GameObject* revert = Dialog(w, "Resolution Reverter", "KeepResolutionQuestion");
    c->resolutionReverterPanel = revert;
    RectTransform* revertBox = DialogBox(revert);
    // The 10 is just the text set at build time; the controller gets a handle to the label so that
    // it can rewrite it.
    Text* countdown = DefaultControls::CreateText(revertBox, "10", "Countdown");
    countdown->SetColor(DefaultControls::style().lightTextColor);
    countdown->SetFontSize(28);
    countdown->SetAlignment(TextAnchor::MiddleCenter);
    countdown->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 40.0f});
    c->resolutionRevertPanelCountdownLabel = countdown;
    ButtonAt(revertBox, "Keep", {0.5f, 0.0f}, {110.0f, 36.0f}, {180.0f, 40.0f},
             [h] { if (h) h->ConfirmNewResolutionSettings(); }, false);
    ButtonAt(revertBox, "Revert", {0.5f, 0.0f}, {-110.0f, 36.0f}, {180.0f, 40.0f},
             [h] { if (h) h->CancelNewResolutionSettings(); }, false);

    GameObject* del = Dialog(w, "Delete Progress", "DeleteProgressQuestion");
    c->deleteProgressPanel = del;
    ButtonAt(DialogBox(del), "Delete", {0.5f, 0.0f}, {110.0f, 36.0f}, {180.0f, 40.0f}, [h] { if (h) h->ConfirmDeleteProgres(); });
    ButtonAt(DialogBox(del), "Cancel", {0.5f, 0.0f}, {-110.0f, 36.0f}, {180.0f, 40.0f}, [h] { if (h) h->CancelDeleteProgress(); });

    GameObject* reset = Dialog(w, "Reset Controls", "ResetControls");
    c->resetControlsPanel = reset;
    ButtonAt(DialogBox(reset), "ResetControls", {0.5f, 0.0f}, {110.0f, 36.0f}, {180.0f, 40.0f}, [h] { if (h) h->ResetConfirm(); });
    ButtonAt(DialogBox(reset), "Cancel", {0.5f, 0.0f}, {-110.0f, 36.0f}, {180.0f, 40.0f}, [h] { if (h) h->ResetCancel(); });

    c->twitchAuthPanel = Dialog(w, "Audience Sign-in", "Sign in with your streaming account in the browser.", nullptr, false);
    // This dialog has a single button, so it sits in the centre instead of 110 to either side.
    ButtonAt(DialogBox(c->twitchAuthPanel.get()), "Close", {0.5f, 0.0f}, {0.0f, 36.0f}, {180.0f, 40.0f},
             [h] { if (h) h->ShowTwitchAuthPanel(false); });
    // --- Audience (after its sign-in dialog) ---
    BuildAudiencePage(c, RectTransform::Of(c->panelTwitch.get()));
    // The prompt goes on top of every dialog.
    prompt->transform()->SetAsLastSibling();
    return c;
}

// The smaller counterpart of BuildFull: no tabs, just eight rows directly in the window and one
// dialog. The handlers have the same names but belong to OptionsMobileUIController, so a change to
// one panel does not carry over to the other.
OptionsMobileUIController* OptionsPanelBuilder::BuildTouch(RectTransform* parent) {
    Image* backdrop = DefaultControls::CreatePanel(parent, "Touch Settings Panel");
    backdrop->rectTransform()->Stretch();
    backdrop->SetColor(kBackdropColor);
    GameObject* root = backdrop->gameObject();
    // Must come before AddComponent: the controller reads the settings in OnEnable, which should
    // not run until the sliders and toggles below exist.
    root->SetActive(false);
    auto* c = root->AddComponent<OptionsMobileUIController>();
    Handle<OptionsMobileUIController> h = c;

    Image* window = DefaultControls::CreatePanel(backdrop->rectTransform(), "Window");
    window->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1040.0f, 560.0f});
    window->SetColor(kWindowColor);
    RectTransform* w = window->rectTransform();
    Text* title = Label(w, "Settings", "Title");
    title->SetFontSize(30);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {600.0f, 44.0f});
    RectTransform* rows = RectTransform::Create("Rows", w);
    rows->Stretch(20.0f, 80.0f, 20.0f, 70.0f);

    c->autoDrawToggle = ToggleRow(rows, 0, "Autodraw", [h](bool v) { if (h) h->AutoDrawToggleChanged(v); });
    c->autoTriangleToggle =
        ToggleRow(rows, 1, "Auto-triangulate", [h](bool v) { if (h) h->AutoTriangleToggleChanged(v); }, false);
    Text* cap = nullptr;
    // The limit of 10 matches the 11 entries of SupportedLanguages, indices 0 to 10. Adding a
    // language there means raising it here.
    c->optionsLanguageSlider = SliderRow(rows, 2, "Language", 0.0f, 10.0f, true,
                                         [h](float v) { if (h) h->LanguageIndexChanged(v); }, &cap);
    c->languageVerboseText = cap;
    c->optionsMasterAudioSlider =
        SliderRow(rows, 3, "Master Volume", 0.0f, 1.0f, false, [h](float v) { if (h) h->MasterAudioSliderChanged(v); });
    c->optionsSFXSlider = SliderRow(rows, 4, "SFX Volume", 0.0f, 1.0f, false, [h](float v) { if (h) h->SFXAudioSliderChanged(v); });
    c->optionsMusicSlider =
        SliderRow(rows, 5, "Music Volume", 0.0f, 1.0f, false, [h](float v) { if (h) h->MusicAudioSliderChanged(v); });
    RowButton(rows, 6, "ResetNotifications", "ResetNotifications", [h] { if (h) h->ResetNotifications(); });
    RowButton(rows, 7, "Delete Campaign Progress", "Delete", [h] { if (h) h->ToggleDeleteCampaignProgress(true); });

    ButtonAt(w, "Save", {1.0f, 0.0f}, {-130.0f, 40.0f}, {200.0f, 44.0f}, [h] { if (h) h->OptionsSave(); });
    ButtonAt(w, "Cancel", {1.0f, 0.0f}, {-345.0f, 40.0f}, {200.0f, 44.0f}, [h] { if (h) h->OptionsCancel(); });

    GameObject* del = Dialog(w, "Delete Progress", "DeleteProgressQuestion");
    c->deleteProgressPanel = del;
    ButtonAt(DialogBox(del), "Delete", {0.5f, 0.0f}, {110.0f, 36.0f}, {180.0f, 40.0f}, [h] { if (h) h->ConfirmDeleteProgres(); });
    ButtonAt(DialogBox(del), "Cancel", {0.5f, 0.0f}, {-110.0f, 36.0f}, {180.0f, 40.0f}, [h] { if (h) h->CancelDeleteProgress(); });
    return c;
}

}  // namespace vz::game
