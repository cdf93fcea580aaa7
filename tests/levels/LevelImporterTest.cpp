/*
 * Runs the importer for first-design levels against temporary resource and data folders. Tests
 * write one encoded resource, load it and look at the flat object list that results, or ask where
 * a level file lies under the internal files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "levels/LevelImporter.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;

class LevelImporterTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Read before the root is replaced, because TearDown puts this value back.
        previous = AppPaths::ResourceFolder();
        AppPaths::SetResourceRoot(resources.path());
        AppPaths::SetDataRoot(data.path());
        fs::create_directories(resources.path() / "levels");
        importer = GameObject::Create("importer")->AddComponent<LevelImporter>();
    }
    // The roots are reset while the temporary folders still exist; those go when the fixture
    // itself is destroyed.
    void TearDown() override {
        AppPaths::SetResourceRoot(previous);
        AppPaths::SetDataRoot({});
        EngineTest::TearDown();
    }
    // The file name is fixed: the importer reads the resource "broken" whatever level name
    // LoadLevel is given.
    void WriteResource(std::string_view text) {
        vz::testing::WriteFile(resources.path() / "levels" / "broken.json", text);
    }

    fs::path previous;
    vz::testing::TempDir resources, data;
    LevelImporter* importer = nullptr;
};

TEST_F(LevelImporterTest, ReadsEveryObjectOfAFirstDesignLevel) {
    WriteResource(Base64::Encode(std::string_view(
        R"({"Objects":[{"type":"Anchor","name":"a","x":1.5,"y":-2,"sx":1,"id":3.9,"timeSetting":2.5},7,
                       {"type":"Rock","name":"r","rz":90}],
            "SpawnPoint":{"type":"Spawn","x":-4},"TargetPoint":{"type":"Target","x":9},
            "LevelParameters":{"type":"Parameters","name":"p"}})")));
    ASSERT_TRUE(importer->LoadLevel("anything"));
    // The bare 7 is skipped. The list holds the two entries of Objects, then spawn point, target
    // point and level parameters, at indexes 2, 3 and 4.
    ASSERT_EQ(importer->objects.size(), 5u);
    const LevelImportParameters& a = importer->objects[0];
    EXPECT_EQ(a.typeString, "Anchor");
    EXPECT_EQ(a.x, 1.5f);
    EXPECT_EQ(a.y, -2.0f);
    // Fractions are cut off, not rounded: 3.9 gives 3, and the time setting 2.5 gives 2.
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(a.timeSetting, 2);
    EXPECT_EQ(importer->objects[1].rz, 90.0f);
    EXPECT_EQ(importer->objects[2].typeString, "Spawn");
    EXPECT_EQ(importer->objects[4].name, "p");
}

TEST_F(LevelImporterTest, AMissingOrUnreadableResourceReadsNothing) {
    LogCapture cap;
    EXPECT_FALSE(importer->LoadLevel("x"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Can't Resources.Load: broken"));
    // Each text overwrites the same file, and neither may leave objects behind.
    for (const char* text : {"not base64!", "bm90IGpzb24="}) {
        WriteResource(text);
        EXPECT_FALSE(importer->LoadLevel("x")) << text;
    }
    EXPECT_TRUE(importer->objects.empty());
}

TEST_F(LevelImporterTest, FindsALevelFileUnderTheInternalFiles) {
    LogCapture cap;
    EXPECT_EQ(importer->FindLevelFile("old"), "");
    // A failed search logs one line for each of the two places it tried.
    EXPECT_EQ(cap.Count(LogLevel::Info), 2u);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Can't find internal://files/levels/old.json"));
    fs::create_directories(AppPaths::InternalFilesFolder() / "levels");
    vz::testing::WriteFile(AppPaths::InternalFilesFolder() / "levels" / "old.json", "{}");
    EXPECT_EQ(fs::path(importer->FindLevelFile("old")), AppPaths::InternalFilesFolder() / "levels" / "old.json");
    EXPECT_EQ(importer->FindLevelFile("../old"), "");
}

}  // namespace
}  // namespace vz::game
