#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "levels/LevelManager.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

class LeaderboardRankingItem;

// One world's group of ranking tiles, each tile an object carrying a LeaderboardRankingItem.
class LeaderboradRankingsWorld : public Component {
public:
    Handle<ui::RectTransform> listContainer;
    Handle<ui::Text> header;
    Handle<ui::Text> averageRank;
    LevelManager::LevelCategory category = LevelManager::LevelCategory::Tutorial;
    std::vector<Handle<GameObject>> tiles;

    void SetAverageRankText(const std::string& title);
    // Appends the tile and puts it under the list, keeping its local placement.
    void AddTile(GameObject* go);
    // The first tile whose item's level is that name, or none.
    GameObject* GetTileForLevelName(std::string_view levelName) const;
    // Sorts the list (not the shown order) by each tile's tag, stably.
    void Reorder();
    // Keeps c and shows the world's display name in the header.
    void SetLevelCategory(LevelManager::LevelCategory c);
    LevelManager::LevelCategory GetLevelCategory() const { return category; }
    // The sum of the ranks that are 0 or more.
    int32_t GetTotalRankAccumulator() const;
    // The tiles ranked above 0.
    int32_t CountOfTilesWithRank() const;
    int32_t Count() const { return static_cast<int32_t>(tiles.size()); }

    // A plain group under parent: header, average-rank line and a horizontal list.
    static LeaderboradRankingsWorld* Create(ui::RectTransform* parent);

private:
    LeaderboardRankingItem* ItemOf(const Handle<GameObject>& tile) const;
};

}  // namespace vz::game
