/*
 * Fills the HUD's panels with their contents: the result and failure screens, confirmations, info
 * boxes, level description, hints, and the save and load dialogs. Build runs one step per group; a
 * step lays out its panels, adds the components that drive them and stores new objects in the
 * handles of those components or of the HUD. Shared helpers create the labels and buttons, and a
 * button's click reaches the HUD through a handle tested when it fires. The steps use most of the
 * HUD's handles directly, so the panels have to exist before Build is called.
 */
#include "ui/hud/ResultPanelsBuilder.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progress/HistogramContainer.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/ConfirmQuitPanel.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/InfoPanelUI.h"
#include "ui/hud/LevelCompleteStarsPanel.h"
#include "ui/hud/LevelDescriptionPanel.h"
#include "ui/hud/MoveDeleteReminderPanel.h"
#include "ui/hud/NotificationBox.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "ui/hud/SwipeGesturesHintsPanel.h"
#include "ui/hud/UserProgressLoadSavePanel.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game {
namespace {

using ui::RectTransform;
using Hud = DesktopUIManager;
using hud::TextOn;

const Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
const Color kCaption{0.72f, 0.76f, 0.82f, 1.0f};

// A key without a translation is shown as it stands, which lets whole English sentences serve as
// keys, as in "More levels coming soon!".
std::string Term(const char* term) {
    std::string text = ScriptLocalization::Get(term);
    return text.empty() ? std::string(term) : text;
}

RectTransform* Rect(const Handle<GameObject>& h) { return h ? RectTransform::Of(h.get()) : nullptr; }

GameObject* Child(const Handle<GameObject>& h, std::string_view path) {
    Transform* t = h ? h->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Places rt by its centre at (x, y) from the parent's centre.
void AtCentre(RectTransform* rt, float x, float y, float w, float h) {
    rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h});
}

ui::Text* Label(RectTransform* parent, const std::string& text, const char* name, int size,
                ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
    ui::Text* t = ui::DefaultControls::CreateText(parent, text, name);
    t->SetFontSize(size);
    t->SetColor(Color::white());
    // A label takes no raycasts, so one lying over a button or a tappable panel does not swallow
    // the tap.
    t->SetRaycastTarget(false);
    t->SetAlignment(align);
    return t;
}

// A button centred at (x, y) that runs `fn` on the HUD when clicked.
GameObject* Button(Hud& hud, RectTransform* parent, const char* name, const char* term, float x, float y, float w,
                   std::function<void(Hud&)> fn) {
    OutlineButton* b = OutlineButton::Create(parent, name, Term(term), false);
    b->localizedTextKey = term;
    AtCentre(RectTransform::Of(b->gameObject()), x, y, w, 40.0f);
    // The listener holds a handle and its own copy of fn: both outlive this call, and a click
    // after the HUD is gone does nothing.
    Handle<Hud> h = &hud;
    b->GetComponent<ui::Button>()->onClick().AddListener(
        [h, fn] {
            if (h) fn(*h.get());
        },
        &hud);
    return b->gameObject();
}

// Puts a button in place of a HUD placeholder object and points the field at it.
void ReplaceWithButton(Hud& hud, Handle<GameObject>& field, const char* term, float x, float y, float w,
                       std::function<void(Hud&)> fn) {
    // The parent is fetched first because the old object is needed to find it. Without a
    // placeholder or a parent nothing changes and the field keeps its value.
    GameObject* old = field.get();
    Transform* above = old ? old->transform()->parent() : nullptr;
    RectTransform* parent = above ? RectTransform::Of(above->gameObject()) : nullptr;
    if (!parent) return;
    // A copy, because the text is still needed after the object that owns it is destroyed.
    const std::string name = old->name();
    DestroyImmediate(old);
    // The field is overwritten, so HUD code that reaches this button through it gets the new one,
    // which also carries the old name.
    field = Button(hud, parent, name.c_str(), term, x, y, w, std::move(fn));
}

// Also moves the panel: its centre goes to x 0 and the given y from the parent's centre. An empty
// handle is ignored.
void Resize(const Handle<GameObject>& panel, float w, float h, float y = 0.0f) {
    if (RectTransform* rt = Rect(panel)) AtCentre(rt, 0.0f, y, w, h);
    // The title the HUD builder gave the panel stays at its top.
    if (GameObject* go = panel.get())
        for (int i = 0; i < go->transform()->childCount(); ++i) {
            GameObject* child = go->transform()->GetChild(i)->gameObject();
            if (child->name() == "Title") RectTransform::Of(child)->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -16.0f}, {w, 30.0f});
        }
}

// A five-pointed star, filled or as a ring of its outline.
ui::UiSpritePtr StarSprite(const char* name, bool filled) {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
    const float pi = 3.14159265f;
    // Tests a pixel in polar form around the middle of the 64 pixel square. The allowed radius
    // changes linearly with the angle within a sector of 72 degrees: outer at the sector's two
    // edges, inner in its middle. At scale 1 that is 30 at a tip and 12.5 in a notch.
    auto inside = [&](float px, float py, float scale) {
        // Star as the union of five triangles around the centre.
        const float cx = 31.5f, cy = 31.5f;
        const float outer = 30.0f * scale, inner = 12.5f * scale;
        float a = std::atan2(py - cy, px - cx) + pi / 2.0f;
        const float r = std::hypot(px - cx, py - cy);
        const float sector = 2.0f * pi / 5.0f;
        // The angle can be as low as -pi / 2 here, and fmod keeps the sign of its input. Adding 10
        // pi, exactly 25 sectors, makes it positive without shifting it within its sector.
        a = std::fmod(a + 10.0f * pi, sector);
        // t is 1 at a sector edge and 0 halfway. With a at 18 degrees it is |18 - 36| / 36 = 0.5,
        // so the limit at scale 1 is 12.5 + 17.5 * 0.5 = 21.25.
        const float t = std::abs(a - sector / 2.0f) / (sector / 2.0f);
        const float limit = inner + (outer - inner) * t;
        return r <= limit;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Rows are flipped: the tip at -90 degrees has a small py and so lands on the rows
            // with high y.
            const float px = static_cast<float>(x), py = static_cast<float>(kSize - 1 - y);
            // The ring is the full star minus the same star at 0.82. Along the radius it is 30 -
            // 24.6 = 5.4 pixels thick at a tip and 12.5 - 10.25 = 2.25 in a notch.
            const bool on = filled ? inside(px, py, 1.0f) : (inside(px, py, 1.0f) && !inside(px, py, 0.82f));
            // Pixels outside are white with zero alpha rather than black, so filtering at the edge
            // blends no dark fringe into the tint.
            tex->SetPixel(x, y, on ? Color::white() : Color(1.0f, 1.0f, 1.0f, 0.0f));
        }
    tex->Apply();
    return ui::UiSprite::Whole(name, tex, {kSize, kSize});
}

void BuildStars(Hud& hud) {
    RectTransform* rt = Rect(hud.levelCompleteStarsPanel);
    rt->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {440.0f, 130.0f});
    auto* panel = hud.levelCompleteStarsPanel->AddComponent<LevelCompleteStarsPanel>();
    // The two sprites are drawn once and shared by the three stars; the gold comes from each
    // image's colour, as the pixels are white.
    const ui::UiSpritePtr ring = StarSprite("StarRing", false);
    const ui::UiSpritePtr fill = StarSprite("StarFill", true);
    Handle<GameObject>* fills[] = {&panel->star_fill_1, &panel->star_fill_2, &panel->star_fill_3};
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 90.0f;
        const float size = i == 1 ? 80.0f : 64.0f;
        ui::Image* outline = ui::DefaultControls::CreateImage(rt, "Star");
        outline->SetSprite(ring);
        outline->SetColor(kGold);
        outline->SetRaycastTarget(false);
        AtCentre(outline->rectTransform(), x, 22.0f, size, size);
        ui::Image* filled = ui::DefaultControls::CreateImage(outline->rectTransform(), "StarFill");
        filled->SetSprite(fill);
        filled->SetColor(kGold);
        filled->SetRaycastTarget(false);
        filled->rectTransform()->Stretch();
        // Only the fill starts transparent, so the empty outline shows until this alpha is raised.
        filled->gameObject()->AddComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
        *fills[i] = filled->gameObject();
    }
    panel->textObject = Label(rt, "", "ResultText", 24)->gameObject();
    AtCentre(RectTransform::Of(panel->textObject.get()), 0.0f, -44.0f, 430.0f, 32.0f);
}

void BuildComplete(Hud& hud) {
    Resize(hud.levelCompletePanel, 640.0f, 330.0f, -90.0f);
    RectTransform* rt = Rect(hud.levelCompletePanel);
    struct Stat {
        Handle<GameObject>* field;
        const char* caption;
        float y;
    };
    // Each row puts its caption 14 above y and its value 10 below: for the budget row, at 84 and
    // 60. The captions are new, while the value objects are the HUD's own.
    const Stat stats[] = {{&hud.statsBudgetSpent, "Budget", 70.0f},
                          {&hud.statsMaxStress, "Max Joint Stress", 10.0f},
                          {&hud.statsFootprint, "Material Footprint", -50.0f}};
    for (const Stat& s : stats) {
        ui::Text* caption = Label(rt, Term(s.caption), "Caption", 15, ui::TextAnchor::MiddleLeft);
        caption->SetColor(kCaption);
        AtCentre(caption->rectTransform(), -200.0f, s.y + 14.0f, 200.0f, 22.0f);
        TextOn(*s.field, 24, ui::TextAnchor::MiddleLeft);
        AtCentre(Rect(*s.field), -200.0f, s.y - 10.0f, 200.0f, 30.0f);
    }
    // The budget histogram beside the statistics.
    RectTransform* histograms = Rect(hud.histogramsContainer);
    // The container is moved under the result panel before it is placed, since AtCentre measures
    // from the parent. At x 110 and 380 wide it covers -80 to 300, clear of the statistics, which
    // end at -100.
    histograms->transform()->SetParent(rt->transform(), false);
    AtCentre(histograms, 110.0f, 10.0f, 380.0f, 200.0f);
    if (auto* image = hud.histogramsContainer->GetComponent<ui::Image>()) image->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    RectTransform* budget = Rect(hud.histogramBudget);
    budget->Stretch();
    HistogramContainer::Create(budget);

    Button(hud, rt, "ReplayButton", "Replay", -120.0f, -130.0f, 200.0f, [](Hud& h) { h.ReplayLevelPressed(); });
    ReplaceWithButton(hud, hud.nextLevelButton, "Next Level", 120.0f, -130.0f, 200.0f,
                      [](Hud& h) { h.NextLevelPressed(); });

    Resize(hud.moreLevelsComing, 460.0f, 170.0f);
    RectTransform* more = Rect(hud.moreLevelsComing);
    AtCentre(Label(more, Term("More levels coming soon!"), "Text", 20)->rectTransform(), 0.0f, 25.0f, 420.0f, 60.0f);
    Button(hud, more, "Close", "Close", 0.0f, -50.0f, 160.0f, [](Hud& h) { h.ToggleMoreLevelsComingSoon(false); });
}

void BuildFailed(Hud& hud) {
    Resize(hud.levelFailedPanel, 460.0f, 180.0f);
    ReplaceWithButton(hud, hud.levelFailedRetryButton, "Try Again", 0.0f, -40.0f, 220.0f,
                      [](Hud& h) { h.RetryLevelPressed(); });
}

// A question with two or three answers under it.
void BuildQuestion(Hud& hud, const Handle<GameObject>& panel, const std::string& question,
                   std::initializer_list<std::pair<const char*, std::function<void(Hud&)>>> answers) {
    const float w = 500.0f;
    Resize(panel, w, 190.0f);
    RectTransform* rt = Rect(panel);
    ui::Text* text = Label(rt, question, "Question", 19);
    AtCentre(text->rectTransform(), 0.0f, 10.0f, w - 40.0f, 70.0f);
    const float n = static_cast<float>(answers.size());
    // Buttons are 150 wide and 160 apart, centred as a group: one answer sits at 0, two at -80 and
    // 80, three at -160, 0 and 160. Three reach 235 from the centre of a panel that extends 250 to
    // each side; a fourth would not fit.
    float x = -(n - 1.0f) * 80.0f;
    for (const auto& [term, fn] : answers) {
        // The key names the object as well as the caption, so an answer can be found by its key
        // whatever the language.
        Button(hud, rt, term, term, x, -55.0f, 150.0f, fn);
        x += 160.0f;
    }
}

void BuildQuestions(Hud& hud) {
    BuildQuestion(hud, hud.quitConfirmPanel, Term("ConfirmQuit"),
                  {{"No", [](Hud& h) { h.QuitCancel(); }}, {"Yes", [](Hud& h) { h.QuitConfirm(); }}});
    // Escape and Return answer through the buttons, as a click would.
    auto* quit = hud.quitConfirmPanel->AddComponent<ConfirmQuitPanel>();
    // The names looked up are the answer keys above; a change to one of those keys has to be made
    // here too, or the handle stays empty.
    quit->noButton = Child(hud.quitConfirmPanel, "No");
    quit->yesButton = Child(hud.quitConfirmPanel, "Yes");
    BuildQuestion(hud, hud.ratePanel, Term("Enjoying the game? Please rate it!"),
                  {{"Yes", [](Hud& h) { h.RateYes(); }},
                   {"Later", [](Hud& h) { h.RateLater(); }},
                   {"No", [](Hud& h) { h.RateNo(); }}});
    BuildQuestion(hud, hud.confirmClearPanel, Term("Are you sure you want to remove all pieces?"),
                  {{"Cancel", [](Hud& h) { h.HideClearConfirmPanel(); }}, {"Clear", [](Hud& h) { h.Reset(); }}});
    BuildQuestion(hud, hud.exitMainMenuConfirmPanel, Term("Exit") + "?",
                  {{"Cancel", [](Hud& h) { h.ShowExitToMainMenuPanel(false); }}, {"Exit", [](Hud& h) { h.Exit(); }}});
    BuildQuestion(hud, hud.moveDeleteReminderPanel,
                  Term("Move joints and delete pieces any time: the game waits while this shows."),
                  {{"Close", [](Hud& h) {
                        // The component is looked up at the click, so it does not matter that it
                        // is added only after the button is made.
                        if (auto* p = h.moveDeleteReminderPanel->GetComponent<MoveDeleteReminderPanel>()) p->Close();
                    }}});
    hud.moveDeleteReminderPanel->AddComponent<MoveDeleteReminderPanel>();

    // The exit cover: full screen, faded in before the scene changes.
    RectTransform* cover = Rect(hud.levelLoadingPanel);
    cover->Stretch();
    if (auto* image = hud.levelLoadingPanel->GetComponent<ui::Image>()) image->SetColor(Color(0.05f, 0.06f, 0.08f, 1.0f));
    // Alpha 0 keeps the cover invisible until something raises it. The image's own colour stays at
    // full alpha, so the group alone controls the fade.
    hud.levelLoadingPanel->AddComponent<ui::CanvasGroup>()->SetAlpha(0.0f);

    Resize(hud.debugPanel, 420.0f, 220.0f);
    RectTransform* debug = Rect(hud.debugPanel);
    TextOn(hud.debugLevelName, 20);
    AtCentre(Rect(hud.debugLevelName), 0.0f, 60.0f, 380.0f, 30.0f);
    Button(hud, debug, "LoadSolution", "Load Solution", 0.0f, 10.0f, 220.0f, [](Hud& h) { h.LoadSolution(); });
    Button(hud, debug, "SaveSolution", "Save Solution", 0.0f, -40.0f, 220.0f, [](Hud& h) { h.SaveSolution(); });
    Button(hud, debug, "Close", "Close", 0.0f, -88.0f, 220.0f, [](Hud& h) { h.HideDebugPanel(); });
}

void BuildInfoBoxes(Hud& hud) {
    auto* right = hud.infoPanel->AddComponent<InfoPanelUI>();
    right->textLabel = hud.infoPanelText;
    if (auto* t = hud.infoPanelText->GetComponent<ui::Text>()) t->SetAlignment(ui::TextAnchor::MiddleCenter);
    auto* left = hud.infoPanelLeft->AddComponent<InfoPanelUI>();
    ui::Text* leftText = Label(Rect(hud.infoPanelLeft), "", "InfoPanelText", 16, ui::TextAnchor::MiddleLeft);
    leftText->rectTransform()->Stretch(12.0f, 8.0f, 12.0f, 8.0f);
    left->textLabel = leftText->gameObject();
    hud.infoPanel->AddComponent<ui::CanvasGroup>();
    // The swallow: a tap anywhere continues the tutorial text.
    RectTransform* swallow = Rect(hud.infoPanelSwallow);
    swallow->Stretch();
    auto* tap = hud.infoPanelSwallow->AddComponent<ui::Button>();
    Handle<Hud> h = &hud;
    tap->onClick().AddListener(
        [h] {
            if (h) h->InfoBoxSwallowClicked();
        },
        &hud);

    RectTransform* box = Rect(hud.notificationBox);
    hud.notificationBox->AddComponent<ui::CanvasGroup>();
    auto* notice = hud.notificationBox->AddComponent<NotificationBox>();
    ui::Text* text = Label(box, "", "Text", 17);
    AtCentre(text->rectTransform(), 0.0f, 30.0f, 420.0f, 110.0f);
    notice->textObject = text->gameObject();
    // The toggle and the Close button share this parent, so both can be shown or hidden through
    // one handle. Stretched over the box, it keeps its children's positions relative to the box's
    // centre.
    RectTransform* options = RectTransform::Create("Options", box);
    options->Stretch();
    notice->options = options->gameObject();
    ui::Toggle* toggle = ui::DefaultControls::CreateToggle(options, Term("DontShowAgain"), "DontShowAgain");
    AtCentre(RectTransform::Of(toggle->gameObject()), -90.0f, -60.0f, 220.0f, 24.0f);
    notice->dontShowAgainToggle = toggle->gameObject();
    Button(hud, options, "Close", "Close", 130.0f, -60.0f, 140.0f, [](Hud& hh) {
        if (auto* n = hh.notificationBox->GetComponent<NotificationBox>()) n->Dismiss();
    });
}

void BuildDescription(Hud& hud) {
    // The panel object is the full-screen backdrop; the frame inside it moves between layouts.
    RectTransform* panelRect = Rect(hud.levelDescriptionPanel);
    panelRect->Stretch();
    auto* backdrop = hud.levelDescriptionPanel->GetComponent<ui::Image>();
    backdrop->SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* panel = hud.levelDescriptionPanel->AddComponent<LevelDescriptionPanel>();
    // The background is the very object the component sits on, so deactivating it deactivates the
    // component as well.
    panel->background = hud.levelDescriptionPanel;
    ui::Image* frame = ui::DefaultControls::CreatePanel(panelRect, "Container");
    frame->SetColor(Color(0.15f, 0.15f, 0.15f, 1.0f));
    AtCentre(frame->rectTransform(), 0.0f, 0.0f, 620.0f, 400.0f);
    panel->container = frame->gameObject();
    RectTransform* info = RectTransform::Create("InfoContainer", frame->rectTransform());
    // The block takes the top 200 of the 400 high frame. The graph below covers 14 to 184 from the
    // bottom, which leaves 16 between them.
    info->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {620.0f, 200.0f});
    panel->infoContainer = info->gameObject();
    struct Line {
        Handle<GameObject>* field;
        int size;
        float y;
    };
    const Line lines[] = {{&hud.descriptionTitle, 26, 26.0f},
                          {&hud.descriptionBudget, 18, 70.0f},
                          {&hud.descriptionMaterials, 18, 102.0f},
                          {&hud.descriptionAuthor, 15, 134.0f}};
    for (const Line& line : lines) {
        RectTransform* rt = Rect(*line.field);
        // The texts are the HUD's own; once under the block they move with it when the frame
        // changes layout.
        rt->transform()->SetParent(info->transform(), false);
        rt->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -line.y}, {580.0f, 30.0f});
        ui::Text* t = TextOn(*line.field, line.size);
        t->SetSupportRichText(true);
    }
    // The vehicles line is not among the four moved into the block, and is switched off so that it
    // does not show at its old place.
    hud.descriptionVehicles->SetActive(false);
    // A touch screen has no Escape or Space: the introduction also closes by its own button.
    Button(hud, info, "ContinueButton", "Build", 230.0f, -70.0f, 120.0f, [](Hud& h) { h.HideLevelDescription(); });
    panel->descriptionTitle = hud.descriptionTitle;
    panel->descriptionBudget = hud.descriptionBudget;
    panel->descriptionMaterials = hud.descriptionMaterials;
    panel->descriptionAuthor = hud.descriptionAuthor;
    // The event graph under the lines; its groups light while a run goes.
    ui::Image* graph = ui::DefaultControls::CreateImage(frame->rectTransform(), "NodeEditor");
    graph->SetColor(Color(0.09f, 0.1f, 0.12f, 1.0f));
    graph->SetRaycastTarget(false);
    graph->rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 14.0f}, {590.0f, 170.0f});
    ui::Text* groups = Label(graph->rectTransform(), "", "Groups", 18);
    // Rich text lets parts of this one label carry their own colour, so a single group can be lit
    // without a label of its own.
    groups->SetSupportRichText(true);
    groups->rectTransform()->Stretch(8.0f, 8.0f, 8.0f, 8.0f);
    panel->nodeEditor = graph->gameObject();
}

void BuildHints(Hud& hud) {
    Resize(hud.swipeGesturesPanel, 260.0f, 140.0f, -160.0f);
    RectTransform* rt = Rect(hud.swipeGesturesPanel);
    auto* hints = hud.swipeGesturesPanel->AddComponent<SwipeGesturesHintsPanel>();
    auto dot = [rt](const char* name, float x, float size) {
        ui::Image* image = ui::DefaultControls::CreateImage(rt, name);
        image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.85f));
        image->SetRaycastTarget(false);
        AtCentre(image->rectTransform(), x, 0.0f, size, size);
        return image->gameObject();
    };
    // Both pinch dots share the centre at x -70 and differ only in size, 26 and 44, so they show
    // as one spot inside a larger one.
    hints->pinch_1 = dot("Pinch1", -70.0f, 26.0f);
    hints->pinch_2 = dot("Pinch2", -70.0f, 44.0f);
    hints->swipe = dot("Swipe", 30.0f, 30.0f);

    Resize(hud.solutionsPanel, 420.0f, 220.0f);
    RectTransform* solutions = Rect(hud.solutionsPanel);
    RectTransform* input = Rect(hud.solutionInput);
    AtCentre(input, 0.0f, 50.0f, 340.0f, 36.0f);
    ui::InputField* field = ui::DefaultControls::CreateInputField(input, "Replay id");
    RectTransform::Of(field->gameObject())->Stretch();
    Button(hud, solutions, "SolutionReplay", "Replay", -90.0f, -10.0f, 160.0f, [](Hud& h) { h.SolutionReplay(); });
    Button(hud, solutions, "SolutionEmbedded", "Embedded", 90.0f, -10.0f, 160.0f, [](Hud& h) { h.SolutionEmbedded(); });
    Button(hud, solutions, "Close", "Close", 0.0f, -70.0f, 160.0f, [](Hud& h) { h.ShowSolutionsPanel(false); });
}

// The save slot row: its number, its name (the first text) and its highlight, all one button.
constexpr const char* kSaveSlotRow = "SaveSlotRow";

void RegisterSaveSlotRow() {
    // Templates are shared by name, so building a second HUD finds the row registered and leaves
    // it.
    if (TemplateRegistry::Has(kSaveSlotRow)) return;
    TemplateRegistry::Register(kSaveSlotRow, [](Transform* parent) {
        RectTransform* above = parent ? RectTransform::Of(parent->gameObject()) : nullptr;
        RectTransform* rt = RectTransform::Create(kSaveSlotRow, above);
        rt->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {340.0f, 38.0f});
        ui::Image* hit = rt->gameObject()->AddComponent<ui::Image>();
        // Nearly invisible, but this image is what takes the tap for the whole row, since both
        // texts ignore raycasts.
        hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.04f));
        rt->gameObject()->AddComponent<ui::Button>()->SetTargetGraphic(hit);
        // Created before Number, which keeps it the first text of the row. It ends 40 from the
        // right of the 340 wide row, at 300, where Number begins.
        ui::Text* name = Label(rt, "", "Name", 16, ui::TextAnchor::MiddleLeft);
        name->rectTransform()->Stretch(12.0f, 0.0f, 40.0f, 0.0f);
        ui::Text* number = Label(rt, "", "Number", 14, ui::TextAnchor::MiddleRight);
        number->rectTransform()->Stretch(300.0f, 0.0f, 8.0f, 0.0f);
        // Last among the children, the highlight is drawn over the texts; its alpha of 0.35 lets
        // them show through, and without raycasts it leaves the tap to the row.
        ui::Image* highlight = ui::DefaultControls::CreateImage(rt, "Background");
        highlight->SetColor(Color(0.36f, 0.62f, 0.86f, 0.35f));
        highlight->SetRaycastTarget(false);
        highlight->rectTransform()->Stretch();
        highlight->gameObject()->SetActive(false);
        return rt->gameObject();
    });
}

// A small panel over the dialog: a question or a name field, with yes and no.
GameObject* SlotQuestion(Hud& hud, RectTransform* dialog, const char* name, const std::string& question, bool withInput,
                         std::function<void(UserProgressLoadSavePanel&)> yes,
                         std::function<void(UserProgressLoadSavePanel&)> no) {
    ui::Image* panel = ui::DefaultControls::CreatePanel(dialog, name);
    panel->SetColor(Color(0.1f, 0.12f, 0.16f, 0.98f));
    AtCentre(panel->rectTransform(), 0.0f, 0.0f, 420.0f, 170.0f);
    RectTransform* rt = panel->rectTransform();
    AtCentre(Label(rt, question, "Question", 18)->rectTransform(), 0.0f, 50.0f, 390.0f, 30.0f);
    if (withInput) {
        ui::InputField* field = ui::DefaultControls::CreateInputField(rt, Term("Name"));
        AtCentre(RectTransform::Of(field->gameObject()), 0.0f, 5.0f, 360.0f, 34.0f);
    }
    Handle<GameObject> owner = dialog->gameObject();
    // Turns a handler for the dialog into one for the HUD, as Button expects. The dialog's
    // component is found at the click, and nothing happens if it is gone.
    auto on = [owner](std::function<void(UserProgressLoadSavePanel&)> fn) {
        return [owner, fn](Hud&) {
            if (auto* p = owner ? owner->GetComponent<UserProgressLoadSavePanel>() : nullptr) fn(*p);
        };
    };
    Button(hud, rt, "No", "Cancel", -90.0f, -50.0f, 150.0f, on(std::move(no)));
    // The object names stay No and Yes whatever the captions say: with an input field the
    // confirming button reads Save.
    Button(hud, rt, "Yes", withInput ? "Save" : "Yes", 90.0f, -50.0f, 150.0f, on(std::move(yes)));
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// The save and load dialogs: the same component in its two modes, inside the HUD's panels.
void BuildSlotDialog(Hud& hud, const Handle<GameObject>& holder, UserProgressLoadSavePanel::Mode mode) {
    using Panel = UserProgressLoadSavePanel;
    const bool saving = mode == Panel::Mode::Save;
    Resize(holder, 760.0f, 440.0f);
    RectTransform* rt = RectTransform::Create("SlotDialog", Rect(holder));
    rt->Stretch();
    auto* dialog = rt->gameObject()->AddComponent<Panel>();
    dialog->currentMode = mode;
    // Rows are made from a template known by name, so RegisterSaveSlotRow has to run before the
    // list is filled.
    dialog->entryObject = Prefab{kSaveSlotRow};
    Handle<GameObject> owner = rt->gameObject();
    auto on = [owner](std::function<void(Panel&)> fn) {
        return [owner, fn](Hud&) {
            if (auto* p = owner ? owner->GetComponent<Panel>() : nullptr) fn(*p);
        };
    };

    ui::ScrollRect* scroll = ui::DefaultControls::CreateScrollView(rt, "Scroller");
    RectTransform* scrollRect = RectTransform::Of(scroll->gameObject());
    // Covers 24 to 384 across the 760 wide dialog; the preview begins at 760 - 24 - 330 = 406. The
    // 340 wide rows fit inside the 360.
    scrollRect->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -60.0f}, {360.0f, 300.0f});
    dialog->scroller = scroll->gameObject();
    RectTransform* content = scroll->content();
    content->SetPivot({0.5f, 0.5f});
    dialog->listView = content->gameObject();
    ui::Text* none = Label(scrollRect, Term("No saved files found"), "NoFilesFound", 17);
    AtCentre(none->rectTransform(), 0.0f, 0.0f, 340.0f, 30.0f);
    dialog->noFilesFoundLabel = none->gameObject();

    // The preview of the selected save with its time.
    ui::Image* preview = ui::DefaultControls::CreatePanel(rt, "PreviewBox");
    preview->SetColor(Color(0.08f, 0.09f, 0.11f, 1.0f));
    preview->rectTransform()->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -60.0f}, {330.0f, 220.0f});
    dialog->previewBox = preview->gameObject();
    ui::Image* picture = ui::DefaultControls::CreateImage(preview->rectTransform(), "PreviewImage");
    picture->SetRaycastTarget(false);
    // 304 by 171 is 16:9. The picture ends 181 below the box's top and the time line begins at
    // 190, so the two do not touch.
    picture->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, {304.0f, 171.0f});
    dialog->previewBoxImage = picture->gameObject();
    ui::Text* time = Label(preview->rectTransform(), "", "SaveTime", 15);
    time->rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 6.0f}, {310.0f, 24.0f});

    // Gives two columns centred at 130 and 300, each 150 wide with 20 between them. The upper
    // row's top is at -65, just below the preview's lower edge at -60.
    const float x = 215.0f;
    // Each mode assigns only its own main button, in the same spot. The other handle is left as it
    // was, so code serving both modes has to test it.
    if (saving) {
        dialog->buttonSave = Button(hud, rt, "ButtonSave", "Save", x - 85.0f, -85.0f, 150.0f, on([](Panel& p) { p.SaveCurrentSelection(); }));
    } else {
        dialog->buttonLoad = Button(hud, rt, "ButtonLoad", "Load", x - 85.0f, -85.0f, 150.0f, on([](Panel& p) { p.LoadCurrentSelection(); }));
        ui::Toggle* toggle = ui::DefaultControls::CreateToggle(rt, Term("Autoload"), "AutoLoad");
        AtCentre(RectTransform::Of(toggle->gameObject()), -180.0f, -190.0f, 300.0f, 24.0f);
        dialog->autoLoadGroup = toggle->gameObject();
        Handle<Panel> p = dialog;
        toggle->onValueChanged().AddListener(
            [p](bool v) {
                if (p) p->AutoloadToggleChanged(v);
            },
            dialog);
    }
    dialog->buttonEdit = Button(hud, rt, "ButtonEdit", "Rename File", x + 85.0f, -85.0f, 150.0f,
                                on([](Panel& p) { p.RenameClicked(nullptr); }));
    dialog->buttonDelete = Button(hud, rt, "ButtonDelete", "Delete", x + 85.0f, -135.0f, 150.0f,
                                  on([](Panel& p) { p.DeleteClicked(nullptr); }));
    Button(hud, rt, "Close", "Close", x - 85.0f, -135.0f, 150.0f, on([](Panel& p) { p.ClosePanel(); }));

    // The four questions are created last, which draws them above the list, the preview and the
    // buttons while they are open.
    dialog->overWriteDialog = SlotQuestion(hud, rt, "OverwriteDialog", Term("Overwrite?"), false,
                                           [](Panel& p) { p.ConfirmOverwiteSlot(); }, [](Panel& p) { p.ToggleOverwriteDialog(); });
    dialog->deleteConfirmPanel = SlotQuestion(hud, rt, "DeleteConfirmPanel", Term("DeleteFileQuestion"), false,
                                              [](Panel& p) { p.DeleteConfirm(); }, [](Panel& p) { p.DeleteCancel(); });
    dialog->renamePanel = SlotQuestion(hud, rt, "RenamePanel", Term("Rename File"), true,
                                       [](Panel& p) { p.RenameConfirm(); }, [](Panel& p) { p.RenameCancel(); });
    dialog->newSaveFileNamePanel = SlotQuestion(hud, rt, "NewSaveFileNamePanel", Term("NewSave"), true,
                                                [](Panel& p) { p.ConfirmNewFileSave(); }, [](Panel& p) { p.CancelNewFileSave(); });
}

// Controls of the bars that open these panels.
void BindBars(Hud& hud) {
    auto bind = [&hud](GameObject* go, std::function<void(Hud&)> fn) {
        // A control that is absent or has no button is skipped, so a HUD without it still gets the
        // other bindings.
        auto* b = go ? go->GetComponent<ui::Button>() : nullptr;
        if (!b) return;
        Handle<Hud> h = &hud;
        b->onClick().AddListener(
            [h, fn] {
                if (h) fn(*h.get());
            },
            &hud);
    };
    bind(hud.optionSave.get(), [](Hud& h) { h.Save(); });
    bind(hud.optionLoad.get(), [](Hud& h) { h.Load(); });
    bind(hud.toolClear.get(), [](Hud& h) { h.ShowClearConfirmPanel(); });
    // The camera presets sit in the point-of-view drop-down.
    bind(Child(hud.optionPointOfView, "Views/CameraRight"), [](Hud& h) { h.CameraPresetRight(); });
    bind(Child(hud.optionPointOfView, "Views/CameraLeft"), [](Hud& h) { h.CameraPresetLeft(); });
    bind(Child(hud.optionPointOfView, "Views/CameraFront"), [](Hud& h) { h.CameraPresetFront(); });
    // Rapid clicks on the budget label open the hidden solutions panel.
    if (GameObject* label = hud.budgetLabel.get()) {
        // Raycasts are switched on because text that ignores them could not be clicked. The button
        // is added ahead of bind, which skips an object without one.
        if (auto* t = label->GetComponent<ui::Text>()) t->SetRaycastTarget(true);
        if (!label->GetComponent<ui::Button>()) label->AddComponent<ui::Button>();
        bind(label, [](Hud& h) { h.ButtonClicked(); });
    }
}

}  // namespace

// Run it once per HUD: components, labels and listeners are added without a check for earlier
// ones, so a second run would add them again. RegisterSaveSlotRow comes before the two dialogs
// that name its template.
void ResultPanelsBuilder::Build(DesktopUIManager& hud) {
    BuildStars(hud);
    BuildComplete(hud);
    BuildFailed(hud);
    BuildQuestions(hud);
    BuildInfoBoxes(hud);
    BuildDescription(hud);
    BuildHints(hud);
    RegisterSaveSlotRow();
    BuildSlotDialog(hud, hud.savePanel, UserProgressLoadSavePanel::Mode::Save);
    BuildSlotDialog(hud, hud.loadPanel, UserProgressLoadSavePanel::Mode::Load);
    BindBars(hud);
}

}  // namespace vz::game
