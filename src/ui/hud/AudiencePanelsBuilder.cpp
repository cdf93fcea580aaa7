// The audience panels put together in code. A streamer's panels sit at the screen's edges, clear of
// the level: the streamer panel down the right side between the bars (its preview and ban list open
// beside it), the debug panel in the top-left corner. A viewer's submit panel sits top right, the
// tool bar top left, and the overlay covers the level until the streamer's bridge is in.
#include "ui/hud/AudiencePanelsBuilder.h"

#include <functional>
#include <string>

#include "engine/net/ServiceConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/storage/AppPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/HudWorld.h"
#include "ui/hud/KelvaTwitchUIBanlist.h"
#include "ui/hud/KelvaTwitchUIBannedUser.h"
#include "ui/hud/KelvaTwitchUIHistoryItem.h"
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"
#include "ui/hud/KelvaTwitchUISuggestionItem.h"
#include "ui/hud/KelvaTwitchUISuggestionPreviewPanel.h"
#include "ui/hud/KelvaTwitchUIViewerPanel.h"
#include "ui/hud/KelvaTwitchViewerOverlay.h"
#include "ui/hud/SliderMouseUp.h"
#include "ui/hud/TwitchDebugPanel.h"

namespace vz::game {

using ui::RectTransform;

namespace {

// The first two keep side panels clear of the bars: on a canvas 720 units high the streamer panel
// gets 720 - 44 - 52 = 624 units.
constexpr float kTopBar = 44.0f;     // below the top bar
constexpr float kBottomBar = 52.0f;  // above the build bar
constexpr float kSideWidth = 320.0f;
constexpr float kRow = 30.0f;
// Each of these names serves twice: RegisterAudienceTemplates files a row factory under it, and a
// panel's Prefab field carries the same name to ask for such rows. Sharing the constant keeps the
// two sides in step.
constexpr const char* kSuggestionItem = "AudienceSuggestionItem";
constexpr const char* kSnapshotItem = "AudienceSnapshotItem";
constexpr const char* kBannedUserRow = "AudienceBannedUser";
constexpr std::string_view kAudienceSiteSetting = "audienceSiteUrl";

// Texts start 20 units from the left and are 30 high. A caller that needs another place or height
// sets the rectangle again afterwards, as TextGroup and the viewer count do. The object is
// returned rather than the Text because the panels keep handles to objects.
GameObject* TextChild(RectTransform* parent, const char* name, const std::string& text, float y, float w = 480.0f,
                      int size = 16) {
    ui::Text* label = hud::Label(parent, text, name, size);
    hud::TopLeft(label->rectTransform(), 20.0f, y, w, 30.0f);
    return label->gameObject();
}
// A hidden element holding a text below it, wrapped within the element's width; centred, or from
// the left.
GameObject* TextGroup(RectTransform* parent, const char* name, const std::string& text, float y, float w = 520.0f,
                      bool centred = false) {
    GameObject* group = hud::Child(parent, name);
    hud::TopLeft(RectTransform::Of(group), 0.0f, y, w, 44.0f);
    ui::Text* label = TextChild(RectTransform::Of(group), "Text", text, 0.0f, w - 40.0f)->GetComponent<ui::Text>();
    label->SetHorizontalOverflow(ui::Text::HorizontalWrap::Wrap);
    // TextChild made the label 30 high; this widens it to the group's 44 so that a wrapped second
    // line has room. With w = 380 the text is 340 wide, 20 in from each side.
    hud::TopLeft(label->rectTransform(), 20.0f, 0.0f, w - 40.0f, 44.0f);
    if (centred) label->SetAlignment(ui::TextAnchor::UpperCenter);
    // Groups start hidden, so several can share one place; the component that holds the handle
    // decides which one to show.
    group->SetActive(false);
    return group;
}

// A button whose label is set smaller, so longer words fit the narrow panels.
GameObject* Small(GameObject* button, int size = 13) {
    // A null button, or one without a text, is passed through unchanged, so the call can wrap any
    // button expression.
    if (auto* t = button ? button->GetComponentInChildren<ui::Text>(true) : nullptr) t->SetFontSize(size);
    return button;
}

// A listener calling op on the component while it lives.
template <typename C, typename... A>
std::function<void(A...)> WhileAlive(C* component, void (C::*op)(A...)) {
    // The listener keeps a handle instead of the raw pointer: it may outlive the component, and
    // the test before the call then turns it into a no-op. The argument types come from the method
    // itself, so a method taking a float gives a listener for a slider and one taking a bool a
    // listener for a toggle.
    Handle<C> c = component;
    return [c, op](A... a) {
        if (c) (c.get()->*op)(a...);
    };
}

// A click calls op while the component lives.
template <typename C>
void OnClick(DesktopUIManager& hud, GameObject* button, C* component, void (C::*op)()) {
    // OnClickDo hands its callback the manager, which is ignored here because the component is the
    // one that acts. The inner call still checks that the component is alive.
    hud::OnClickDo(button, hud, [call = WhileAlive(component, op)](DesktopUIManager&) { call(); });
}

// A full-width list in a scroll view: rows stack from the top at their preferred height.
RectTransform* ScrollList(RectTransform* parent, const char* name, float top, float bottom, GameObject** view) {
    // The return value is the content, where rows are parented; the optional view receives the
    // scroll view's own object, for a caller that shows or hides the whole list. Stretch takes its
    // insets as left, bottom, right, top, so top and bottom change places against this function's
    // parameters.
    ui::ScrollRect* scroll = ui::DefaultControls::CreateScrollView(parent, name);
    RectTransform::Of(scroll->gameObject())->Stretch(10.0f, bottom, 10.0f, top);
    if (auto* bg = scroll->gameObject()->GetComponent<ui::Image>()) bg->SetColor(Color(0.0f, 0.0f, 0.0f, 0.25f));
    RectTransform* content = scroll->content();
    auto* layout = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    // The layout sets both sizes of a row: the width follows the list, the height comes from the
    // LayoutElement that RowBase adds. Without the next line's false, a few rows would be spread
    // over spare height instead of stacking at the top.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(2.0f);
    // The content grows with its rows, which is what gives the view something to scroll. Three
    // rows of 34 with a spacing of 2 need 3 x 34 + 2 x 2 = 106 units.
    content->gameObject()->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    if (view) *view = scroll->gameObject();
    return content;
}

// A list row: a clickable strip of the given height.
RectTransform* RowBase(Transform* parent, const char* name, float height) {
    // A template may be built without a parent; the row is then created at the top level.
    RectTransform* above = parent ? RectTransform::Of(parent->gameObject()) : nullptr;
    RectTransform* rt = RectTransform::Create(name, above);
    // The 280 holds only until a list lays the row out, since ScrollList controls its children's
    // width. The height must be given again as a preferred height on the next line, because the
    // layout reads that one.
    rt->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {280.0f, height});
    rt->gameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(height);
    // The faint image is the row's hit area as well as its background: the button needs a graphic
    // to receive the pointer and to tint.
    ui::Image* hit = rt->gameObject()->AddComponent<ui::Image>();
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.06f));
    rt->gameObject()->AddComponent<ui::Button>()->SetTargetGraphic(hit);
    return rt;
}

// Each Has test lets the HUD be built again without registering a name twice. The factories
// capture nothing, so they can stay registered after the manager that was being built is gone.
// This has to run before any list asks for a row.
void RegisterAudienceTemplates() {
    if (!TemplateRegistry::Has(kSuggestionItem))
        TemplateRegistry::Register(kSuggestionItem, [](Transform* parent) {
            RectTransform* rt = RowBase(parent, kSuggestionItem, 34.0f);
            auto* item = rt->gameObject()->AddComponent<KelvaTwitchUISuggestionItem>();
            // The flash and the outline are created before the texts so that they are drawn behind
            // them. Neither takes pointer hits, which leaves the row's own image as the single
            // target.
            ui::Image* flash = ui::DefaultControls::CreateImage(rt, "Blinker");
            flash->SetColor(Color(1.0f, 0.85f, 0.3f, 0.5f));
            flash->SetRaycastTarget(false);
            flash->rectTransform()->Stretch();
            item->blinker = flash->gameObject()->AddComponent<ui::CanvasGroup>();
            // The flash is hidden by its group's alpha while the image keeps its own colour, so an
            // item can fade it by changing one number.
            item->blinker->SetAlpha(0.0f);
            ui::Image* outline = ui::DefaultControls::CreateImage(rt, "Outline");
            outline->SetColor(Color(0.36f, 0.62f, 0.86f, 0.45f));
            outline->SetRaycastTarget(false);
            outline->rectTransform()->Stretch();
            outline->gameObject()->SetActive(false);
            item->outline = outline->gameObject();
            ui::Text* user = hud::Label(rt, "", "User", 16);
            user->SetAlignment(ui::TextAnchor::MiddleLeft);
            // The insets divide the row between name and time: at RowBase's width of 280 the name
            // ends at 280 - 90 = 190, which is where the time's left inset puts its start.
            user->rectTransform()->Stretch(10.0f, 0.0f, 90.0f, 0.0f);
            item->userText = user->gameObject();
            ui::Text* when = hud::Label(rt, "", "When", 13);
            when->SetAlignment(ui::TextAnchor::MiddleRight);
            when->SetColor(Color(0.75f, 0.78f, 0.84f, 1.0f));
            when->rectTransform()->Stretch(190.0f, 0.0f, 10.0f, 0.0f);
            item->whenText = when->gameObject();
            rt->gameObject()->GetComponent<ui::Button>()->onClick().AddListener(
                WhileAlive(item, &KelvaTwitchUISuggestionItem::PreviewButtonPressed), item);
            return rt->gameObject();
        });
    if (!TemplateRegistry::Has(kSnapshotItem))
        TemplateRegistry::Register(kSnapshotItem, [](Transform* parent) {
            RectTransform* rt = RowBase(parent, kSnapshotItem, 30.0f);
            auto* item = rt->gameObject()->AddComponent<KelvaTwitchUIHistoryItem>();
            ui::Text* label = hud::Label(rt, "", "Label", 15);
            label->SetAlignment(ui::TextAnchor::MiddleLeft);
            label->rectTransform()->Stretch(10.0f, 0.0f, 10.0f, 0.0f);
            rt->gameObject()->GetComponent<ui::Button>()->onClick().AddListener(
                WhileAlive(item, &KelvaTwitchUIHistoryItem::Click), item);
            return rt->gameObject();
        });
    if (!TemplateRegistry::Has(kBannedUserRow))
        TemplateRegistry::Register(kBannedUserRow, [](Transform* parent) {
            RectTransform* rt = RowBase(parent, kBannedUserRow, 32.0f);
            auto* user = rt->gameObject()->AddComponent<KelvaTwitchUIBannedUser>();
            ui::Text* name = hud::Label(rt, "", "Name", 15);
            name->SetAlignment(ui::TextAnchor::MiddleLeft);
            name->rectTransform()->Stretch(10.0f, 0.0f, 100.0f, 0.0f);
            ui::Button* unban = ui::DefaultControls::CreateButton(rt, "Unban", "UnbanButton");
            // The button is pinned to the right edge, so it stays there whatever width the list
            // gives the row. It takes 6 + 84 = 90 units, and the name's right inset of 100 leaves
            // a gap of 10 before it.
            RectTransform::Of(unban->gameObject())->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-6.0f, 0.0f}, {84.0f, 26.0f});
            unban->onClick().AddListener(WhileAlive(user, &KelvaTwitchUIBannedUser::Unban), user);
            return rt->gameObject();
        });
}

// A toggle with its label, one settings row; `changed` runs when the player flips it.
GameObject* ToggleRow(DesktopUIManager& hud, RectTransform* parent, const char* name, const std::string& label, float y,
                      KelvaTwitchUIStreamerPanel* panel, void (KelvaTwitchUIStreamerPanel::*changed)(bool)) {
    RectTransform* row = RectTransform::Create(name, parent);
    hud::TopLeft(row, 10.0f, y, kSideWidth - 20.0f, kRow);
    // The toggle gets an empty label because the row draws its own: the box is 28 wide and the
    // text starts at 38, which leaves 10 between them.
    ui::Toggle* toggle = ui::DefaultControls::CreateToggle(row, "", "Toggle");
    RectTransform::Of(toggle->gameObject())->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {28.0f, 24.0f});
    ui::Text* text = hud::Label(row, label, "Label", 15);
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    text->rectTransform()->Stretch(38.0f, 0.0f, 0.0f, 0.0f);
    toggle->onValueChanged().AddListener(WhileAlive(panel, changed), &hud);
    // The row is returned, not the toggle, so the panel's field shows or hides box and label
    // together; the Toggle itself has to be looked up among the children.
    return row->gameObject();
}

// A slider under its label; dragging rewrites the label, letting go sends the options.
GameObject* SliderRow(DesktopUIManager& hud, RectTransform* parent, const char* name, float y, float min, float max,
                      KelvaTwitchUIStreamerPanel* panel, void (KelvaTwitchUIStreamerPanel::*changed)(float),
                      Handle<GameObject>& label) {
    RectTransform* group = RectTransform::Create(name, parent);
    // Two rows high: the label fills the upper 30 units and the slider runs from 34 to 54 in the
    // lower half.
    hud::TopLeft(group, 10.0f, y, kSideWidth - 20.0f, 2.0f * kRow);
    ui::Text* text = hud::Label(group, "", "Label", 15);
    text->SetAlignment(ui::TextAnchor::MiddleLeft);
    hud::TopLeft(text->rectTransform(), 0.0f, 0.0f, kSideWidth - 20.0f, kRow);
    // The label goes back through the reference parameter, because the return value is already
    // taken by the group. The panel needs both: the group to reach the slider, the label to write
    // the value.
    label = text->gameObject();
    ui::Slider* slider = ui::DefaultControls::CreateSlider(group, "Slider");
    hud::TopLeft(RectTransform::Of(slider->gameObject()), 4.0f, kRow + 4.0f, kSideWidth - 40.0f, 20.0f);
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(true);
    slider->gameObject()->AddComponent<SliderMouseUp>();
    // The listener is added last, so setting the range and whole numbers above cannot call the
    // panel, even where the new minimum moves the slider's value, for example from 0 up to 5.
    slider->onValueChanged().AddListener(WhileAlive(panel, changed), &hud);
    return group->gameObject();
}

// A panel beside the streamer panel, on its left, level with its top: as tall as the streamer panel,
// or `height` tall.
RectTransform* BesidePanel(RectTransform* streamer, const char* name, const std::string& title, float height = 0.0f) {
    // The panel is a child of the streamer panel, so it moves and hides with it. The height of 300
    // is a placeholder that both branches below replace.
    GameObject* go = hud::Panel(streamer, name, title, kSideWidth, 300.0f);
    RectTransform* rt = RectTransform::Of(go);
    if (height > 0.0f) {
        // The anchor is the parent's top left corner and the pivot this panel's top right one, so
        // an offset of -8 leaves a gap of 8 between the two, and the height grows downward.
        rt->Place({0.0f, 1.0f}, {1.0f, 1.0f}, {-8.0f, 0.0f}, {kSideWidth, height});
        return rt;
    }
    // The anchors span the parent's whole left edge, so a height delta of 0 means exactly as tall
    // as the parent, also after the canvas changes size.
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    rt->SetPivot({1.0f, 0.5f});
    rt->SetSizeDelta({kSideWidth, 0.0f});
    rt->SetAnchoredPosition({-8.0f, 0.0f});
    return rt;
}

void BuildPreviewPanel(DesktopUIManager& hud, KelvaTwitchUIStreamerPanel* panel, RectTransform* streamer) {
    constexpr float kImageHeight = (kSideWidth - 20.0f) * 0.5625f;  // the preview picture's 512 x 288
    // The height adds up the rows: 84 above the picture, 300 x 0.5625 = 168.75 for it, a gap of
    // 10, 48 for the first row of buttons and 56 for the second, 366.75 in all. A new row needs
    // its share added here.
    RectTransform* rt = BesidePanel(streamer, "PreviewPanel", "Suggestion", 84.0f + kImageHeight + 10.0f + 48.0f + 56.0f);
    auto* preview = rt->gameObject()->AddComponent<KelvaTwitchUISuggestionPreviewPanel>();
    preview->hud = &hud;
    preview->userName = TextChild(rt, "UserName", "", 52.0f, kSideWidth - 40.0f);
    ui::Image* image = ui::DefaultControls::CreateImage(rt, "PreviewImage");
    hud::TopLeft(image->rectTransform(), 10.0f, 84.0f, kSideWidth - 20.0f, kImageHeight);
    preview->previewImage = image;
    const float y = 84.0f + kImageHeight + 10.0f;
    using P = KelvaTwitchUISuggestionPreviewPanel;
    // The first row runs 10 to 70, 80 to 240 and 250 to 310 in a panel 320 wide. The two arrows
    // are kept in fields so the preview can reach them later; the other buttons are known by their
    // clicks alone.
    preview->buttonPrev = hud::Button(rt, "PrevButton", "<", 10.0f, y, 60.0f);
    OnClick(hud, preview->buttonPrev.get(), preview, &P::ActionPrev);
    OnClick(hud, hud::Button(rt, "LoadButton", "Load", 80.0f, y, 160.0f), preview, &P::Load);
    preview->buttonNext = hud::Button(rt, "NextButton", ">", kSideWidth - 70.0f, y, 60.0f);
    OnClick(hud, preview->buttonNext.get(), preview, &P::ActionNext);
    // Three equal buttons with four gaps of 10: (320 - 40) / 3 = 93.33, so they start at 10,
    // 113.33 and 216.67, and the last one ends at 310.
    const float w = (kSideWidth - 40.0f) / 3.0f;
    OnClick(hud, hud::Button(rt, "DiscardButton", "Discard", 10.0f, y + 48.0f, w), preview, &P::Discard);
    OnClick(hud, hud::Button(rt, "MuteButton", "Mute", 20.0f + w, y + 48.0f, w), preview, &P::Mute);
    OnClick(hud, hud::Button(rt, "CancelButton", "Cancel", 30.0f + 2.0f * w, y + 48.0f, w), preview, &P::Cancel);
    panel->previewPanel = rt->gameObject();
}

void BuildBanList(DesktopUIManager& hud, KelvaTwitchUIStreamerPanel* panel, RectTransform* streamer) {
    RectTransform* rt = BesidePanel(streamer, "BanListPanel", "Banned viewers");
    auto* bans = rt->gameObject()->AddComponent<KelvaTwitchUIBanlist>();
    bans->userPrefab = Prefab{kBannedUserRow};
    // This line ends at 52 + 30 = 82 and the list begins at 88, so the two can be visible together
    // without covering each other.
    bans->downloading = TextChild(rt, "Downloading", "Downloading...", 52.0f, kSideWidth - 40.0f);
    bans->list = ScrollList(rt, "List", 88.0f, 60.0f, nullptr)->gameObject();
    GameObject* close = hud::Button(rt, "CloseButton", "Close", 0.0f, 0.0f, 160.0f);
    // The button was created with a place counted from the top left. It is anchored to the bottom
    // instead, because this panel's height follows the streamer panel and is not known here.
    RectTransform::Of(close)->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {160.0f, 40.0f});
    OnClick(hud, close, bans, &KelvaTwitchUIBanlist::Close);
    panel->banListPanel = rt->gameObject();
}

void BuildStreamerPanel(DesktopUIManager& hud, GameObject* go) {
    using S = KelvaTwitchUIStreamerPanel;
    RectTransform* rt = RectTransform::Of(go);
    // Anchored along the whole right edge, so the panel's height follows the canvas and the
    // offsets below are distances from its edges. Left is -328 and right is -8, hence 320 wide.
    rt->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    rt->SetPivot({1.0f, 0.5f});
    rt->SetOffsetMin({-kSideWidth - 8.0f, kBottomBar});
    rt->SetOffsetMax({-8.0f, -kTopBar});
    auto* panel = go->AddComponent<S>();
    TextChild(rt, "Title", "Audience", 10.0f, 160.0f, 18);
    RectTransform::Of(TextChild(rt, "ViewersCaption", "Viewers:", 12.0f, 80.0f, 14))
        ->SetAnchoredPosition({kSideWidth - 110.0f, -12.0f});
    GameObject* count = TextChild(rt, "ViewerCountLabel", "0", 12.0f, 60.0f, 14);
    RectTransform::Of(count)->SetAnchoredPosition({kSideWidth - 50.0f, -12.0f});
    panel->viewerCountLabel = count;

    // Three tabs with margins of 10 and gaps of 5: (320 - 30) / 3 = 96.67, so they start at 10,
    // 111.67 and 213.33, and the last one ends at 310.
    const float tabW = (kSideWidth - 30.0f) / 3.0f;
    panel->suggestionButton = Small(hud::Button(rt, "SuggestionsTab", "Suggestions", 10.0f, 44.0f, tabW, false, 34.0f), 13);
    panel->settingsButton = Small(hud::Button(rt, "SettingsTab", "Settings", 15.0f + tabW, 44.0f, tabW, false, 34.0f), 13);
    panel->historyButton = Small(hud::Button(rt, "HistoryTab", "History", 20.0f + 2.0f * tabW, 44.0f, tabW, false, 34.0f), 13);
    // The fields must be filled first: the clicks are attached to the objects these handles now
    // refer to.
    OnClick(hud, panel->suggestionButton.get(), panel, &S::SelectSuggestions);
    OnClick(hud, panel->settingsButton.get(), panel, &S::SelectSettings);
    OnClick(hud, panel->historyButton.get(), panel, &S::SelectHistory);

    // The tabs end at 44 + 34 = 78, so 86 leaves a gap of 8. The three containers below use the
    // same inset and fill the same area, so they lie over each other unless one is shown at a
    // time.
    const float tabsBottom = 86.0f;
    // Suggestions.
    RectTransform* audience = RectTransform::Create("AudienceContainer", rt);
    audience->Stretch(0.0f, 0.0f, 0.0f, tabsBottom);
    panel->audienceContainer = audience->gameObject();
    panel->noSuggestions = TextChild(audience, "NoSuggestions", "No suggestions yet", 8.0f, kSideWidth - 40.0f, 15);
    GameObject* view = nullptr;
    // Two handles to one list: suggestionsList is the content that rows are added to, and
    // suggestionsContainer is the scroll view around it. Emptying the list works on the first,
    // hiding it on the second.
    panel->suggestionsList = ScrollList(audience, "SuggestionsContainer", 40.0f, 10.0f, &view)->gameObject();
    panel->suggestionsContainer = view;
    panel->suggestionPrefab = Prefab{kSuggestionItem};

    // Settings.
    RectTransform* settings = RectTransform::Create("SettingsContainer", rt);
    settings->Stretch(0.0f, 0.0f, 0.0f, tabsBottom);
    panel->settingsContainer = settings->gameObject();
    // A running y places each row under the one before, so a row can be added or taken out without
    // renumbering the rest. It goes from 4 through 64 at the download button and 156 at the first
    // slider to 342 at the last two buttons.
    float y = 4.0f;
    panel->acceptSuggestionsToggle =
        ToggleRow(hud, settings, "AcceptSuggestions", "Accept suggestions", y, panel, &S::AcceptingSuggstionsToggleChanged);
    y += kRow;
    panel->autoDownloadSugestionsToggle = ToggleRow(hud, settings, "AutoDownload", "Download suggestions automatically", y,
                                                    panel, &S::AutodownloadSuggestionsToggleChanged);
    y += kRow;
    // The x of 48 is a row's 10 plus its label's 38, which lines the button up under the toggle
    // labels. It is 28 high, and the step of 32 after it leaves 4 free.
    panel->downloadSuggestionsButton = Small(hud::Button(settings, "DownloadButton", "Download suggestions", 48.0f, y, 220.0f, false, 28.0f), 14);
    OnClick(hud, panel->downloadSuggestionsButton.get(), panel, &S::DowloadSuggestionsButtonClicked);
    y += kRow + 2.0f;
    panel->subscriberOnlyToggle =
        ToggleRow(hud, settings, "SubscribersOnly", "Subscribers only", y, panel, &S::SubscriberOnlyToggleChanged);
    y += kRow;
    panel->chatbotToggle = ToggleRow(hud, settings, "Chatbot", "Chatbot reminders", y, panel, &S::ChatbotToggleChanged);
    y += kRow;
    panel->chatbotFrequencySliderGroup =
        SliderRow(hud, settings, "ChatbotFrequency", y, 1.0f, 30.0f, panel, &S::ChatbotFrequencyChanged, panel->chatbotFrequencyLabel);
    // Both fields refer to the same row: one is for showing and hiding it, the other for finding
    // its slider.
    panel->chatbotFrequencySlider = panel->chatbotFrequencySliderGroup;
    y += 2.0f * kRow;
    panel->viewerCooldownSlider =
        SliderRow(hud, settings, "ViewerCooldown", y, 5.0f, 300.0f, panel, &S::ViewerCooldownChanged, panel->viewerCooldownLabel);
    y += 2.0f * kRow;
    // The queue size has no behaviour of its own: the list always keeps the latest 50.
    panel->suggestionsQueueSizeSlider = SliderRow(hud, settings, "QueueSize", y, 10.0f, 50.0f, panel,
                                                  &S::SuggestionsQueueSizeChanged, panel->suggestionQueueSizeLabel);
    hud::SetLabel(panel->suggestionQueueSizeLabel, "Queue size");
    // The listener is already attached, so the value is set without notifying; otherwise building
    // the panel would count as the player moving the slider.
    if (auto* queue = panel->suggestionsQueueSizeSlider->GetComponentInChildren<ui::Slider>(true))
        queue->SetValueWithoutNotify(static_cast<float>(KelvaTwitchUIStreamerPanel::queueSize));
    y += 2.0f * kRow + 6.0f;
    // Two equal buttons: (320 - 30) / 2 = 145, so they start at 10 and 165 with a gap of 10
    // between them and end at 310.
    const float halfW = (kSideWidth - 30.0f) / 2.0f;
    OnClick(hud, Small(hud::Button(settings, "CopyLinkButton", "Copy viewer link", 10.0f, y, halfW, false, 32.0f), 14), panel,
            &S::CopyLinkToClipboard);
    OnClick(hud, Small(hud::Button(settings, "BanListButton", "Ban list", 20.0f + halfW, y, halfW, false, 32.0f), 14), panel,
            &S::ShowBanlist);

    // History.
    RectTransform* history = RectTransform::Create("HistoryContainer", rt);
    history->Stretch(0.0f, 0.0f, 0.0f, tabsBottom);
    panel->historyContainer = history->gameObject();
    OnClick(hud, hud::Button(history, "SnapshotButton", "Take snapshot", 10.0f, 4.0f, kSideWidth - 20.0f, false, 32.0f),
            panel, &S::Snapshot);
    // The button ends at 4 + 32 = 36, this line runs from 44 to 74, and the list starts at 78.
    panel->noHistoryItems = TextChild(history, "NoHistoryItems", "No snapshots yet", 44.0f, kSideWidth - 40.0f, 15);
    panel->historyList = ScrollList(history, "HistoryContainer", 78.0f, 10.0f, nullptr)->gameObject();
    panel->historyItemPrefab = Prefab{kSnapshotItem};

    // Both side panels are children of this one and write themselves into its fields, so the
    // component must already exist.
    BuildPreviewPanel(hud, panel, rt);
    BuildBanList(hud, panel, rt);

    // The settings are read once while the panel is built; a later change to either file shows
    // only after the panels are built again.
    ServiceConfig config;
    config.Load(AppPaths::ResourceFolder() / "config.json", AppPaths::DataFolder() / "config.json");
    panel->audienceSiteUrl = config.Get(kAudienceSiteSetting);
}

void BuildDebugPanel(DesktopUIManager& hud, GameObject* go) {
    RectTransform* rt = RectTransform::Of(go);
    // The panel is 270 wide to hold two columns, 10 to 130 and 140 to 260. The log at the bottom
    // ends at 142 + 96 = 238, which leaves 8 of the 246.
    hud::TopLeft(rt, 8.0f, kTopBar + 52.0f, 270.0f, 246.0f);
    auto* debug = go->AddComponent<TwitchDebugPanel>();
    debug->hud = &hud;
    TextChild(rt, "Title", "Audience debug", 8.0f, 200.0f, 15);
    const float w = 120.0f;
    OnClick(hud, Small(hud::Button(rt, "PushStreamerButton", "Push streamer", 10.0f, 38.0f, w, false, 30.0f)), debug,
            &TwitchDebugPanel::PushStreamer);
    OnClick(hud, Small(hud::Button(rt, "PushViewerButton", "Push viewer", 140.0f, 38.0f, w, false, 30.0f)), debug,
            &TwitchDebugPanel::PushViewer);
    OnClick(hud, Small(hud::Button(rt, "ConnectButton", "Be a viewer", 10.0f, 72.0f, w, false, 30.0f)), debug,
            &TwitchDebugPanel::Connect);
    // This button calls the manager directly, while the other buttons here go through the debug
    // component.
    hud::OnClick(Small(hud::Button(rt, "CloseViewerButton", "Close viewer", 140.0f, 72.0f, w, false, 30.0f)), hud,
                 &DesktopUIManager::KelvaTwitchDebugViewerClose);
    OnClick(hud, Small(hud::Button(rt, "ClearLogButton", "Clear log", 10.0f, 106.0f, 250.0f, false, 30.0f)), debug,
            &TwitchDebugPanel::ClearLog);
    ui::Text* log = hud::Label(rt, "", "Log", 13);
    log->SetAlignment(ui::TextAnchor::UpperLeft);
    log->SetHorizontalOverflow(ui::Text::HorizontalWrap::Wrap);
    hud::TopLeft(log->rectTransform(), 10.0f, 142.0f, 250.0f, 96.0f);
    debug->logText = log->gameObject();
}

void BuildViewerPanel(DesktopUIManager& hud, GameObject* go) {
    RectTransform* rt = RectTransform::Of(go);
    constexpr float w = 380.0f;
    hud::TopRight(rt, 8.0f, kTopBar + 8.0f, w, 150.0f);
    go->AddComponent<ui::CanvasGroup>();
    auto* panel = go->AddComponent<KelvaTwitchUIViewerPanel>();
    Handle<DesktopUIManager> h = &hud;
    // The callback keeps a handle to the manager and asks it for the world at each call, so it
    // never holds on to a world that has since been cleared. With either of them gone it answers
    // false, which tells the panel that no suggestion was requested.
    panel->requestSuggestion = [h] {
        HudWorld* world = h ? h->world() : nullptr;
        return world && world->KelvaTwitchNeedsPushViewer();
    };
    // A width of 200 in a panel of 380 leaves 90 on either side, so the button is centred.
    panel->submitButton = hud::Button(rt, "SubmitButton", "Submit suggestion", 90.0f, 20.0f, 200.0f);
    OnClick(hud, panel->submitButton.get(), panel, &KelvaTwitchUIViewerPanel::SubmitPressed);
    // The message groups at y = 16 lie over the submit button and over one another and start
    // hidden, so showing one means hiding what was there. The error line sits apart at 104, where
    // it can appear together with any of them.
    panel->submittingPanel = TextGroup(rt, "SubmittingPanel", "", 16.0f, w);
    panel->submittedPanel = TextGroup(rt, "SubmittedPanel", "", 16.0f, w);
    panel->obsoleteText = TextGroup(rt, "ObsoleteText", "The streamer's level has changed, please refresh", 16.0f, w);
    GameObject* cooldown = TextGroup(rt, "CooldownPanel", "Too soon", 16.0f, w);
    // A second text in the same group, so it appears and disappears with the heading above it. Its
    // rectangle is set again to be 44 high, since TextChild alone would leave room for one line.
    ui::Text* seconds = TextChild(RectTransform::Of(cooldown), "Seconds", "", 26.0f, w - 40.0f)->GetComponent<ui::Text>();
    seconds->SetHorizontalOverflow(ui::Text::HorizontalWrap::Wrap);
    hud::TopLeft(seconds->rectTransform(), 20.0f, 26.0f, w - 40.0f, 44.0f);
    panel->cooldownPanel = cooldown;
    panel->suggestionsClosed = TextGroup(rt, "SuggestionsClosed", "Suggestions are closed", 16.0f, w);
    panel->errorText = TextGroup(rt, "ErrorText", "", 104.0f, w);
    GameObject* subscriber = TextGroup(rt, "SubscriberOnlyPanel", "Only subscribers may suggest. Subscribe?", 16.0f, w);
    // The two buttons belong to the group, so they are hidden until the question is shown. Their y
    // counts from the group's top: 16 + 40 = 56 below the panel's top.
    auto* srt = RectTransform::Of(subscriber);
    OnClick(hud, hud::Button(srt, "YesButton", "Yes", 80.0f, 40.0f, 100.0f), panel, &KelvaTwitchUIViewerPanel::SubscribeYes);
    OnClick(hud, hud::Button(srt, "NoButton", "No", 200.0f, 40.0f, 100.0f), panel, &KelvaTwitchUIViewerPanel::SubscribeNo);
    panel->subscriberOnlyPanel = subscriber;
    // The panel turns transparent while the viewer may submit and once banned; the button and the
    // error line stay readable over it.
    for (GameObject* own : {panel->submitButton.get(), panel->errorText.get()})
        own->AddComponent<ui::CanvasGroup>()->SetIgnoreParentGroups(true);
    // Called last, because it may touch any of the fields set above; it gives the panel its first
    // state.
    panel->UpdateUI();
}

void BuildOverlay(DesktopUIManager& hud, GameObject* go) {
    // A dim cover over the whole level, its words in the middle.
    RectTransform* cover = RectTransform::Of(go);
    // Everything below the top bar is covered, so the bar's buttons stay within reach.
    cover->Stretch(0.0f, 0.0f, 0.0f, kTopBar);
    if (auto* image = go->GetComponent<ui::Image>()) image->SetColor(Color(0.05f, 0.07f, 0.1f, 0.55f));
    RectTransform* rt = RectTransform::Create("Box", cover);
    // The box is as wide as the text groups in it, 520, and a button 200 wide is centred at x =
    // 160.
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 300.0f});
    auto* overlay = go->AddComponent<KelvaTwitchViewerOverlay>();
    overlay->connectingLabel = TextGroup(rt, "ConnectingLabel", "", 60.0f, 520.0f, true);
    overlay->errorLabel = TextGroup(rt, "ErrorLabel", "", 150.0f, 520.0f, true);
    // Connect and Download take the same place, so just one of them should be visible at a time.
    overlay->connectButton = hud::Button(rt, "ConnectButton", "Connect", 160.0f, 100.0f, 200.0f);
    overlay->downloadButton = hud::Button(rt, "DownloadButton", "Download", 160.0f, 100.0f, 200.0f);
    hud::OnClick(overlay->connectButton, hud, &DesktopUIManager::KelvaTwitchViewerConnect);
    hud::OnClick(overlay->downloadButton, hud, &DesktopUIManager::KelvaTwitchStartEditing);
    // Comes after the labels and both buttons are in their fields, so the overlay's first state
    // can be applied to all of them.
    overlay->SetCanConnect();
    // The label shows while the viewer panel is still hidden, so it sits on the overlay.
    if (GameObject* label = hud.kelvaTwitchWaitingForFirstPushLabel.get()) {
        // The false drops the label's old position in the world, and the next line gives it a new
        // one within the box. The manager's handle still refers to the same object, so code that
        // shows the label works as before.
        label->transform()->SetParent(rt->transform(), false);
        hud::TopLeft(RectTransform::Of(label), 0.0f, 240.0f, 520.0f, 30.0f);
        TextChild(RectTransform::Of(label), "Text", "Waiting for the streamer's bridge...", 0.0f)->GetComponent<ui::Text>()
            ->SetAlignment(ui::TextAnchor::UpperCenter);
    }
}

void BuildViewerToolBar(DesktopUIManager& hud, GameObject* bar) {
    RectTransform* rt = RectTransform::Of(bar);
    hud::TopLeft(rt, 8.0f, kTopBar + 8.0f, 196.0f, 56.0f);
    // Only its button shows: the bar itself is a place, not a box.
    if (auto* image = bar->GetComponent<ui::Image>()) image->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The tool bar's refresh control is a real button.
    if (GameObject* old = hud.kelvaTwitchRefreshButton.get()) Destroy(old);
    // The new button goes into the field the old control had, so code that shows or hides the
    // refresh button through the manager now acts on this one. With 18 on the left and a width of
    // 160 it is centred in the 196.
    hud.kelvaTwitchRefreshButton = hud::Button(rt, "RefreshButton", "Refresh", 18.0f, 8.0f, 160.0f);
    hud::OnClick(hud.kelvaTwitchRefreshButton, hud, &DesktopUIManager::KelvaTwitchRefreshPayload);
}

}  // namespace

// The templates come first because the lists name them. Each panel is optional: one the HUD does
// not have is skipped. Call this once per HUD, since the builders add components and children each
// time they run.
void BuildAudiencePanels(DesktopUIManager& hud) {
    RegisterAudienceTemplates();
    if (GameObject* go = hud.kelvaTwitchPassiveOverlay.get()) BuildOverlay(hud, go);
    if (GameObject* go = hud.kelvaTwitchViewerPanel.get()) BuildViewerPanel(hud, go);
    if (GameObject* go = hud.kelvaTwitchStreamerPanel.get()) BuildStreamerPanel(hud, go);
    if (GameObject* go = hud.kelvaTwitchDebugPanel.get()) BuildDebugPanel(hud, go);
    if (GameObject* go = hud.kelvaTwitchViewerToolBar.get()) BuildViewerToolBar(hud, go);
}

}  // namespace vz::game
