/*
 * Draws one histogram bar and shows its tooltip on hover. EnsureTemplate registers a builder that
 * joins the plain look from BuildLook with this component; each bar made from it is then sized,
 * coloured and labelled from outside. The tooltip handle ties the parts together: Awake fills it
 * when it is empty, and the hover and text methods do nothing without it.
 */
#include "progress/HistogramBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace vz::game {

void HistogramBar::Awake() {
    if (!toolTip) {
        if (Transform* tip = transform()->Find(kToolTipName)) toolTip = tip->gameObject();
    }
}

void HistogramBar::SetColor(Color color) {
    if (auto* image = GetComponent<ui::Image>()) image->SetColor(color);
}

void HistogramBar::SetHeight(int height) {
    ui::RectTransform* rt = ui::RectTransform::Of(gameObject());
    if (!rt) return;
    // The bar's pivot is at its bottom, so a change of height moves the top edge only.
    rt->SetSizeDelta({rt->sizeDelta().x, static_cast<float>(height)});
}

void HistogramBar::MouseEnter() {
    if (!_toolTipEnabled) return;
    if (GameObject* tip = toolTip.get()) tip->SetActive(true);
    // Later siblings are drawn over earlier ones, so moving the bar back in the order keeps
    // neighbours from covering its tooltip.
    transform()->SetSiblingIndex(kFrontSiblingIndex);
}

// Hides the tooltip only; the sibling order changed by MouseEnter is not put back.
void HistogramBar::MouseExit() {
    if (!_toolTipEnabled) return;
    if (GameObject* tip = toolTip.get()) tip->SetActive(false);
}

void HistogramBar::SetToolTipText(const std::string& text) {
    GameObject* tip = toolTip.get();
    if (!tip) return;
    // BuildLook leaves the tooltip inactive, so the search passes true to reach a label under a
    // hidden object.
    if (auto* label = tip->GetComponentInChildren<ui::Text>(true)) label->SetText(text);
}

GameObject* HistogramBar::BuildLook(Transform* parent) {
    ui::RectTransform* parentRect = parent ? ui::RectTransform::Of(parent->gameObject()) : nullptr;
    ui::Image* bar = ui::DefaultControls::CreateImage(parentRect, kTemplateName);
    bar->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    bar->rectTransform()->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {18.181818f, 0.0f});

    // Above the bar's top edge, whatever its height.
    ui::Image* tip = ui::DefaultControls::CreatePanel(bar->rectTransform(), kToolTipName);
    tip->SetColor(Color(0.08f, 0.09f, 0.11f, 0.92f));
    tip->SetRaycastTarget(false);
    // The tooltip's bottom middle is tied to the bar's top middle, 4 units higher, so it rises and
    // falls with the bar.
    tip->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 4.0f}, {90.0f, 22.0f});
    ui::Text* label = ui::DefaultControls::CreateText(tip->rectTransform(), "", "Text");
    label->SetFontSize(13);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->SetRaycastTarget(false);
    label->rectTransform()->Stretch();
    tip->gameObject()->SetActive(false);
    return bar->gameObject();
}

void HistogramBar::EnsureTemplate() {
    if (TemplateRegistry::Has(kTemplateName)) return;
    TemplateRegistry::Register(kTemplateName, [](Transform* parent) {
        // The look comes first, so the tooltip child already exists when the component that
        // searches for it is added.
        GameObject* go = BuildLook(parent);
        go->AddComponent<HistogramBar>();
        return go;
    });
}

}  // namespace vz::game
