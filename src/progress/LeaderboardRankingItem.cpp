/*
 * Builds a small tile with three stacked texts and formats a level's rank and percentile into
 * them. Set writes the texts through the handles Create stored and keeps the raw rank, which the
 * world group later sums and counts.
 */
#include "progress/LeaderboardRankingItem.h"

#include <algorithm>

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace vz::game {

std::string LeaderboardRankingItem::RankText(int32_t r) { return r <= 0 ? std::string("-") : "#" + std::to_string(r); }

std::string LeaderboardRankingItem::PercentileText(int32_t p) {
    if (p <= 0) return "-";
    // The upper bound keeps the "Bottom" figure at 1 or more: 150 becomes 99 and shows "Bottom
    // 1%". At the switch, 49 shows "Top 49%" and 50 shows "Bottom 50%".
    p = std::clamp(p, 1, 99);
    return p < 50 ? "Top " + std::to_string(p) + "%" : "Bottom " + std::to_string(100 - p) + "%";
}

// Fills only the shown prefix and leaves level alone; lookups by level name need SetLevelName as
// well.
void LeaderboardRankingItem::Set(const std::string& levelName, int32_t r, int32_t p) {
    if (ui::Text* t = levelPrefix.get()) t->SetText(levelName);
    if (ui::Text* t = rankObject.get()) t->SetText(RankText(r));
    rank = r;
    if (ui::Text* t = percentile.get()) t->SetText(PercentileText(p));
}

LeaderboardRankingItem* LeaderboardRankingItem::Create(ui::RectTransform* parent) {
    ui::Image* tile = ui::DefaultControls::CreatePanel(parent, "LeaderboardRankingItem");
    tile->SetColor(Color(0.16f, 0.19f, 0.25f, 1.0f));
    tile->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 84.0f});
    auto* item = tile->gameObject()->AddComponent<LeaderboardRankingItem>();
    const char* names[] = {"Prefix", "Rank", "Percentile"};
    // Matched to names by index, so both arrays must keep the same order.
    Handle<ui::Text>* fields[] = {&item->levelPrefix, &item->rankObject, &item->percentile};
    for (int i = 0; i < 3; ++i) {
        ui::Text* t = ui::DefaultControls::CreateText(tile->rectTransform(), "", names[i]);
        t->SetFontSize(i == 1 ? 20 : 14);
        t->SetAlignment(ui::TextAnchor::MiddleCenter);
        t->SetRaycastTarget(false);
        t->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -4.0f - 26.0f * static_cast<float>(i)}, {92.0f, 24.0f});
        *fields[i] = t;
    }
    return item;
}

}  // namespace vz::game
