#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressContainer.h"
#include "progress/UserProgressManager.h"
#include "support/DataFolderFixture.h"
#include "support/TempDir.h"

extern char** environ;

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using UPM = UserProgressManager;

// The child's standard output goes to `output` when given, else with its log lines to /dev/null.
pid_t Spawn(const std::vector<std::string>& args, int output = -1) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Starts the writer and returns once it has written once; -1 when it does not get that far.
pid_t SpawnWriter(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    pid_t pid = Spawn(args, pipeEnds[1]);
    ::close(pipeEnds[1]);
    char byte = 0;
    ssize_t n = pid > 0 ? ::read(pipeEnds[0], &byte, 1) : 0;
    ::close(pipeEnds[0]);
    return n == 1 ? pid : -1;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

std::vector<std::string> TemporaryFiles(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(entry.path());
    return found;
}

class InterruptedSlotWrites : public vz::testing::DataFolderTest {
protected:
};

// Kills land anywhere in a write: before the temporary file, between its creation and the rename,
// after it. Each time the slot holds one whole generation, the save root lists nothing else, and
// the next start removes every temporary file the dead writers left.
TEST_F(InterruptedSlotWrites, AKilledWriterLeavesOldOrNewContentAndNoExtraFile) {
    const std::string slot = UPM::SaveRoot() + "K/0";
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> delayMicros(0, 1500);
    // Each run costs a start and a synced write (tens of milliseconds), so a hundred-odd kills keep it short.
    constexpr int kKills = 120;
    long lastGeneration = 0;
    int leftOvers = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = SpawnWriter({VZ_SAVE_KILL_DRIVER, "slots", temp.str()});
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = Wait(child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the driver stopped by itself";

        std::string name = UPM::GetDisplayNameForCloudSaveFile(slot);
        ASSERT_TRUE(name.starts_with("gen ")) << "kill " << kill << ": '" << name << "'";
        long generation = std::stol(name.substr(4));
        ASSERT_EQ(UPM::Instance()->LoadLevelProgressFromFile(slot).size(), static_cast<size_t>(generation % 40 + 1))
            << "kill " << kill;
        ASSERT_EQ(UPM::GetExistingCloudSaveFiles(), std::vector<std::string>{slot}) << "kill " << kill;
        lastGeneration = generation;
        leftOvers += static_cast<int>(TemporaryFiles(temp.path()).size());
    }
    EXPECT_GT(lastGeneration, 0);
    pid_t clean = Spawn({VZ_SAVE_KILL_DRIVER, "start", temp.str()});
    ASSERT_GT(clean, 0);
    ASSERT_EQ(Wait(clean), 0);
    EXPECT_TRUE(TemporaryFiles(temp.path()).empty());
    RecordProperty("leftOverTemporaryFilesSeen", leftOvers);
}

// The progress store rewrites its file every frame: a kill at any moment leaves the record of the
// write before or of the interrupted one, never a damaged or older file, and the next start removes
// the dead writer's temporary file.
TEST_F(InterruptedSlotWrites, AKilledProgressStoreLeavesAWholeRecord) {
    const fs::path file = UPM::ProgressFilePath();
    std::mt19937 random(4102);
    std::uniform_int_distribution<int> delayMicros(0, 1500);
    constexpr int kKills = 100;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = SpawnWriter({VZ_SAVE_KILL_DRIVER, "progress", temp.str()});
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(Wait(child)));

        auto text = FileSystem::ReadFile(file);
        ASSERT_TRUE(text) << "kill " << kill;
        auto record = UserProgressContainer::LoadFromJSON(BridgeSaveCodec::Decode(*text));
        ASSERT_TRUE(record) << "kill " << kill;
        ASSERT_GE(record->currentWorldIndex, 1) << "kill " << kill;
        ASSERT_EQ(record->winsCount, record->currentWorldIndex * 3) << "kill " << kill;
        ASSERT_FALSE(FileSystem::Exists(temp.path() / "progress.bytes.bad")) << "kill " << kill;
    }
    pid_t start = Spawn({VZ_SAVE_KILL_DRIVER, "start", temp.str()});
    ASSERT_GT(start, 0);
    ASSERT_EQ(Wait(start), 0);
    EXPECT_TRUE(TemporaryFiles(temp.path()).empty());
}

}  // namespace
}  // namespace vz::game
