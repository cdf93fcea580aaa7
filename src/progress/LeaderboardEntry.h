#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vz::game {

// One row of a leaderboard, copied by value into the widgets that show it.
struct LeaderboardEntry {
    std::string name;
    int32_t rank = 0;
    int32_t score = 0;
    // The player's own row, which the leaderboard shows highlighted.
    bool isPlayer = false;
    uint64_t ugcHandle = 0;
    uint64_t steamId = 0;

    LeaderboardEntry() = default;
    LeaderboardEntry(std::string name_, int32_t rank_, int32_t score_, uint64_t ugcHandle_, uint64_t steamId_)
        : name(std::move(name_)), rank(rank_), score(score_), ugcHandle(ugcHandle_), steamId(steamId_) {}
    bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace vz::game
