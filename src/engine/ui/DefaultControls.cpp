/*
 * Builds ready-made widgets: a Create function makes a root rectangle under the given parent, adds
 * graphics and child rectangles, connects them to the widget component and returns it. Two helpers
 * do the repeated work, Node for a rectangle of a given size and Label for a stretched text. Style
 * values are read at the moment of creation, so changing the shared style later does not restyle
 * widgets through this code. The offsets inside a widget depend on each other, so a change to one
 * size often needs a matching change in its neighbours.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollWheelPicker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace vz::ui {
namespace {

RectTransform* Node(RectTransform* parent, const std::string& name, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

Text* Label(RectTransform* parent, const std::string& text, Color color, TextAnchor align) {
    RectTransform* rt = RectTransform::Create("Text", parent);
    rt->Stretch();
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(DefaultControls::style().fontSize);
    t->SetColor(color);
    t->SetAlignment(align);
    // Keeps the text out of pointer hits, so the widget's own graphic behind it takes them.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

UiStyle& DefaultControls::style() {
    // Created on first use and returned by reference: an edit by one caller changes what later
    // Create calls produce.
    static UiStyle s;
    return s;
}

Image* DefaultControls::CreatePanel(RectTransform* parent, const std::string& name) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // A panel has no size of its own; it fills its parent and follows it.
    rt->Stretch();
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(style().panelColor);
    return img;
}

Image* DefaultControls::CreateImage(RectTransform* parent, const std::string& name) {
    RectTransform* rt = Node(parent, name, {100.0f, 100.0f});
    return rt->gameObject()->AddComponent<Image>();
}

Text* DefaultControls::CreateText(RectTransform* parent, const std::string& text, const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 30.0f});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(style().fontSize);
    t->SetColor(style().lightTextColor);
    return t;
}

Button* DefaultControls::CreateButton(RectTransform* parent, const std::string& label, const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 30.0f});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(style().widgetColor);
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->SetTargetGraphic(img);
    Label(rt, label, style().textColor, TextAnchor::MiddleCenter);
    return b;
}

Toggle* DefaultControls::CreateToggle(RectTransform* parent, const std::string& label, const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 24.0f});
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    RectTransform* bg = RectTransform::Create("Background", rt);
    // Both anchors sit on the middle of the left edge and the pivot on the box's own left side, so
    // the box stays 20 by 20, vertically centred and 2 units in, whatever size the toggle is
    // given.
    bg->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    bg->SetPivot({0.0f, 0.5f});
    bg->SetSizeDelta({20.0f, 20.0f});
    bg->SetAnchoredPosition({2.0f, 0.0f});
    auto* bgImg = bg->gameObject()->AddComponent<Image>();
    bgImg->SetColor(style().fieldColor);
    RectTransform* mark = RectTransform::Create("Checkmark", bg);
    // An inset of 4 on each side leaves a 12 by 12 mark inside the 20 by 20 box.
    mark->Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    auto* markImg = mark->gameObject()->AddComponent<Image>();
    markImg->SetColor(style().accentColor);
    markImg->SetRaycastTarget(false);
    Text* t = Label(rt, label, style().lightTextColor, TextAnchor::MiddleLeft);
    // The left margin clears the box, which ends at 2 + 20 = 22, and leaves a gap of 6.
    RectTransform::Of(t->gameObject())->Stretch(28.0f, 0.0f, 0.0f, 0.0f);
    // A click on the label switches the toggle too.
    t->SetRaycastTarget(true);
    toggle->SetTargetGraphic(bgImg);
    toggle->SetGraphic(markImg);
    return toggle;
}

Slider* DefaultControls::CreateSlider(RectTransform* parent, const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 20.0f});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* bg = RectTransform::Create("Background", rt);
    // The anchors span the middle half of the height, so the track is 10 units high in a 20-unit
    // slider and grows with it.
    bg->SetAnchors({0.0f, 0.25f}, {1.0f, 0.75f});
    bg->SetSizeDelta({0.0f, 0.0f});
    bg->gameObject()->AddComponent<Image>()->SetColor(style().trackColor);
    RectTransform* fillArea = RectTransform::Create("Fill Area", rt);
    fillArea->SetAnchors({0.0f, 0.25f}, {1.0f, 0.75f});
    // With a centred pivot, the area is 160 - 20 = 140 wide and, moved 5 to the left, runs from 5
    // to 145. A fill stretched over all of it is 10 wider through its own size delta and runs from
    // 0 to 150, level with the right end of the handle's area.
    fillArea->SetSizeDelta({-20.0f, 0.0f});
    fillArea->SetAnchoredPosition({-5.0f, 0.0f});
    RectTransform* fill = RectTransform::Create("Fill", fillArea);
    fill->SetSizeDelta({10.0f, 0.0f});
    auto* fillImg = fill->gameObject()->AddComponent<Image>();
    fillImg->SetColor(style().accentColor);
    fillImg->SetRaycastTarget(false);
    RectTransform* handleArea = RectTransform::Create("Handle Slide Area", rt);
    // The inset of 10 is half the handle's width of 20, so a handle centred on either end of this
    // area stays inside the slider.
    handleArea->Stretch(10.0f, 0.0f, 10.0f, 0.0f);
    RectTransform* handle = RectTransform::Create("Handle", handleArea);
    handle->SetSizeDelta({20.0f, 0.0f});
    auto* handleImg = handle->gameObject()->AddComponent<Image>();
    handleImg->SetColor(style().widgetColor);
    slider->SetTargetGraphic(handleImg);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

Dropdown* DefaultControls::CreateDropdown(RectTransform* parent, const std::vector<std::string>& options,
                                          const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 30.0f});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(style().widgetColor);
    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->SetTargetGraphic(img);
    Text* caption = Label(rt, "", style().textColor, TextAnchor::MiddleLeft);
    caption->gameObject()->SetName("Label");
    // The right margin of 28 keeps a long caption off the arrow, which takes 24 + 2 = 26 units at
    // that edge.
    RectTransform::Of(caption->gameObject())->Stretch(10.0f, 0.0f, 28.0f, 0.0f);
    Text* arrow = Label(rt, "\u25BC", style().trackColor, TextAnchor::MiddleCenter);
    arrow->gameObject()->SetName("Arrow");
    RectTransform* arrowRt = RectTransform::Of(arrow->gameObject());
    // Anchored along the full right edge: the zero height in the size delta then means as tall as
    // the dropdown, while the width stays at 24.
    arrowRt->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    arrowRt->SetPivot({1.0f, 0.5f});
    arrowRt->SetSizeDelta({24.0f, 0.0f});
    arrowRt->SetAnchoredPosition({-2.0f, 0.0f});
    // Multiplying first matters for a whole-number size, where 2 / 3 on its own would be 0.
    arrow->SetFontSize(style().fontSize * 2 / 3);
    dd->SetCaptionText(caption);
    dd->AddOptions(options);
    return dd;
}

InputField* DefaultControls::CreateInputField(RectTransform* parent, const std::string& placeholder,
                                              const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 30.0f});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetColor(style().fieldColor);
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->SetTargetGraphic(img);
    Text* hint = Label(rt, placeholder, style().placeholderColor, TextAnchor::MiddleLeft);
    hint->gameObject()->SetName("Placeholder");
    hint->SetFontStyle(UiFontStyle::Italic);
    RectTransform::Of(hint->gameObject())->Stretch(8.0f, 4.0f, 8.0f, 4.0f);
    Text* text = Label(rt, "", style().textColor, TextAnchor::MiddleLeft);
    // The same margins as the placeholder, so typed text starts exactly where the hint stood.
    RectTransform::Of(text->gameObject())->Stretch(8.0f, 4.0f, 8.0f, 4.0f);
    field->SetPlaceholder(hint);
    field->SetTextComponent(text);
    field->SetCaretColor(style().textColor);
    return field;
}

ScrollRect* DefaultControls::CreateScrollView(RectTransform* parent, const std::string& name) {
    RectTransform* rt = Node(parent, name, {200.0f, 200.0f});
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->SetColor(style().panelColor);
    auto* scroll = rt->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = RectTransform::Create("Viewport", rt);
    viewport->Stretch();
    auto* vpImg = viewport->gameObject()->AddComponent<Image>();
    // This image gives the mask its area; SetShowMaskGraphic(false) below keeps the white itself
    // from being seen.
    vpImg->SetColor(Color::white());
    viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Anchors on the top edge and a pivot at the top left make the content as wide as the viewport
    // and let it grow downwards when its height is raised, with the first rows staying in place.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    // A width delta of 0 means the viewport's width. The height of 300 in a 200-unit viewport
    // leaves 100 units to scroll until the caller sets its own.
    content->SetSizeDelta({0.0f, 300.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // The content is exactly as wide as the viewport, so there is nothing to scroll sideways.
    scroll->SetHorizontal(false);
    return scroll;
}

ScrollWheelPicker* DefaultControls::CreateScrollWheelPicker(RectTransform* parent, const std::string& name) {
    RectTransform* rt = Node(parent, name, {160.0f, 200.0f});
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->SetColor(style().fieldColor);
    rt->gameObject()->AddComponent<Mask>();
    RectTransform* band = RectTransform::Create("Selection", rt);
    // Spans the full width at mid-height, marking the row in the centre of the picker.
    band->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    band->SetSizeDelta({0.0f, 40.0f});
    auto* bandImg = band->gameObject()->AddComponent<Image>();
    // A fixed colour, so unlike the background it does not follow the shared style.
    bandImg->SetColor(Color(0.80f, 0.88f, 1.0f, 1.0f));
    bandImg->SetRaycastTarget(false);
    auto* picker = rt->gameObject()->AddComponent<ScrollWheelPicker>();
    // Has to equal the height of the selection band above, or the band would no longer frame one
    // row. At 40 units, the 200-unit picker has room for five rows, with the band over the third.
    picker->SetItemHeight(40.0f);
    return picker;
}

}  // namespace vz::ui
