#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace vz::testing {

// A private X server (Xvfb) for the life of the object, so window tests run the same on a machine
// with no display at all. DISPLAY points at it meanwhile; the old value comes back afterwards.
class VirtualDisplay {
public:
    static constexpr const char* kServer = "/usr/bin/Xvfb";

    VirtualDisplay(int width, int height) {
        if (::access(kServer, X_OK) != 0) return;
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        // The server writes its display number to fd 3 once it accepts clients.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const char* argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
        const bool spawned =
            ::posix_spawn(&pid_, kServer, &actions, nullptr, const_cast<char* const*>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (!spawned) {
            pid_ = -1;
            ::close(fds[0]);
            return;
        }
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&wait, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty() || c != '\n') return;
        display_ = ":" + number;
        if (const char* old = std::getenv("DISPLAY")) {
            savedDisplay_ = old;
            hadDisplay_ = true;
        }
        ::setenv("DISPLAY", display_.c_str(), 1);
    }

    ~VirtualDisplay() {
        if (!display_.empty()) {
            if (hadDisplay_) ::setenv("DISPLAY", savedDisplay_.c_str(), 1);
            else ::unsetenv("DISPLAY");
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N" once the server is up; empty when it could not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string savedDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace vz::testing
