// Writes the game's files in a tight loop until it is killed, so a test can kill it at random
// moments and check what an interrupted write leaves behind.
//   save_kill_driver slots <data folder>   rewrites the slot "K/0" with generation 1, 2, 3, ...
//                                          and prints one byte after the first write
//   save_kill_driver progress <data folder> starts the progress store, then each frame sets world
//                                          index n and wins 3n and writes; one byte after the first
//   save_kill_driver start <data folder>   starts the progress store as a run does, then exits
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/UserProgressManager.h"

namespace {

using vz::game::UserProgressManager;

// Generation n holds n % 40 + 1 anchors and the display name "gen n": a reader can tell a torn
// file from a whole one.
std::vector<UserProgressManager::ObjectSaveParameters> Bridge(long generation) {
    std::vector<UserProgressManager::ObjectSaveParameters> records;
    for (long i = 0; i <= generation % 40; ++i)
        records.emplace_back(static_cast<int>(i + 1), 0, 0, vz::Vector2{static_cast<float>(i), 1.0f}, 0);
    return records;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s slots|progress|start <data folder>\n", argv[0]);
        return 2;
    }
    vz::AppPaths::SetDataRoot(argv[2]);
    if (std::strcmp(argv[1], "start") == 0) {
        UserProgressManager::Instance()->LoadProgress();
        return 0;
    }
    if (std::strcmp(argv[1], "progress") == 0) {
        UserProgressManager* store = UserProgressManager::Instance();
        store->LoadProgress();
        for (int generation = 1;; ++generation) {
            store->SetCurrentWorldIndex(generation);
            store->GetUserProgressContainer()->winsCount = generation * 3;
            store->Update();
            if (generation == 1) {
                std::fputc('w', stdout);
                std::fflush(stdout);
            }
        }
    }
    if (std::strcmp(argv[1], "slots") == 0) {
        std::string slot = UserProgressManager::SaveRoot() + "K/0";
        for (long generation = 1;; ++generation) {
            UserProgressManager::SaveCampaignLevelProgressToFullFilePath(Bridge(generation), slot,
                                                                         "gen " + std::to_string(generation));
            // The test kills only after this first whole write.
            if (generation == 1) {
                std::fputc('w', stdout);
                std::fflush(stdout);
            }
        }
    }
    return 2;
}
