#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/PrefabAssets.h"
#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "creator/CreatorUIGameSpaceUI.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/MainLoop.h"
#include "engine/ui/Selectable.h"
#include "levels/LevelParametersScript.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/LevelManager.h"
#include "levels/NumberItemFlag.h"
#include "levels/TerrainComponent.h"
#include "engine/time/Time.h"
#include "levels/RecordingProgress.h"
#include "pieces/AnchorBehaviourScript.h"
#include "support/EngineFixture.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/NotificationBox.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/UIManager.h"
#include "world/GameWorldScene.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Level = LevelManager::Level;

std::string Fixture(const char* name) { return std::string(VZ_SOURCE_DIR) + "/tests/world/fixtures/" + name; }

class LevelSetUp : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
        Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }
    // Enters a level file as a workshop-style level, as the command line does, and runs the frames
    // that load the world scene and set the level up.
    static WorldBehaviourScript* Enter(const std::string& path) {
        LevelManager::Instance()->LoadLevelExplicit(
            Level(path, LevelManager::LevelCategory::Other, "Fixture", "", LevelManager::FileType::WorkshopItem, "Ada"));
        Frames(2);
        return FindObjectOfType<WorldBehaviourScript>(false);
    }
    static std::vector<int32_t> Ids(const std::vector<Handle<GameObject>>& list) {
        std::vector<int32_t> out;
        for (const auto& h : list) out.push_back(h->GetComponent<AnchorBehaviourScript>()->objectID);
        return out;
    }
    std::unique_ptr<testing::RecordingProgress> progress = std::make_unique<testing::RecordingProgress>();
};

std::string MarkerText(GameObject* marker) { return marker->GetComponent<NumberItemFlag>()->GetText(); }

TEST_F(LevelSetUp, LevelFilesComeUpWithBoundsAnchorsCameraAndDescription) {
    struct Row {
        const char* file;
        int32_t right;
        float maxHeight, minHeight;
        std::vector<int32_t> ids;  // in the order the anchors are found
        std::string budgetLine;
        float cameraSize;  // at 1280 x 720
        Vector3 camera;
    };
    const std::string unlimited = ScriptLocalization::Unlimited();
    const std::vector<Row> rows{
        // The rightmost piece is the mirrored end at 12.5: it competes as 24.5 and gives 12 + 12.
        {"mirrored_end.json", 24, 0.0f, -1.0f, {1, 2}, "$12,500", 6.75f, {6.0f, 0.7953125f, -30.0f}},
        // An unmirrored middle piece at 16.7 gives 16 + 12. The unset first id would be 1, which the
        // next anchor carries, so it takes 2; the last unset one takes one more than the largest.
        {"middle_rightmost.json", 28, 2.0f, -3.0f, {2, 1, 3}, unlimited, 7.875f, {8.0f, 1.7445313f, -30.0f}},
        // Without a clash the fresh id is one more than the largest in use so far.
        {"no_clash.json", 20, 0.0f, 0.0f, {5, 6, 7}, "$2,500", 5.625f, {4.0f, -0.1539063f, -30.0f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        MainLoop::ResetEngine();
        PrefabManager::Instance();
        LogCapture log;
        WorldBehaviourScript* world = Enter(Fixture(r.file));
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->worldBoundLeft, -12);
        EXPECT_EQ(world->worldBoundRight, r.right);
        EXPECT_EQ(world->GetRightWorldBound(), r.right);
        EXPECT_FLOAT_EQ(world->maxTerrainHeight, r.maxHeight);
        EXPECT_FLOAT_EQ(world->minTerrainHeight, r.minHeight);
        // Level anchors are fixed: all of them are static, at the anchor depth, with their positions as origins.
        EXPECT_TRUE(world->_anchors.empty());
        EXPECT_EQ(Ids(world->_staticAnchors), r.ids);
        for (const auto& h : world->_staticAnchors) {
            auto* anchor = h->GetComponent<AnchorBehaviourScript>();
            EXPECT_EQ(anchor->depth, -11);
            EXPECT_EQ(anchor->origin, (Vector2{h->transform()->position().x, h->transform()->position().y}));
        }
        EXPECT_EQ(world->GenerateUniqueObjectID(), *std::max_element(r.ids.begin(), r.ids.end()) + 1);

        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), r.cameraSize);
        EXPECT_NEAR(camera->transform()->position().x, r.camera.x, 1e-5f);
        EXPECT_NEAR(camera->transform()->position().y, r.camera.y, 1e-5f);
        EXPECT_EQ(camera->transform()->position().z, -30.0f);

        UIManager* ui = UIManager::Instance();
        EXPECT_EQ(ui->levelDescriptionTitle, "Fixture");  // a workshop item shows its display name
        EXPECT_EQ(ui->levelDescriptionBudget, r.budgetLine);
        EXPECT_FALSE(ui->tutorialMode);

        // Ready to build: road brush, nothing spent, a fresh user group, the faded look and the grid.
        EXPECT_EQ(world->brushType, WorldBehaviourScript::BrushType::BrushRoad);
        EXPECT_EQ(world->budgetSpent, 0);
        ASSERT_TRUE(world->currentUserGroup);
        EXPECT_EQ(world->currentUserGroup->name(), "User");
        EXPECT_FLOAT_EQ(world->terrainMaterial->GetFloat("_Contrast"), 0.0f);
        EXPECT_FALSE(world->creatorModeActive);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Preload finished"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(LevelSetUp, TheCameraFramesTheLevelForTheScreensShape) {
    struct Row {
        int32_t right;
        float w, h;
        float size;
        Vector3 position;
    };
    const std::vector<Row> rows{
        {24, 1280, 720, 6.75f, {6.0f, 0.7953125f, -30.0f}},
        {24, 1920, 1080, 6.75f, {6.0f, 0.7953125f, -30.0f}},
        {24, 1280, 1024, 9.6f, {6.0f, 3.2f, -30.0f}},
        {12, 1280, 720, 3.375f, {0.0f, -2.0523438f, -30.0f}},
    };
    for (const Row& r : rows) {
        float size = 0.0f;
        Vector3 position;
        WorldBehaviourScript::FrameWholeLevel(r.right, r.w, r.h, size, position);
        EXPECT_FLOAT_EQ(size, r.size) << r.w << "x" << r.h;
        EXPECT_NEAR(position.x, r.position.x, 1e-5f);
        EXPECT_NEAR(position.y, r.position.y, 1e-5f);
        EXPECT_EQ(position.z, r.position.z);
    }
}

TEST_F(LevelSetUp, MarkersNameVehiclesFlagsAndCheckpointsHiddenUntilEditingShowsThem) {
    LogCapture log;
    WorldBehaviourScript* world = Enter(Fixture("mirrored_end.json"));
    ASSERT_NE(world, nullptr);
    std::vector<std::string> texts;
    for (const auto& h : CreatorUIGameSpaceUI::Instance()->items) {
        texts.push_back(MarkerText(h.get()));
        EXPECT_TRUE(h->activeSelf());  // shown once editing began
    }
    // The vehicle, its goal flag, and its two checkpoints in order; its event wants them in order.
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "A", "A.1#", "A.2#"}));
    for (ColoredFlagTarget* flag : FindObjectsOfType<ColoredFlagTarget>(true)) {
        ASSERT_TRUE(flag->numberIndicator);
        Vector3 f = flag->transform()->position();
        Vector3 m = flag->numberIndicator->transform()->position();
        EXPECT_FLOAT_EQ(m.x, f.x);
        EXPECT_FLOAT_EQ(m.y, f.y + 1.5f);
        EXPECT_TRUE(flag->numberIndicator->GetComponent<NumberItemFlag>()->invertColors);
    }
    EXPECT_EQ(world->CheckpointIdForTargetId(1, 1), 1);
    EXPECT_EQ(world->CheckpointIdForTargetId(9, 1), 2);  // no such checkpoint: the count
    EXPECT_EQ(world->CheckpointIdForTargetId(0, 4), 0);
}

TEST_F(LevelSetUp, TheHudGetsTheDescriptionAndTheCheckpointsExplained) {
    // The world scene with a HUD in it, registered before the catalogue would register its own.
    SceneManager::RegisterScene(std::string(LevelManager::kWorldScene), [](Scene&) {
        GameWorldScene::Build();
        DesktopUIManagerBuilder::Build();
    });
    LogCapture log;
    Enter(Fixture("mirrored_end.json"));
    // One controller set the level up.
    EXPECT_EQ(FindObjectsOfType<WorldBehaviourScript>(true).size(), 1u);
    DesktopUIManager* hud = FindObjectOfType<DesktopUIManager>(true);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->levelDescriptionPanel);
    EXPECT_TRUE(hud->levelDescriptionPanel->activeSelf());
    // The author's credit, in the normal layout (not running).
    EXPECT_TRUE(hud->descriptionAuthor->activeSelf());
    EXPECT_EQ(hud->descriptionAuthor->GetComponent<ui::Text>()->text(), "Original Concept by Ada");
    EXPECT_TRUE(hud->ShouldBlockSpaceBar());
    EXPECT_TRUE(hud->toolLineTracer->GetComponent<ui::Selectable>()->interactable());
    ASSERT_TRUE(hud->notificationBox->activeSelf());
    EXPECT_EQ(hud->notificationBox->GetComponent<NotificationBox>()->notification,
              Static::UserNotification::ExplainCheckpoints);
}

TEST_F(LevelSetUp, MissingLevelPartsAreLoggedAndTheWorldComesUpAsFarAsItCan) {
    LogCapture log;
    // A level file that is not there: the world scene comes up without a level.
    WorldBehaviourScript* world = Enter(Fixture("no_such_level.json"));
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find level group"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad"));

    // A level object without parameters stops the activation; without a layout the bounds stay
    // at their margins; without a tutorial sequencer there is no tutorial.
    GameObject* level = GameObject::Create("Level");
    level->SetTag("Level");
    GameObject* anchorObject = GameObject::Create("Anchor", level->transform());
    anchorObject->SetTag("Anchor");
    anchorObject->transform()->SetPosition({3.0f, 1.0f, -11.6f});
    auto* anchor = anchorObject->AddComponent<AnchorBehaviourScript>();
    anchor->isKinematic = true;
    log.Clear();
    world->PreloadComplete(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad"));
    EXPECT_EQ(world->currentLevelGroup.get(), level);

    GameObject* parameters = GameObject::Create("Parameters", level->transform());
    parameters->SetTag("LevelParameters");
    parameters->AddComponent<LevelParametersScript>()->budgetAvailable = 3000;
    log.Clear();
    world->ActivateLevel(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find Layout"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find tutorial manager!"));
    EXPECT_EQ(world->worldBoundRight, 12);
    EXPECT_EQ(world->budgetAvailable, 3000);
    EXPECT_FALSE(world->TutorialActive());
    ASSERT_EQ(world->_staticAnchors.size(), 1u);
    EXPECT_EQ(anchor->objectID, 1);
    EXPECT_EQ(anchor->depth, -11);  // truncated towards zero
}

// A hand-made level object with parameters and a layout holding one terrain piece at x 10.
GameObject* HandMadeLevel(bool intro, bool sandbox) {
    GameObject* level = GameObject::Create("Level");
    level->SetTag("Level");
    GameObject* parameters = GameObject::Create("Parameters", level->transform());
    parameters->SetTag("LevelParameters");
    auto* p = parameters->AddComponent<LevelParametersScript>();
    p->isIntro = intro;
    p->isSandbox = sandbox;
    GameObject* layout = GameObject::Create("Layout", level->transform());
    GameObject* terrain = GameObject::Create("Terrain", layout->transform());
    terrain->AddComponent<TerrainComponent>();
    terrain->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject* inactive = GameObject::Create("Child", level->transform());
    inactive->SetActive(false);
    return level;
}

TEST_F(LevelSetUp, TheMainMenuLevelRunsAtOnceAndTheSandboxWaitsForTheCreator) {
    WorldBehaviourScript* world = Enter(Fixture("no_such_level.json"));
    ASSERT_NE(world, nullptr);
    auto props = std::make_shared<Material>("Lit/VertexColor");
    world->propsMaterial = props;

    // Main menu: full colour, the run starts at the end of the frame at the chosen speed.
    int created = 0;
    Messenger::AddListener(StaticStrings::WorldCreated, [&created] { ++created; });
    GameObject* intro = HandMadeLevel(true, false);
    world->timeScale = 2.0f;
    world->PreloadComplete(true);
    EXPECT_EQ(world->currentLevelGroup.get(), intro);
    EXPECT_EQ(world->worldBoundRight, 22);
    EXPECT_TRUE(intro->transform()->Find("Child")->gameObject()->activeSelf());  // children activated
    EXPECT_FLOAT_EQ(props->GetFloat("_Contrast"), 1.0f);
    EXPECT_FALSE(world->simulating);
    EXPECT_EQ(created, 1);
    Frames(1);
    EXPECT_TRUE(world->simulating);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    Time::SetTimeScale(1.0f);
    Destroy(intro);
    Frames(1);

    // Sandbox: creator mode, bars hidden, no set-up until the creator reports its layout.
    world->simulating = false;
    GameObject* sandbox = HandMadeLevel(false, true);
    world->worldBoundRight = 0;
    world->PreloadComplete(true);
    EXPECT_TRUE(world->creatorModeActive);
    EXPECT_EQ(world->worldBoundRight, 0);
    EXPECT_EQ(created, 2);
    world->FinishedLoadingSandbox();
    EXPECT_EQ(world->currentLevelGroup.get(), sandbox);
    EXPECT_EQ(world->worldBoundRight, 22);
}

TEST_F(LevelSetUp, APreloadedNextLevelWaitsHiddenBesideTheCurrentOne) {
    WorldBehaviourScript* world = Enter(Fixture("no_clash.json"));
    ASSERT_NE(world, nullptr);
    GameObject* current = world->currentLevelGroup.get();
    ASSERT_NE(current, nullptr);
    GameObject* next = HandMadeLevel(false, false);
    LogCapture log;
    world->PreloadComplete(false);
    EXPECT_EQ(world->currentLevelGroup.get(), next);
    EXPECT_EQ(world->oldLevelGroup.get(), current);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(current->activeSelf());
    EXPECT_TRUE(world->canPreload);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Preload finished"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelSetUp, LeavingTheWorldSceneLeavesNoControllerListener) {
    WorldBehaviourScript* world = Enter(Fixture("no_clash.json"));
    ASSERT_NE(world, nullptr);
    const std::vector<std::string_view> names{StaticStrings::InterruptDrawing, StaticStrings::LevelFailed,
                                              StaticStrings::WillTakeGIFSnapshot, StaticStrings::HasTakenGIFSnapshot,
                                              StaticStrings::LanguageChanged, StaticStrings::KelvaTwitchEnabled};
    for (std::string_view name : names) EXPECT_GE(Messenger::ListenerCount(name), 1u) << name;
    int destroyed = 0;
    Messenger::AddListener(StaticStrings::WorldDestroyed, [&destroyed] { ++destroyed; });
    Messenger::MarkAsPermanent(StaticStrings::WorldDestroyed);
    SceneManager::RegisterScene("Elsewhere", [](Scene&) {});
    SceneManager::LoadSceneNow("Elsewhere", LoadSceneMode::Single);
    Frames(1);
    EXPECT_EQ(FindObjectOfType<WorldBehaviourScript>(true), nullptr);
    EXPECT_EQ(destroyed, 1);
    for (std::string_view name : names) EXPECT_EQ(Messenger::ListenerCount(name), 0u) << name;
    // The shared scenery material is back to full colour for whatever comes next.
    EXPECT_FLOAT_EQ(PrefabAssets::Shared().defaultColorMaterial->GetFloat("_Contrast"), 1.0f);
}

TEST_F(LevelSetUp, DescriptionBudgetLinesFollowTheLevelKind) {
    struct Row {
        LevelManager::FileType type;
        int32_t budget;
        bool unlimitedModifier;
        std::string expected;
    };
    const std::string unlimited = ScriptLocalization::Unlimited();
    const std::vector<Row> rows{
        {LevelManager::FileType::WorkshopItem, 0, false, unlimited},
        {LevelManager::FileType::WorkshopItem, 12500, false, "$12,500"},
        {LevelManager::FileType::JSON, 1234567, false, "$1,234,567"},
        // A scene level asks its parameters, which group the same way.
        {LevelManager::FileType::Scene, 12500, false, "$12,500"},
    };
    for (const Row& r : rows) {
        MainLoop::ResetEngine();
        LevelManager::Instance()->LoadLevelExplicit(Level("Some_Level", LevelManager::LevelCategory::Alpine, "Bridge", "", r.type, ""));
        auto* world = GameObject::Create("World")->AddComponent<WorldBehaviourScript>();
        auto* parameters = GameObject::Create("Parameters")->AddComponent<LevelParametersScript>();
        parameters->budgetAvailable = r.budget;
        world->levelParameters = parameters;
        world->budgetAvailable = r.budget;
        world->unlimitedBudget = r.unlimitedModifier;
        world->UpdateLevelDescriptionUI();
        EXPECT_EQ(UIManager::Instance()->levelDescriptionBudget, r.expected) << r.budget;
    }
}

}  // namespace
}  // namespace vz::game
