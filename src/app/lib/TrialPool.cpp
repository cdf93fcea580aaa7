/*
 * Runs many level runs in forked child processes, a limited number at a time, and gathers their
 * results in the order given. RunAll fills the free slots, then polls its children and passes a
 * finished one to Collect. A child sends its exit code through its process status and its verdict
 * through a file, whose path both sides get from VerdictFileOf.
 */
#include "app/lib/TrialPool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/storage/FileSystem.h"

namespace vz {
namespace {

constexpr size_t kDefaultWorkers = 5;
constexpr size_t kMostWorkers = 64;

std::string VerdictFileOf(const LevelRunner::Options& run) {
    // The default lies beside the data folder, not in it: "runs/7" gives "runs/7-verdict.json".
    return run.verdictFile.empty() ? run.dataDir + "-verdict.json" : run.verdictFile;
}

// The child's whole life: the run, its verdict in the file, and out without the parent's exit work.
[[noreturn]] void RunChild(LevelRunner::Options run) {
    // The runner's verdict line and its log would interleave with the parent's report.
    const int quiet = ::open("/dev/null", O_WRONLY);
    // If the null device cannot be opened, the run goes on with the parent's streams.
    if (quiet >= 0) {
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
    }
    int code = 2;
    // An exception must not leave this function, or the child would unwind into its own copy of
    // RunAll.
    try {
        code = LevelRunner::Run(run).exitCode;
    } catch (...) {
        code = 2;
    }
    ::_exit(code);
}

LevelRunner::Result Collect(const LevelRunner::Options& run, int status) {
    LevelRunner::Result result;
    if (!WIFEXITED(status)) {
        Log::Error("The run of '{}' died (status {})", run.level, status);
        return result;
    }
    // The exit code is kept even when the verdict file is missing or cannot be parsed.
    result.exitCode = WEXITSTATUS(status);
    std::optional<std::string> text = FileSystem::ReadFile(VerdictFileOf(run), 1u << 20);
    if (!text) return result;
    std::string line = *text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    result.verdict = game::RunVerdict::FromJson(line);
    // The text is stored just when it parsed, so json and verdict are filled together.
    if (result.verdict) result.json = std::move(line);
    return result;
}

}  // namespace

// Zero becomes one; with no slots RunAll would start nothing and never finish.
TrialPool::TrialPool(size_t workers) : workers_(std::clamp<size_t>(workers, 1, kMostWorkers)) {}

size_t TrialPool::WorkersFromEnvironment() {
    const char* value = std::getenv("VZ_JOBS");
    if (!value || !*value) return kDefaultWorkers;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    // The whole text must be a number: "8" is taken, while "8x", "0" and "65" give the default. A
    // number too large for long is capped by strtol and fails the upper limit.
    if (*end != '\0' || n < 1 || n > static_cast<long>(kMostWorkers)) return kDefaultWorkers;
    return static_cast<size_t>(n);
}

std::vector<LevelRunner::Result> TrialPool::RunAll(const std::vector<LevelRunner::Options>& runs) const {
    std::vector<LevelRunner::Result> results(runs.size());
    std::vector<std::pair<pid_t, size_t>> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && running.size() < workers_) {
            LevelRunner::Options run = runs[next];
            run.verdictFile = VerdictFileOf(run);
            // A file left by an earlier run would otherwise pass for this one's verdict if the
            // child wrote none.
            FileSystem::Delete(run.verdictFile);
            // Whatever the parent buffered must not be written twice by the child.
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid == 0) RunChild(std::move(run));
            // A run that could not be forked is not tried again; its place keeps the default
            // result.
            if (pid < 0) Log::Error("No process for the run of '{}'", run.level);
            else running.emplace_back(pid, next);
            ++next;
        }
        bool reaped = false;
        for (size_t i = 0; i < running.size();) {
            int status = 0;
            // Asks after one known process without waiting, so other children of this process are
            // left alone.
            const pid_t done = ::waitpid(running[i].first, &status, WNOHANG);
            if (done == 0) {
                ++i;
                continue;
            }
            // If waitpid fails, the entry is still removed below, and its result stays at the
            // default.
            if (done == running[i].first) results[running[i].second] = Collect(runs[running[i].second], status);
            // The next entry moves into this place, so i does not advance here.
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            reaped = true;
        }
        if (!reaped && !running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return results;
}

}  // namespace vz
