/*
 * Shows, moves, rewrites and hides one shared tooltip object, and builds that object for a canvas.
 * ShowTooltipAt builds on ShowTooltip and then positions the result, and both write the text
 * through UpdateTooltip, which also works on its own while the tooltip is hidden. CreateFor wires
 * the components that the other methods look up on the object.
 */
#include "ui/widgets/TooltipComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AutoHideOnEnable.h"
#include "ui/widgets/FollowMousePointer.h"

namespace vz::game {

ui::Text* TooltipComponent::Label() const {
    GameObject* go = tooltip.get();
    return go ? go->GetComponentInChildren<ui::Text>(true) : nullptr;
}

void TooltipComponent::ShowTooltip(const std::string& text, bool autoHide) {
    GameObject* go = tooltip.get();
    if (!go) return;
    go->SetActive(true);
    if (auto* hide = go->GetComponent<AutoHideOnEnable>()) hide->SetEnabled(autoHide);
    UpdateTooltip(text);
}

void TooltipComponent::ShowTooltipAt(const std::string& text, Vector2 pos, bool autoHide) {
    GameObject* go = tooltip.get();
    if (!go) return;
    ShowTooltip(text, autoHide);
    // Anchored positions are in canvas units, so the screen point is divided by the scale: x = 960
    // at scale 1.5 becomes 640. A missing canvas or a scale of zero or less counts as 1.
    ui::Canvas* canvas = GetComponentInParent<ui::Canvas>(true);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    ui::RectTransform::Of(go)->SetAnchoredPosition(pos / (scale > 0.0f ? scale : 1.0f));
    // The new text must be laid out before the clamp below, which would otherwise work with the
    // size of the previous text.
    ui::Canvas::ForceUpdateCanvases();
    if (auto* hide = go->GetComponent<AutoHideOnEnable>(); hide && hide->enabled()) hide->Reset();
    if (auto* follow = go->GetComponent<FollowMousePointer>()) follow->ManualUpdate();
}

void TooltipComponent::UpdateTooltip(const std::string& text) {
    if (ui::Text* label = Label()) label->SetText(text);
}

void TooltipComponent::HideTooltip() {
    if (GameObject* go = tooltip.get()) go->SetActive(false);
}

TooltipComponent* TooltipComponent::CreateFor(ui::RectTransform* canvasRoot, float autoHideDelay) {
    auto* owner = canvasRoot->gameObject()->GetComponent<TooltipComponent>();
    if (!owner) owner = canvasRoot->gameObject()->AddComponent<TooltipComponent>();
    ui::Image* back = ui::DefaultControls::CreatePanel(canvasRoot, "Tooltip");
    back->SetColor(Color(0.08f, 0.09f, 0.12f, 0.92f));
    // Neither the backing nor the label takes raycasts; a tooltip under the pointer would
    // otherwise take it from the control and end the hover.
    back->SetRaycastTarget(false);
    ui::RectTransform* rt = back->rectTransform();
    rt->Place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 36.0f});
    auto* row = back->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->SetPadding(ui::RectOffset{12.0f, 12.0f, 6.0f, 6.0f});
    row->SetChildForceExpandWidth(false);
    auto* fit = back->gameObject()->AddComponent<ui::ContentSizeFitter>();
    fit->SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    ui::Text* label = ui::DefaultControls::CreateText(rt, "", "Text");
    label->SetFontSize(18);
    label->SetColor(Color::white());
    label->SetRaycastTarget(false);
    // The text stays on one line and the size fitter widens the backing around it.
    label->SetHorizontalOverflow(ui::Text::HorizontalWrap::Overflow);
    auto* hide = back->gameObject()->AddComponent<AutoHideOnEnable>();
    hide->delay = autoHideDelay;
    auto* follow = back->gameObject()->AddComponent<FollowMousePointer>();
    follow->referenceCanvas = canvasRoot->rootCanvas();
    back->gameObject()->SetActive(false);
    owner->tooltip = back->gameObject();
    return owner;
}

}  // namespace vz::game
