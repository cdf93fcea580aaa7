#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <random>
#include <thread>

// Crash and restart tests need a real second process: the store must survive the writer's death,
// not just a destructor that never ran.
namespace vz::testing {

// Runs body in a forked child and returns its exit code (-1 when it did not exit normally).
template <typename Body>
int RunInChild(Body body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 98;
        try {
            code = body();
        } catch (...) {
            code = 99;
        }
        ::_exit(code);
    }
    if (pid < 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts a child that loops for ever; body calls ready() once its first cycle is on disk. The parent
// waits for that, lets the child run a random extra while, then kills it with SIGKILL.
// Returns true when the child reported ready and died from the kill.
template <typename Body>
bool RunAndKill(Body body, std::mt19937& rng, int maxExtraMs) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        int readyFd = fds[1];
        auto ready = [readyFd] {
            char c = 'r';
            (void)!::write(readyFd, &c, 1);
        };
        int code = 98;
        try {
            code = body(ready);
        } catch (...) {
            code = 99;
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return false;
    }
    char c = 0;
    bool gotReady = ::read(fds[0], &c, 1) == 1;
    ::close(fds[0]);
    if (gotReady) {
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, maxExtraMs * 1000)(rng)));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return gotReady && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace vz::testing
