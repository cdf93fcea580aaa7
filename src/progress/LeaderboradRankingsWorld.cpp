/*
 * Groups one world's ranking tiles under a header and derives totals from them. Tiles are held as
 * handles, and the lookups and totals reach a tile's data through ItemOf, which lets them pass
 * over tiles that are gone. Create must have set the text and list handles before the setters have
 * anything to show.
 */
#include "progress/LeaderboradRankingsWorld.h"

#include <algorithm>

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/LeaderboardRankingItem.h"

namespace vz::game {

// Null both for a tile whose object is gone and for an object without the item component, so
// callers test the result before reading it.
LeaderboardRankingItem* LeaderboradRankingsWorld::ItemOf(const Handle<GameObject>& tile) const {
    GameObject* go = tile.get();
    return go ? go->GetComponent<LeaderboardRankingItem>() : nullptr;
}

void LeaderboradRankingsWorld::SetAverageRankText(const std::string& title) {
    if (ui::Text* t = averageRank.get()) t->SetText(title);
}

void LeaderboradRankingsWorld::AddTile(GameObject* go) {
    if (!go) return;
    // Recorded before the list is looked up, so the tile is found and counted even when there is
    // no list to put it under.
    tiles.push_back(go);
    if (ui::RectTransform* list = listContainer.get()) go->transform()->SetParent(list->transform(), false);
}

GameObject* LeaderboradRankingsWorld::GetTileForLevelName(std::string_view levelName) const {
    for (const Handle<GameObject>& tile : tiles)
        if (LeaderboardRankingItem* item = ItemOf(tile); item && item->level == levelName) return tile.get();
    return nullptr;
}

void LeaderboradRankingsWorld::Reorder() {
    std::vector<Handle<GameObject>> sorted = tiles;
    // A tile whose object is gone sorts by an empty tag, ahead of the tagged ones, instead of
    // being dereferenced. Tags compare as text, so "10" comes before "2".
    auto tagOf = [](const Handle<GameObject>& h) -> std::string { return h.get() ? h.get()->tag() : std::string(); };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Handle<GameObject>& a, const Handle<GameObject>& b) { return tagOf(a) < tagOf(b); });
    tiles = std::move(sorted);
}

void LeaderboradRankingsWorld::SetLevelCategory(LevelManager::LevelCategory c) {
    category = c;
    if (ui::Text* t = header.get()) t->SetText(Utilities::GetDisplayStringForLevelCategory(c));
}

// Ranks 3, 0, -1 and 5 give 8 here, and CountOfTilesWithRank gives 2 for the same tiles: a rank of
// 0 adds nothing and is not counted.
int32_t LeaderboradRankingsWorld::GetTotalRankAccumulator() const {
    int32_t total = 0;
    for (const Handle<GameObject>& tile : tiles)
        if (LeaderboardRankingItem* item = ItemOf(tile); item && item->rank >= 0) total += item->rank;
    return total;
}

int32_t LeaderboradRankingsWorld::CountOfTilesWithRank() const {
    int32_t count = 0;
    for (const Handle<GameObject>& tile : tiles)
        if (LeaderboardRankingItem* item = ItemOf(tile); item && item->rank > 0) ++count;
    return count;
}

LeaderboradRankingsWorld* LeaderboradRankingsWorld::Create(ui::RectTransform* parent) {
    ui::RectTransform* root = ui::RectTransform::Create("LeaderboradRankingsWorld", parent);
    root->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 140.0f});
    auto* world = root->gameObject()->AddComponent<LeaderboradRankingsWorld>();
    ui::Text* header = ui::DefaultControls::CreateText(root, "", "Header");
    header->SetFontSize(20);
    header->rectTransform()->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {600.0f, 28.0f});
    world->header = header;
    ui::Text* average = ui::DefaultControls::CreateText(root, "", "Average Rank");
    average->SetFontSize(14);
    average->rectTransform()->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {380.0f, 28.0f});
    world->averageRank = average;
    ui::RectTransform* list = ui::RectTransform::Create("List", root);
    list->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {1000.0f, 100.0f});
    // Lines up the tiles that AddTile parents here, which is why no position is set per tile.
    list->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    world->listContainer = list;
    return world;
}

}  // namespace vz::game
