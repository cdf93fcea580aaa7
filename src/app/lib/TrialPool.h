#pragma once

#include <cstddef>
#include <vector>

#include "app/lib/LevelRunner.h"

namespace vz {

// Runs level runs side by side. The engine and the world are one per process, so each run gets a
// child process of its own, forked from this one as it stands (no program started, no command line
// built), and reports through the runner's verdict file. Every run starts from the same state of
// the parent, whatever ran before, so verdicts are the same whichever order or worker gives them.
class TrialPool {
public:
    // At most this many runs at a time (at least one).
    explicit TrialPool(size_t workers);

    // The worker count of VZ_JOBS: a whole number from 1 to 64; 5 when unset or anything else.
    static size_t WorkersFromEnvironment();

    // Each run as LevelRunner::Run makes it, results in the order of the runs. A run's dataDir should
    // be a fresh folder; its verdict goes to its verdictFile, or beside dataDir when none is named.
    // A run whose process could not start or died reports exit code 2 and no verdict.
    std::vector<LevelRunner::Result> RunAll(const std::vector<LevelRunner::Options>& runs) const;

    size_t Workers() const { return workers_; }

private:
    size_t workers_;
};

}  // namespace vz
