/*
 * Builds the level grid and checks that its entries run down the columns, that hovering shows a
 * level's description, and that of two quick clicks the first alone enters a level.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menus/LevelGridScene.h"
#include "ui/menus/LevelManagerUI.h"
#include "ui/menus/LevelSelectButton.h"
#include "ui/menus/MenuFixture.h"

namespace vz::game {
namespace {

using LevelGridTest = testing::MenuTest;

TEST_F(LevelGridTest, EntriesFillColumnsTopToBottomAndAClickEntersOnce) {
    LevelGridScene::Build();
    Frames(1);
    LevelManagerUI* grid = LevelManagerUI::Instance();
    Transform* list = grid->listView->transform();
    const auto campaign = LevelManager::Instance()->GetCampaignLevels();
    ASSERT_EQ(list->childCount(), static_cast<int>(campaign.size()));
    // The row count follows the panel height, cut down to whole cells, so the test adapts to the
    // layout.
    const int rows = static_cast<int>(ui::RectTransform::Of(grid->gameObject())->rect().height / grid->cellHeight);
    ASSERT_GT(rows, 1);
    // Covers both ends of the list and the entries around the first column break.
    for (int i : {0, 1, rows - 1, rows, rows + 1, static_cast<int>(campaign.size()) - 1}) {
        SCOPED_TRACE(i);
        GameObject* entry = list->GetChild(i)->gameObject();
        // With 10 rows, entry 11 is column 1, row 1, and sits at x 310, y -55.
        const int column = i / rows, row = i - rows * column;
        const Vector2 p = ui::RectTransform::Of(entry)->anchoredPosition();
        EXPECT_FLOAT_EQ(p.x, 200.0f * static_cast<float>(column) + 110.0f);
        EXPECT_FLOAT_EQ(p.y, -30.0f * static_cast<float>(row) - 25.0f);
        EXPECT_EQ(entry->GetComponentInChildren<ui::Text>(true)->text(),
                  std::to_string(i + 1) + ": " + campaign[static_cast<size_t>(i)]->levelName);
    }

    auto* second = list->GetChild(1)->gameObject()->GetComponent<LevelSelectButton>();
    second->OnEnterMouse();
    EXPECT_TRUE(grid->levelPreviewText->gameObject()->activeSelf());
    EXPECT_EQ(grid->levelPreviewText->text(), campaign[1]->description);
    second->OnExitMouse();
    EXPECT_FALSE(grid->levelPreviewText->gameObject()->activeSelf());
    second->Click();
    // No frame runs between the clicks, so this one arrives while the first is still pending and
    // must not add a second level.
    list->GetChild(2)->gameObject()->GetComponent<LevelSelectButton>()->Click();
    Frames(1);
    EXPECT_EQ(entered, std::vector<std::string>{campaign[1]->levelName});
}

}  // namespace
}  // namespace vz::game
