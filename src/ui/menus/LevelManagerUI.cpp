/*
 * Creates one text entry per campaign level in Start and serves as the meeting point for the
 * entries afterwards. Each entry receives its own copy of the level and hands the name or
 * description back here on a click or hover.
 */
#include "ui/menus/LevelManagerUI.h"

#include <cmath>

#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "ui/menus/LevelSelectButton.h"

namespace vz::game {

void LevelManagerUI::Start() {
    ui::RectTransform* own = ui::RectTransform::Of(gameObject());
    const float height = own ? own->rect().height : 0.0f;
    // The cast drops the fraction: a height of 650 with cells of 30 gives 21 rows. No rectangle or
    // no cell height gives 0.
    const int rows = cellHeight > 0.0f ? static_cast<int>(height / cellHeight) : 0;
    Transform* parent = listView ? listView->transform() : transform();
    std::vector<const LevelManager::Level*> levels = LevelManager::Instance()->GetCampaignLevels();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        GameObject* entry = buttonPrefab.Instantiate(parent);
        if (!entry) return;
        // With 21 rows, entry 25 lands in column 1, row 4. With 0 rows the division is skipped and
        // all entries form one column.
        const int column = rows > 0 ? i / rows : 0;
        const int row = i - rows * column;
        if (auto* rt = ui::RectTransform::Of(entry)) {
            rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            // Half a cell is added to reach the cell's centre: column 1, row 0 gives x = 200 + 100
            // + 10 = 310 and y = -15 - 10 = -25.
            rt->SetAnchoredPosition({cellWidth * static_cast<float>(column) + cellWidth / 2.0f + kMargin,
                                     -(cellHeight * static_cast<float>(row)) - cellHeight / 2.0f - kMargin});
        }
        if (auto* button = entry->GetComponent<LevelSelectButton>()) button->level = *levels[i];
        if (auto* label = entry->GetComponentInChildren<ui::Text>(true))
            label->SetText(std::to_string(i + 1) + ": " + levels[i]->levelName);
    }
}

void LevelManagerUI::LoadLevelByName(const std::string& levelName) {
    if (!canLoad) return;
    // Cleared before the load starts, so a second click on any entry is ignored; it also ends the
    // hover previews.
    canLoad = false;
    LevelManager::Instance()->LoadLevelByName(levelName);
}

void LevelManagerUI::ShowPreviewText(const std::string& text) {
    if (!levelPreviewText) return;
    levelPreviewText->gameObject()->SetActive(true);
    levelPreviewText->SetText(text);
}

void LevelManagerUI::HidePreviewText() {
    if (levelPreviewText) levelPreviewText->gameObject()->SetActive(false);
}

void LevelManagerUI::Quit() { Application::Quit(); }

}  // namespace vz::game
