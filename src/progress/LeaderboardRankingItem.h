#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// One level's tile in the ranking overview: its prefix, the player's rank and percentile.
class LeaderboardRankingItem : public Component {
public:
    Handle<ui::Text> levelPrefix;
    Handle<ui::Text> rankObject;
    Handle<ui::Text> percentile;
    int32_t rank = 0;
    std::string level;

    // "#r" ("-" for 0 or less); p clamped to 1..99 shows "Top p%" below 50, else "Bottom (100-p)%",
    // and "-" for 0 or less.
    void Set(const std::string& levelName, int32_t r, int32_t p);
    int32_t GetRank() const { return rank; }
    void SetLevelName(const std::string& s) { level = s; }
    const std::string& GetLevelName() const { return level; }

    static std::string RankText(int32_t r);
    static std::string PercentileText(int32_t p);

    // A plain tile under parent: prefix, rank and percentile one above the other.
    static LeaderboardRankingItem* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
