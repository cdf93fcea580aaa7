/*
 * Builds one row of a workshop list out of default controls: a panel with the title at its left,
 * five stars and a tick at its right. The component sits on the panel's own object and keeps
 * handles to the parts, so a caller can fill them in later. The title starts empty.
 */
#include "progress/WorkshopItemEntry.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vz::game {

WorkshopItemEntry* WorkshopItemEntry::Create(ui::RectTransform* parent) {
    ui::Image* background = ui::DefaultControls::CreatePanel(parent, "WorkshopItemEntry");
    background->SetColor(Color(0.16f, 0.19f, 0.25f, 1.0f));
    ui::RectTransform* root = background->rectTransform();
    root->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 48.0f});
    auto* entry = background->gameObject()->AddComponent<WorkshopItemEntry>();
    entry->background = background;
    ui::Text* title = ui::DefaultControls::CreateText(root, "", "Title");
    title->SetFontSize(16);
    title->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {220.0f, 28.0f});
    entry->titleLabel = title;
    ui::RectTransform* stars = ui::RectTransform::Create("Rating", root);
    stars->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-36.0f, 0.0f}, {90.0f, 18.0f});
    // Stars are 18 apart and 14 wide, so the last one starts at 72 and ends at 86, inside the
    // group's width of 90.
    for (int i = 0; i < 5; ++i) {
        ui::Image* star = ui::DefaultControls::CreateImage(stars, "Star");
        star->SetColor(Color(0.95f, 0.8f, 0.25f, 1.0f));
        star->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {18.0f * static_cast<float>(i), 0.0f}, {14.0f, 14.0f});
    }
    entry->ratingGroup = stars->gameObject();
    ui::Image* tick = ui::DefaultControls::CreateImage(root, "Subscribed");
    tick->SetColor(Color(0.45f, 0.8f, 0.45f, 1.0f));
    tick->rectTransform()->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-8.0f, 0.0f}, {18.0f, 18.0f});
    // Hidden until something activates it through the handle stored in subbedTick.
    tick->gameObject()->SetActive(false);
    entry->subbedTick = tick->gameObject();
    return entry;
}

}  // namespace vz::game
