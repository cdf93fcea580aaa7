/*
 * Builds a canvas that shows the interface widgets at fixed places. Build makes the canvas,
 * background and title, then calls BuildControls, BuildViews and BuildPickers, which fill columns
 * starting at x 30, 440 and 870. At sets a position by hand, while children of a layout group are
 * left to that group. The tooltip comes last, because it is placed from a button that BuildPickers
 * creates and Build finds by name. FocusOnStart waits for Start before it gives one field the
 * focus.
 */
#include "engine/ui/UiTestScene.h"

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FolderPicker.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollWheelPicker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vz {
namespace {

using namespace vz::ui;

// Gives an input field the keyboard once the scene runs, with part of its text selected, so the
// caret and the selection show.
class FocusOnStart : public Component {
public:
    // The selection is set after activation, so it replaces whatever activating the field
    // selected. Without an InputField on the same object nothing happens.
    void Start() override {
        if (auto* f = GetComponent<InputField>()) {
            f->ActivateInputField();
            f->SetSelection(6, 12);
        }
    }
};

// Places rt with its top-left corner at (x, y) down from the parent's top-left corner.
RectTransform* At(RectTransform* rt, float x, float y, float w, float h) {
    // Layout space has y pointing up, so the distance down is negated: a y of 96 is placed at -96.
    rt->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
    return rt;
}

// The height is fixed at 22. Headings sit at y 70 and end at 92, which leaves 4 units before the
// content that starts at 96.
Text* Heading(RectTransform* parent, const std::string& text, float x, float y, float w) {
    Text* t = DefaultControls::CreateText(parent, text, "Heading");
    t->SetFontSize(16);
    t->SetFontStyle(UiFontStyle::Bold);
    t->SetColor(Color(0.60f, 0.72f, 0.90f, 1.0f));
    At(t->rectTransform(), x, y, w, 22.0f);
    return t;
}

// Minimum and preferred height are equal, so a column short of room has no slack to take from the
// row.
RectTransform* Row(RectTransform* column, float height) {
    RectTransform* row = RectTransform::Create("Row", column);
    auto* le = row->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredHeight(height);
    le->SetMinHeight(height);
    // Rows keep their height; the column's spare room stays below the last one.
    le->SetFlexibleHeight(0.0f);
    return row;
}

// The nine rows add up to 318 units and their eight gaps to 80, so 398 of the column's 600 are
// used. A new row also costs its gap of 10.
void BuildControls(RectTransform* root) {
    Heading(root, "Buttons, toggles, sliders", 30.0f, 70.0f, 380.0f);
    RectTransform* col = At(RectTransform::Create("Controls", root), 30.0f, 96.0f, 380.0f, 600.0f);
    auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10.0f);
    // Without this the spare 202 units would be shared out among the rows.
    v->SetChildForceExpandHeight(false);

    RectTransform* buttons = Row(col, 34.0f);
    auto* h = buttons->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10.0f);
    Button* ok = DefaultControls::CreateButton(buttons, "Button");
    (void)ok;
    Button* off = DefaultControls::CreateButton(buttons, "Not interactable");
    off->SetInteractable(false);

    RectTransform* toggles = Row(col, 26.0f);
    auto* th = toggles->gameObject()->AddComponent<HorizontalLayoutGroup>();
    th->SetSpacing(8.0f);
    auto* group = toggles->gameObject()->AddComponent<ToggleGroup>();
    const char* names[] = {"Wood", "Steel", "Rope"};
    for (int i = 0; i < 3; ++i) {
        Toggle* t = DefaultControls::CreateToggle(toggles, names[i]);
        // The state is set before the toggle joins the group, so just index 1, Steel, enters it
        // switched on.
        t->SetIsOnWithoutNotify(i == 1);
        t->SetGroup(group);
    }

    RectTransform* sliderRow = Row(col, 26.0f);
    auto* sh = sliderRow->gameObject()->AddComponent<HorizontalLayoutGroup>();
    sh->SetSpacing(12.0f);
    Slider* slider = DefaultControls::CreateSlider(sliderRow);
    // A flexible width gives the slider a share of the row's spare width, weighted 3.
    slider->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(3.0f);
    // The range is set before the value, so 65 is measured against a maximum of 100 and not
    // against the slider's default.
    slider->SetMaxValue(100.0f);
    slider->SetWholeNumbers(true);
    Text* value = DefaultControls::CreateText(sliderRow, "");
    value->SetAlignment(TextAnchor::MiddleLeft);
    // The label starts empty and gets its text only here, so the listener has to be in place
    // before SetValue for it to read "Speed 65 %". It holds a raw pointer to the label, which sits
    // in the same row as the slider.
    slider->onValueChanged().AddListener([value](float v) { value->SetText("Speed " + std::to_string(static_cast<int>(v)) + " %"); });
    slider->SetValue(65.0f);

    Dropdown* dd = DefaultControls::CreateDropdown(Row(col, 32.0f), {"Alpine", "Desert", "Ancient", "Funland", "Sandbox"});
    // The row has no layout group of its own, so its single child must stretch to fill it. The
    // fields and texts below do the same.
    RectTransform::Of(dd->gameObject())->Stretch();
    dd->SetValue(1);

    InputField* name = DefaultControls::CreateInputField(Row(col, 32.0f), "Type a name…");
    RectTransform::Of(name->gameObject())->Stretch();
    // These accented and Greek letters take two bytes each in UTF-8, so the caret and selection
    // are tried where byte and character positions differ.
    name->SetText("Crème brûlée, Ωμέγα");
    name->gameObject()->AddComponent<FocusOnStart>();
    InputField* empty = DefaultControls::CreateInputField(Row(col, 32.0f), "Placeholder text");
    RectTransform::Of(empty->gameObject())->Stretch();
    InputField* pin = DefaultControls::CreateInputField(Row(col, 32.0f), "PIN");
    RectTransform::Of(pin->gameObject())->Stretch();
    // The type is set first, so the text is already treated as a PIN when it arrives.
    pin->SetContentType(InputField::ContentType::Pin);
    pin->SetText("2468");

    Text* rich = DefaultControls::CreateText(Row(col, 52.0f), "");
    RectTransform::Of(rich->gameObject())->Stretch();
    // Both the long and the short colour tag are closed with the same end tag.
    rich->SetText("<b>Bold</b>, <i>italic</i>, <color=#ffb020>orange</color>, <#60d060>green</color> and "
                  "<size=26>big</size> rich text.");
    Text* plain = DefaultControls::CreateText(Row(col, 52.0f), "");
    RectTransform::Of(plain->gameObject())->Stretch();
    plain->SetSupportRichText(false);
    plain->SetText("Plain: <b>not bold</b>, <#ff4040>as typed</color>");
}

// Everything here is placed by hand from the top down, so a taller item means moving those below
// it: the scroll view ends at 316, the grid starts at 330.
void BuildViews(RectTransform* root) {
    Heading(root, "Scroll view, grid, images", 440.0f, 70.0f, 400.0f);
    ScrollRect* scroll = DefaultControls::CreateScrollView(root, "Scroll View");
    At(RectTransform::Of(scroll->gameObject()), 440.0f, 96.0f, 400.0f, 220.0f);
    RectTransform* content = scroll->content();
    auto* v = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({8.0f, 8.0f, 6.0f, 6.0f});
    v->SetSpacing(4.0f);
    v->SetChildForceExpandHeight(false);
    // The content grows to the height of its rows. Thirty rows of 24 and 29 gaps of 4 make 836
    // units before padding, against a view of 220, so there is plenty to scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 1; i <= 30; ++i) {
        Text* t = DefaultControls::CreateText(content, "Row " + std::to_string(i) + " of a list that scrolls");
        t->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(24.0f);
        if (i % 2 == 0) t->SetColor(Color(0.75f, 0.78f, 0.85f, 1.0f));
    }

    RectTransform* grid = At(RectTransform::Create("Grid", root), 440.0f, 330.0f, 400.0f, 120.0f);
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Four cells of 92 and three gaps of 8 take 392 of the 400 units across. The eight colours
    // fill two rows, 116 of the 120 units down.
    g->SetCellSize({92.0f, 54.0f});
    g->SetSpacing({8.0f, 8.0f});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 4);
    const Color colors[] = {{0.90f, 0.30f, 0.30f, 1}, {0.95f, 0.60f, 0.20f, 1}, {0.95f, 0.85f, 0.25f, 1},
                            {0.40f, 0.80f, 0.35f, 1}, {0.25f, 0.70f, 0.85f, 1}, {0.35f, 0.45f, 0.90f, 1},
                            {0.65f, 0.40f, 0.85f, 1}, {0.85f, 0.40f, 0.65f, 1}};
    for (const Color& c : colors) DefaultControls::CreateImage(grid, "Cell")->SetColor(c);

    Image* bar = DefaultControls::CreateImage(root, "Horizontal Fill");
    At(bar->rectTransform(), 440.0f, 466.0f, 250.0f, 24.0f);
    bar->SetColor(Color(0.30f, 0.75f, 0.45f, 1.0f));
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.6f);
    Image* barBack = DefaultControls::CreateImage(root, "Fill Track");
    At(barBack->rectTransform(), 440.0f, 466.0f, 250.0f, 24.0f);
    barBack->SetColor(Color(1.0f, 1.0f, 1.0f, 0.12f));
    Image* radial = DefaultControls::CreateImage(root, "Radial Fill");
    At(radial->rectTransform(), 720.0f, 456.0f, 80.0f, 80.0f);
    radial->SetColor(Color(0.95f, 0.75f, 0.25f, 1.0f));
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(2);
    // 0.7 of a full turn is 252 degrees.
    radial->SetFillAmount(0.7f);

    // A faded, non-interactive group; its button lets clicks through.
    Image* faded = DefaultControls::CreatePanel(root, "Faded Group");
    At(faded->rectTransform(), 440.0f, 556.0f, 400.0f, 60.0f);
    faded->SetColor(Color(0.25f, 0.28f, 0.34f, 1.0f));
    // The group sits on the panel itself, so the panel's own picture fades along with the button
    // inside it.
    auto* cg = faded->gameObject()->AddComponent<CanvasGroup>();
    cg->SetAlpha(0.45f);
    cg->SetInteractable(false);
    cg->SetBlocksRaycasts(false);
    Button* inGroup = DefaultControls::CreateButton(faded->rectTransform(), "Canvas group at 45 %");
    RectTransform::Of(inGroup->gameObject())->SetSizeDelta({240.0f, 34.0f});

    // An image larger than its masked frame.
    Image* frame = DefaultControls::CreateImage(root, "Mask Frame");
    At(frame->rectTransform(), 440.0f, 630.0f, 400.0f, 60.0f);
    frame->SetColor(Color(0.18f, 0.20f, 0.24f, 1.0f));
    frame->gameObject()->AddComponent<Mask>();
    Text* clipped = DefaultControls::CreateText(frame->rectTransform(), "Masked: this line is cut off by its frame on the right edge", "Clipped");
    clipped->SetFontSize(22);
    // Overflow keeps the line from wrapping, so it can run past the frame. Its box starts at 10
    // and is 600 wide, reaching 210 units beyond the 400 wide frame, where the mask cuts it.
    clipped->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    clipped->SetAlignment(TextAnchor::MiddleLeft);
    At(clipped->rectTransform(), 10.0f, 0.0f, 600.0f, 60.0f);
}

void BuildPickers(RectTransform* root) {
    Heading(root, "Wheel picker, tooltip, folder picker", 870.0f, 70.0f, 380.0f);
    ScrollWheelPicker* wheel = DefaultControls::CreateScrollWheelPicker(root, "Wheel Picker");
    At(RectTransform::Of(wheel->gameObject()), 870.0f, 96.0f, 180.0f, 200.0f);
    // Set before the item count, so the callback is there when items are first filled. Index 0
    // reads "5 %", index 19 "100 %" and the last, 39, "200 %".
    wheel->SetItemContentCallback([](GameObject* item, int index) {
        if (auto* t = item->GetComponent<Text>()) t->SetText(std::to_string(index * 5 + 5) + " %");
    });
    wheel->SetItemCount(40);
    wheel->ScrollToIndex(19);

    // Build looks this object up by the name "Tooltip Button", so the two strings must stay the
    // same.
    Button* hover = DefaultControls::CreateButton(root, "Hover me", "Tooltip Button");
    At(RectTransform::Of(hover->gameObject()), 1070.0f, 240.0f, 180.0f, 34.0f);

    RectTransform* host = At(RectTransform::Create("Folder Picker Host", root), 870.0f, 320.0f, 380.0f, 370.0f);
    // What is listed depends on the fonts folder of the machine, so screenshots may differ here.
    FolderPicker::Open(host, "/usr/share/fonts", {});
}

void Build(Scene&) {
    Canvas* canvas = Canvas::Create("UiTest Canvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    RectTransform* root = canvas->rectTransform();
    // Created first among the root's children, so it is drawn behind the rest.
    Image* bg = DefaultControls::CreatePanel(root, "Background");
    bg->SetColor(Color(0.09f, 0.10f, 0.12f, 1.0f));
    // The panel lies behind the whole scene and should not catch the pointer.
    bg->SetRaycastTarget(false);
    Text* title = DefaultControls::CreateText(root, "<b>Interface toolkit</b> — one of every widget", "Title");
    title->SetFontSize(26);
    At(title->rectTransform(), 30.0f, 22.0f, 900.0f, 36.0f);

    BuildControls(root);
    BuildViews(root);
    BuildPickers(root);

    // The shared tooltip, shown under the hover button.
    Tooltip* tip = Tooltip::ForCanvas(canvas);
    // The result is used unchecked, so this has to follow BuildPickers.
    RectTransform* hover = RectTransform::Of(GameObject::Find("Tooltip Button"));
    Rect r = hover->ScreenRect();
    // ScreenRect is in screen pixels, so the offset of 120 canvas units is multiplied by the scale
    // factor. At scale 1 the button's centre is x 1160, which puts the requested point at 1280,
    // the canvas's right edge, and makes the tooltip show how it is kept inside.
    tip->Show("Kept inside the canvas", {r.center().x + 120.0f * canvas->scaleFactor(), r.yMax()});
}

}  // namespace

void RegisterUiTestScene() { SceneManager::RegisterScene("UiTest", Build); }

}  // namespace vz
