#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vz::game {

// Which runs a budget histogram counts.
enum class StatsType : int32_t { Unassigned = 0, BudgetNoBreak = 1, BudgetBreak = 2, Count = 3 };

// One bin of a budget histogram: the players whose spend fell between the two amounts.
struct StatsItem {
    float lowRange = 0.0f;
    float highRange = 0.0f;
    int32_t count = 0;
    bool operator==(const StatsItem&) const = default;
};

// One budget histogram of one level and kind, its bins in the order of the source text.
struct StatsContainer {
    std::vector<StatsItem> items;
    StatsType statsType = StatsType::Unassigned;
    // The catalogue level name, compared exactly.
    std::string levelName;
    bool operator==(const StatsContainer&) const = default;
};

}  // namespace vz::game
