/*
 * Builds, places and confines one tooltip box per root canvas. ForCanvas finds the box or creates
 * it hidden. Show fills the label, activates the box, positions it, lays it out and clamps it.
 * LateUpdate repeats the layout and the clamp, so later changes of text or canvas size are caught.
 * The clamp works in canvas units from the lower left corner, which relies on the box staying
 * anchored there.
 */
#include "engine/ui/Tooltip.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vz::ui {

Tooltip* Tooltip::ForCanvas(Canvas* canvas) {
    if (!canvas) return nullptr;
    Canvas* root = canvas->rootCanvas();
    Transform* rt = root->transform();
    // Only direct children of the root canvas are searched, and a hidden tooltip counts too, so it
    // is reused.
    for (int i = 0; i < rt->childCount(); ++i)
        if (auto* t = rt->GetChild(i)->gameObject()->GetComponent<Tooltip>()) return t;
    const UiStyle& st = DefaultControls::style();
    RectTransform* box = RectTransform::Create("Tooltip", root->rectTransform());
    box->Place({0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* bg = box->gameObject()->AddComponent<Image>();
    bg->SetColor(Color(0.08f, 0.08f, 0.1f, 0.92f));
    // The box and its label ignore raycasts; otherwise the tooltip could cover the widget under
    // the pointer and end its hover.
    bg->SetRaycastTarget(false);
    auto* row = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({8.0f, 8.0f, 4.0f, 4.0f});
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* fit = box->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* label = DefaultControls::CreateText(box, "", "Label");
    label->SetColor(st.lightTextColor);
    label->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    label->SetRaycastTarget(false);
    // Text other players wrote may end up here.
    label->SetSupportRichText(false);
    auto* tip = box->gameObject()->AddComponent<Tooltip>();
    tip->label_ = label;
    box->gameObject()->SetActive(false);
    return tip;
}

void Tooltip::Show(const std::string& text, Vector2 screenPoint) {
    if (Text* l = label_.get()) l->SetText(text);
    GameObject* go = gameObject();
    go->SetActive(true);
    transform()->SetAsLastSibling();
    Canvas* canvas = RectTransform::Of(go)->rootCanvas();
    if (!canvas) return;
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchoredPosition(canvas->ScreenToCanvasPoint(screenPoint + offset_));
    // The new text changes the preferred size, and the clamp reads the size, so the layout has to
    // run first.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    ClampToCanvas();
}

void Tooltip::Hide() { gameObject()->SetActive(false); }

void Tooltip::LateUpdate() {
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(gameObject()));
    ClampToCanvas();
}

void Tooltip::ClampToCanvas() {
    RectTransform* rt = RectTransform::Of(gameObject());
    Canvas* canvas = rt->rootCanvas();
    if (!canvas) return;
    Vector2 area = canvas->size();
    Vector2 size = rt->size();
    Vector2 pivot = rt->pivot();
    Vector2 p = rt->anchoredPosition();
    // Works on the box's edges, then converts back through the pivot: with pivot 0.5, width 100
    // and position 20, left is -30, x becomes 0 and the new position is 50.
    float left = p.x - pivot.x * size.x, bottom = p.y - pivot.y * size.y;
    // Bigger than the canvas: the top-left corner stays in view.
    float x = std::max(0.0f, std::min(left, area.x - size.x));
    // The upper limit is applied last, so the top edge wins: a box 120 high on a canvas 100 high
    // gets y = -20.
    float y = std::min(area.y - size.y, std::max(bottom, 0.0f));
    if (size.y > area.y) y = area.y - size.y;
    rt->SetAnchoredPosition({x + pivot.x * size.x, y + pivot.y * size.y});
}

}  // namespace vz::ui
