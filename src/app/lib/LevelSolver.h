#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/LevelDescription.h"
#include "app/lib/RunVerdict.h"
#include "app/lib/TrialPool.h"

namespace vz::game {

// Looks for a level's cheapest bridge: candidates of the level's lesson (a road deck alone, with a
// truss above or below, under an arch, hung on stays) and the author's plan, or for a mechanism's
// lesson the author's plan alone; each run through the executable's level runner. The cheapest
// candidate that wins, and the author's plan when it wins too, is pruned (the piece whose removal
// keeps the win and saves most goes, again and again) and then cheapened (a cheaper material where it
// keeps the win); the cheaper bridge so found is the solution. A win here: won with nothing broken, stress within 90 %
// (or a lower limit an author asks for, to leave a wider margin); the budget does not count, since the
// level's budget is made from the bridge found.
class LevelSolver {
public:
    // The highest stress a shipped solution may reach.
    static constexpr double kMaxStress = 90.0;

    struct Candidate {
        std::string name;  // "truss above, steel, 2.5 m"
        BridgePlan plan;
    };
    struct Outcome {
        bool won = false;
        BridgePlan plan;  // unused anchors left out
        int32_t cost = 0;
        std::string from;  // the candidate it grew from
        RunVerdict verdict;  // the runner's verdict of the plan's last winning run
        int runs = 0;
        // Per candidate tried: its name, price and how its run went ("won", "broke", "stress 93 %",
        // "failed", "timeout", "no verdict").
        struct Tried {
            std::string name;
            int32_t cost = 0;
            std::string how;
        };
        std::vector<Tried> candidates;
    };

    // The lesson's candidates that stay within the level's materials, counts and piece lengths; for
    // a lesson of mechanisms (draw bridges, lifts, checkpoints ...), the author's plan alone.
    static std::vector<Candidate> Candidates(const LevelDescription& level);
    // Whether a run's verdict is a win the solver keeps: won, nothing broken, stress within maxStress
    // (never above kMaxStress).
    static bool Keeps(const RunVerdict& verdict, double maxStress = kMaxStress);
    // Candidates (the author's plan one of them), pruning and cheapening, with the runs on the pool's
    // workers and their files under workFolder.
    static Outcome Solve(const LevelDescription& level, const std::filesystem::path& workFolder, const TrialPool& pool,
                         double maxStress = kMaxStress);

    // The plan as a description file writes it ({"anchors": [...], "split": [...], "pieces": [...]}),
    // on one line; levelAnchors is the count of the level's own anchors the numbering starts with.
    static std::string PlanJson(const BridgePlan& plan, size_t levelAnchors);
};

}  // namespace vz::game
