/*
 * Builds one scene that shows the shared widgets in their different states, to be looked at and
 * tried by hand. RegisterWidgetTestScene gives Build to the scene manager; Build makes a canvas
 * with a 1280 by 720 reference size and fills it with the buttons, a draggable window beside a
 * hover box, and a row of texts per language. Label and Tool place their objects through At, so
 * most of the layout is plain distances from a parent's top-left corner.
 */
#include "ui/WidgetTestScene.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LocalizedLabel.h"
#include "ui/ScriptLocalization.h"
#include "ui/widgets/ColorImageOnMouseEnter.h"
#include "ui/widgets/FlexibleDraggableObject.h"
#include "ui/widgets/FlexibleResizeHandler.h"
#include "ui/widgets/OutlineButton.h"
#include "ui/widgets/ShowTooltip.h"
#include "ui/widgets/TooltipComponent.h"

namespace vz::game {
namespace {

using ui::RectTransform;

// The languages of the options panels, each shown by a label in its own words.
const char* const kLanguages[] = {"English", "French",  "Italian", "German",           "Spanish",           "Portuguese",
                                  "Russian", "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"};

// Shows the auto-draw button's touch tooltip once the layout has run, as a tap would.
class TapOnStart : public Component {
public:
    void Start() override {
        if (auto* button = GetComponent<OutlineButton>()) button->Exit();
    }
};

// Places rt with its top-left corner at (x, y) down from the parent's top-left corner.
RectTransform* At(RectTransform* rt, float x, float y, float w, float h) {
    // The engine's y grows upwards, so y is negated: x 30 and y 70 become the offset (30, -70)
    // from the top-left corner.
    rt->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
    return rt;
}

ui::Text* Label(RectTransform* parent, const std::string& text, float x, float y, float w, int size = 16) {
    ui::Text* t = ui::DefaultControls::CreateText(parent, text, "Label");
    t->SetFontSize(size);
    t->SetColor(Color(0.9f, 0.92f, 0.95f, 1.0f));
    // The box below is only one line high, so a text wider than w runs on past it instead of
    // wrapping out of sight.
    t->SetHorizontalOverflow(ui::Text::HorizontalWrap::Overflow);
    // The height leaves 8 units over the font size: 24 for the default 16, 34 for the heading's
    // 26.
    At(t->rectTransform(), x, y, w, static_cast<float>(size) + 8.0f);
    return t;
}

OutlineButton* Tool(RectTransform* parent, const char* term, float x, float y, bool icons) {
    OutlineButton* b = OutlineButton::Create(parent, term, ScriptLocalization::Get(term), icons);
    // LocalizedLabel writes to the Text on its own object, so it is added to the object that
    // carries the Text and not to the button's root. The text passed to Create is only the
    // starting one.
    b->textObject->GetComponent<ui::Text>()->gameObject()->AddComponent<LocalizedLabel>()->SetTerm(term);
    At(RectTransform::Of(b->gameObject()), x, y, 150.0f, 40.0f);
    b->localizedTextKey = term;
    b->showTouchTooltip = true;
    return b;
}

void BuildButtons(RectTransform* root) {
    Label(root, "OutlineButton: normal, highlighted, half highlighted, dimmed, badge, tint", 30.0f, 70.0f, 900.0f);
    // The buttons of this row start 165 units apart, 150 of button and 15 of gap, so the sixth
    // begins at 30 + 5 * 165 = 855.
    Tool(root, "Road", 30.0f, 100.0f, true);
    Tool(root, "Wood", 195.0f, 100.0f, true)->SetHighlighted(true);
    Tool(root, "Steel", 360.0f, 100.0f, true)->SetHalfHighlighted(true);
    OutlineButton* rope = Tool(root, "Rope", 525.0f, 100.0f, true);
    rope->SetTextEnabled(false);
    OutlineButton* cable = Tool(root, "Cable", 690.0f, 100.0f, true);
    cable->SetAmountBadgeText("12");
    cable->SetAmountBadgeVisible(true);
    Tool(root, "Hydraulic", 855.0f, 100.0f, false)->SetHighlighted(true);

    // The auto-draw button shows its touch tooltip above itself with the current "On".
    OutlineButton* autodraw = Tool(root, OutlineButton::kAutodrawKey, 1020.0f, 190.0f, true);
    autodraw->selectedLocalizedTextKey = OutlineButton::kAutodrawKey;
    autodraw->hasSelectedTooltip = true;
    autodraw->SetHighlighted(true);
    // Added after the tooltip fields and the highlight are set, so they are ready whenever the
    // component's Start calls Exit.
    autodraw->gameObject()->AddComponent<TapOnStart>();
}

void BuildWindow(RectTransform* root) {
    ui::Image* window = ui::DefaultControls::CreatePanel(root, "Window");
    window->SetColor(Color(0.16f, 0.19f, 0.25f, 1.0f));
    RectTransform* rt = window->rectTransform();
    At(rt, 30.0f, 170.0f, 320.0f, 150.0f);
    window->gameObject()->AddComponent<FlexibleDraggableObject>();
    Label(rt, "Drag me; resize at the corner", 12.0f, 10.0f, 290.0f, 15);
    ui::Image* grip = ui::DefaultControls::CreateImage(rt, "Resize");
    grip->SetColor(Color(0.95f, 0.75f, 0.2f, 1.0f));
    // Tied to the window's bottom-right corner, so the grip stays there while the window changes
    // size; this matches the BottomRight handler type set below.
    grip->rectTransform()->Place({1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {18.0f, 18.0f});
    auto* handle = grip->gameObject()->AddComponent<FlexibleResizeHandler>();
    // The handler sits on the grip but has to resize the window, so the target is named
    // explicitly.
    handle->Target = rt;
    handle->Type = FlexibleResizeHandler::HandlerType::BottomRight;

    ui::Image* hover = ui::DefaultControls::CreatePanel(root, "Hover");
    hover->SetColor(Color(0.3f, 0.34f, 0.42f, 1.0f));
    At(hover->rectTransform(), 380.0f, 170.0f, 180.0f, 40.0f);
    auto* tint = hover->gameObject()->AddComponent<ColorImageOnMouseEnter>();
    // Equal to the panel's starting colour, so the box looks the same before the first hover and
    // after the pointer leaves.
    tint->normalColor = Color(0.3f, 0.34f, 0.42f, 1.0f);
    tint->hoverColor = Color(0.45f, 0.52f, 0.65f, 1.0f);
    auto* tip = hover->gameObject()->AddComponent<ShowTooltip>();
    tip->tooltipText = "Grid";
    Label(hover->rectTransform(), "Hover: tooltip", 12.0f, 10.0f, 160.0f, 15);
}

void BuildLanguages(RectTransform* root) {
    Label(root, "One label per language", 30.0f, 340.0f, 600.0f);
    Localization& loc = Localization::Shared();
    // Kept as a copy, because the loop really switches the shared language and the starting one
    // has to be put back afterwards.
    const std::string current = loc.GetCurrentLanguage();
    float y = 366.0f;
    for (const char* language : kLanguages) {
        std::string text = std::string(language) + ":";
        // Term lookups answer in the current language, so the switch must succeed before the six
        // texts are read. The rows are plain labels without a LocalizedLabel; otherwise they would
        // all change to the same language at the end.
        if (loc.SetCurrentLanguage(language)) {
            for (const std::string& term : {ScriptLocalization::Road(), ScriptLocalization::Wood(),
                                            ScriptLocalization::Level_Complete(), ScriptLocalization::Out_of_money_(),
                                            ScriptLocalization::Settings(), ScriptLocalization::Tutorial()})
                text += "  " + term;
        } else {
            // A language that cannot be selected still gets its row, so a missing file shows up on
            // screen and the other rows keep their places.
            text += "  (not loaded)";
        }
        Label(root, text, 30.0f, y, 1200.0f, 18);
        // Eleven rows 29 units apart put the last one at 366 + 10 * 29 = 656; with its height of
        // 26 it ends at 682, inside the 720 of the canvas.
        y += 29.0f;
    }
    // Without this the program would stay in the last language of the list that could be selected.
    loc.SetCurrentLanguage(current);
}

void Build(Scene&) {
    ui::Canvas* canvas = ui::Canvas::Create("WidgetTest Canvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    RectTransform* root = canvas->rectTransform();
    ui::Image* bg = ui::DefaultControls::CreatePanel(root, "Background");
    bg->SetColor(Color(0.09f, 0.10f, 0.12f, 1.0f));
    // Takes no pointer hits, so the background is never taken for the widget under the pointer.
    bg->SetRaycastTarget(false);
    Label(root, "Shared widgets and interface terms", 30.0f, 22.0f, 900.0f, 26);
    BuildButtons(root);
    BuildWindow(root);
    BuildLanguages(root);
    // Last, so it draws above everything.
    TooltipComponent::CreateFor(root, 4.0f);
}

}  // namespace

void RegisterWidgetTestScene() { SceneManager::RegisterScene("WidgetTest", Build); }

}  // namespace vz::game
