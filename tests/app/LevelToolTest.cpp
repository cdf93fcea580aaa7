#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelGenerator.h"
#include "app/lib/LevelTool.h"
#include "AppRun.h"
#include "engine/storage/FileSystem.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path DataFolder() { return fs::path(VZ_SOURCE_DIR) / "data"; }

// A small, valid world: one 8 m span with a road deck under a wooden truss.
Json SmallWorld() {
    return Json::parse(R"({"world": "Alpine", "levels": [{
        "name": "Easy_001", "title": "8m Simple Bridge", "lesson": "spans",
        "terrains": [{"terrainType": 0, "index": 0, "pos": [0, 0]}, {"terrainType": 1, "index": 0, "pos": [8, 0]}],
        "anchors": [[0, 0], [8, 0]],
        "vehicleEvents": [{"vehicleType": "Car", "pos": [-6, 0.5], "targetGroup": 1}],
        "targetFlags": [{"pos": [13, 0], "id": 1}],
        "materials": {"road": 99, "wood": 99},
        "solution": {"anchors": [[2, 0], [4, 0], [6, 0], [1, 1.5]],
                     "pieces": [["road", 0, 2], ["road", 2, 3], ["road", 3, 4], ["road", 4, 1], ["wood", 0, 5]]}}]})");
}

class LevelTool : public vz::testing::EngineTest {};

const LevelDescription* FindShippedLevel(std::vector<WorldDescription>& worlds, const std::string& name) {
    if (worlds.empty())
        for (const fs::path& file : game::LevelTool::DefaultWorldFiles()) {
            std::string error;
            if (auto world = LevelDescriptionReader::ReadFile(file, error)) worlds.push_back(std::move(*world));
        }
    for (const WorldDescription& world : worlds)
        for (const LevelDescription& level : world.levels)
            if (level.name == name) return &level;
    return nullptr;
}

// The game executable as a program of its own, output dropped; its exit code, or -1.
int RunGameProgram(const std::vector<std::string>& args) {
    std::vector<std::string> all{VZ_GAME_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(LevelTool, GeneratingTheShippedWorldsAgainGivesTheShippedFilesByteForByte) {
    vz::testing::TempDir out;
    const std::vector<fs::path> files = game::LevelTool::DefaultWorldFiles();
    ASSERT_FALSE(files.empty());
    size_t compared = 0;
    for (const fs::path& file : files) {
        std::string error;
        auto world = LevelDescriptionReader::ReadFile(file, error);
        ASSERT_TRUE(world) << error;
        ASSERT_TRUE(LevelGenerator::WriteWorld(*world, out.path(), error)) << error;
        for (const LevelDescription& level : world->levels) {
            for (const fs::path& rel : {fs::path("levels") / (level.name + ".json"),
                                       fs::path("Solutions") / (level.name + "_solution.txt")}) {
                auto made = FileSystem::ReadFile(out.path() / rel, 1u << 22);
                auto shipped = FileSystem::ReadFile(DataFolder() / rel, 1u << 22);
                ASSERT_TRUE(made && shipped) << rel;
                EXPECT_EQ(*made, *shipped) << rel << " differs: run vuzazev-levels generate";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0u);
}

// The tool's proof is the executable's own run: the same verdict, byte for byte, as the game program
// started on its own with the stored solution (one event and two, one vehicle and two).
TEST_F(LevelTool, TheProofsVerdictIsTheGameProgramsVerdictByteForByte) {
    NoDisplay noDisplay;
    std::vector<WorldDescription> worlds;
    vz::testing::TempDir work;
    for (const char* name : {"Easy_001", "DoubleDangle"}) {
        SCOPED_TRACE(name);
        const LevelDescription* level = FindShippedLevel(worlds, name);
        ASSERT_NE(level, nullptr);
        const game::LevelTool::Proof proof = game::LevelTool::ProveLevel(*level, work.path() / "tool");
        EXPECT_TRUE(proof.problem.empty()) << proof.problem;
        const fs::path verdict = work.path() / (std::string(name) + "-verdict.json");
        const fs::path solution = DataFolder() / "Solutions" / (std::string(name) + "_solution.txt");
        EXPECT_EQ(RunGameProgram({"--headless", "--data-dir", (work.path() / name).string(), "--level", name, "--bridge",
                                  solution.string(), "--verdict", verdict.string()}),
                  0);
        const auto text = FileSystem::ReadFile(verdict, 1 << 20);
        ASSERT_TRUE(text);
        EXPECT_EQ(proof.solution.ToJson() + "\n", *text);
    }
}

TEST_F(LevelTool, BadDescriptionsAreRefusedNamingTheLevelAndTheKey) {
    struct Case {
        const char* what;
        void (*spoil)(Json&);
        const char* key;
    };
    const std::vector<Case> cases{
        {"anchor off the grid", [](Json& l) { l["anchors"][1] = Json::array({8.1, 0}); }, "anchors[1]"},
        {"plan anchor off the grid", [](Json& l) { l["solution"]["anchors"][0] = Json::array({2, 0.3}); },
         "solution.anchors[0]"},
        {"unknown vehicle", [](Json& l) { l["vehicleEvents"][0]["vehicleType"] = "Tank"; }, "vehicleEvents[0].vehicleType"},
        {"vehicle without its flag", [](Json& l) { l["targetFlags"][0]["id"] = 2; }, "vehicleEvents[0].targetGroup"},
        {"terrain piece that does not exist", [](Json& l) { l["terrains"][0]["index"] = 7; }, "terrains[0].index"},
        {"material not offered", [](Json& l) { l["materials"].erase("wood"); }, "solution.pieces[4]"},
        {"piece too long", [](Json& l) { l["solution"]["pieces"][0] = Json::array({"road", 0, 3}); }, "solution.pieces[0]"},
        {"count out of range", [](Json& l) { l["materials"]["road"] = 100; }, "materials.road"},
        {"unknown material", [](Json& l) { l["materials"]["gold"] = 1; }, "materials.gold"},
        {"title not the catalogue's", [](Json& l) { l["title"] = "Some Bridge"; }, "title"},
        {"level of another world", [](Json& l) { l["name"] = "Easy_006"; }, "name"},
        {"no solution", [](Json& l) { l.erase("solution"); }, "solution"},
        {"split of an anchor the level does not have", [](Json& l) { l["solution"]["split"] = Json::array({2}); },
         "solution.split"},
    };
    for (const Case& c : cases) {
        Json world = SmallWorld();
        c.spoil(world["levels"][0]);
        std::string error;
        EXPECT_FALSE(LevelDescriptionReader::Read(world.dump(), error)) << c.what;
        const std::string level = world["levels"][0]["name"].get<std::string>();
        EXPECT_NE(error.find(level + ": " + c.key), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(LevelDescriptionReader::Read(SmallWorld().dump(), error)) << error;
}

TEST_F(LevelTool, ARefusedWorldWritesNothing) {
    vz::testing::TempDir out;
    Json world = SmallWorld();
    world["levels"].push_back(world["levels"][0]);
    world["levels"][1]["name"] = "Easy_002";
    world["levels"][1]["title"] = "10m Simple Bridge";
    world["levels"][1]["anchors"][0] = Json::array({0.1, 0});
    const fs::path file = out.path() / "alpine.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, world.dump()));
    const fs::path data = out.path() / "data";
    std::string out_arg = data.string(), file_arg = file.string();
    std::vector<char*> argv{const_cast<char*>("vuzazev-levels"), const_cast<char*>("generate"),
                            const_cast<char*>("--out"), out_arg.data(), file_arg.data()};
    EXPECT_EQ(game::LevelTool::Main(static_cast<int>(argv.size()), argv.data()), 1);
    EXPECT_FALSE(fs::exists(data)) << "the first, valid level must not be written either";
}

TEST_F(LevelTool, BudgetsFollowTheCheapestBridgeWithTheWorldsSlack) {
    struct Case {
        int32_t cost;
        float slack;
        int32_t budget;
    };
    // Up to the next $500, above $20,000 the next $1,000; never 0.
    for (const Case& c : std::vector<Case>{{5272, 0.4f, 7500}, {5000, 0.0f, 5000}, {5001, 0.0f, 5500},
                                           {15000, 0.4f, 21000}, {19000, 0.1f, 21000}, {0, 0.4f, 500}})
        EXPECT_EQ(LevelGenerator::BudgetFor(c.cost, c.slack), c.budget) << c.cost << " at " << c.slack;

    LevelDescription level;
    level.title = "12m Simple Bridge";
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 0, 15), 0.4f);
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 14, 15), 0.1f);
    EXPECT_NEAR(LevelGenerator::SlackFor(level, 7, 15), 0.25f, 1e-6f);
    level.title = "Low Budget Bridge";
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 10, 15), 0.05f);
    level.slack = 0.2f;
    EXPECT_FLOAT_EQ(LevelGenerator::SlackFor(level, 10, 15), 0.2f);
}

TEST_F(LevelTool, TheCatalogueLineNamesTheBudgetAndEachKindOfVehicleOnce) {
    LevelGenerator::LoadEnglishTerms();
    LevelConfig config;
    config.resources.budget = 10000;
    config.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 1, 1, false, 0, 1, 0, false);
    EXPECT_EQ(LevelGenerator::CatalogueLine(config), "$10,000 - City Car");
    config.AddVehicleEvent(Static::VehicleType::StationWagon, {}, 0, 1, 1, false, 0, 1, 0, false);
    config.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 1, 1, false, 0, 1, 0, false);
    EXPECT_EQ(LevelGenerator::CatalogueLine(config), "$10,000 - City Car & Station Wagon");
    config.AddVehicleEvent(Static::VehicleType::DumpTruck, {}, 0, 1, 1, false, 0, 1, 0, false);
    config.resources.budget = 200000;
    EXPECT_EQ(LevelGenerator::CatalogueLine(config), "$200,000 - City Car, Station Wagon & Dump Truck");
}

}  // namespace
}  // namespace vz::game
