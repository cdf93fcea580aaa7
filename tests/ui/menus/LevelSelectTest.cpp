/*
 * Tests the campaign map: its cubes and totals, the marker, swipes, taps and arrows, the
 * modifiers, and the panels over the map. Most tests write progress or settings first and then
 * call Open, because the map takes its opening state from them when it is built. Input is fed in
 * as touches or direct calls, and frames are run where a glide or a cover fade has to finish.
 * Several tests loop over rows and reset the engine after each one, so the map and its managers
 * start afresh while the fixture's progress is cleared by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/LevelSelectCubeItem.h"
#include "ui/menus/LevelSelectManager.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/LevelSelectSwipey.h"
#include "ui/menus/MenuFixture.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
using State = LevelManager::CompletionState;

// The other helpers read the map through the pointer that Open sets, so Open comes first in a test
// that uses them. Progress written after Open is not expected to change cubes already coloured.
class LevelSelectTest : public testing::MenuTest {
protected:
    // The map as the scene builds it, started.
    LevelSelectManager* Open() {
        map = LevelSelectScene::Build();
        Frames(1);
        return map;
    }
    void CompleteWorld(Category category, State state) {
        for (const std::string& name : LevelManager::Instance()->GetLevelNamesForWorld(category))
            progress->Complete(name, state);
    }
    // Brings all levels of the regular worlds to the state that counts in all three totals, which
    // is enough to open the secret world.
    void OpenSecretWorld() {
        for (int i = 0; i < LevelSelectManager::kRegularWorldCount; ++i)
            CompleteWorld(LevelSelectManager::LevelCategoryForIndex(i), State::UnderBudgetNoBreak);
    }
    std::string Marked() const { return map->currentCube ? map->currentCube->level.levelName : "none"; }
    // Gives -1 for a level without a cube. Callers index the cube list with the result directly,
    // so they must pass names that are on the map.
    int CubeIndex(const std::string& name) const {
        for (size_t i = 0; i < map->cubes.size(); ++i)
            if (map->cubes[i]->level.levelName == name) return static_cast<int>(i);
        return -1;
    }
    // A null handle counts as hidden, so a panel that does not exist passes a check for being
    // hidden and fails one for being shown.
    static bool Shown(const Handle<GameObject>& go) { return go && go->activeSelf(); }
    std::string Text(const Handle<ui::Text>& t) const { return t ? t->text() : "none"; }
    Vector3 CameraPosition() const { return Camera::main()->transform()->position(); }

    // A horizontal drag from x 640 by `dx` pixels in steps, released after a last movement of `last`.
    void Drag(float dx, float last) {
        const float y = 200.0f;
        Touch t;
        t.position = {640.0f, y};
        t.phase = TouchPhase::Began;
        map->ProcessTouch(t);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i) {
            t.phase = TouchPhase::Moved;
            // A positive dx moves the finger left, which leads to the next world. For 300 pixels
            // the four steps are -75 each, ending at x 340.
            t.deltaPosition = {-dx / steps, 0.0f};
            t.position = {640.0f - dx * static_cast<float>(i) / steps, y};
            map->ProcessTouch(t);
        }
        t.phase = TouchPhase::Ended;
        // The release carries its own movement, separate from the distance dragged. It decides
        // whether the gesture counts as a flick, so a slow drag passes 0 here.
        t.deltaPosition = {-last, 0.0f};
        map->ProcessTouch(t);
        // The camera is later compared with exact world positions, so the glide has to be over by
        // then.
        Frames(40);  // the glide
    }
    // A tap at the screen point of a world position.
    void TapOn(Vector3 world, int tapCount = 1) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        Touch t;
        t.position = {s.x, s.y};
        t.tapCount = tapCount;
        t.phase = TouchPhase::Began;
        map->ProcessTouch(t);
        // The touch ends where it began, with no movement between, so it is a tap and not a swipe.
        t.phase = TouchPhase::Ended;
        map->ProcessTouch(t);
    }
    // Aims slightly above the cube's own position. The offset grows with the cube scale, so the
    // tap point stays in the same place on a resized cube.
    Vector3 CubeTop(const std::string& name) const {
        const Vector3 p = map->cubes[CubeIndex(name)]->transform()->position();
        return {p.x, p.y + 0.3f * LevelSelectScene::kCubeScale, p.z};
    }

    // Set by Open and not owned here. After an engine reset, the tests call Open again before they
    // use it.
    LevelSelectManager* map = nullptr;
};

TEST_F(LevelSelectTest, WorldIndexAndCategoryConvertBothWays) {
    const struct {
        Category category;
        int index;
    } worlds[] = {{Category::Alpine, 0}, {Category::Desert, 1}, {Category::Snow, 2},    {Category::Ancient, 3},
                  {Category::Funland, 4}, {Category::Zen, 5},   {Category::Tropical, 6}, {Category::Area51, 7}};
    for (const auto& w : worlds) {
        EXPECT_EQ(LevelSelectManager::IndexForLevelCategory(w.category), w.index);
        EXPECT_EQ(LevelSelectManager::LevelCategoryForIndex(w.index), w.category);
    }
    // Categories without a world on the map fall back to index 0, and indexes out of range fall
    // back to Alpine. Converting there and back therefore holds for the eight map worlds alone,
    // and a caller cannot tell a fallback from a real Alpine.
    for (Category other : {Category::Tutorial, Category::Other, Category::Sandbox, Category::Count})
        EXPECT_EQ(LevelSelectManager::IndexForLevelCategory(other), 0);
    for (int outside : {-1, 8, 100}) EXPECT_EQ(LevelSelectManager::LevelCategoryForIndex(outside), Category::Alpine);
    EXPECT_STREQ(LevelSelectManager::TitleTermForIndex(2), "SnowDrift");
    EXPECT_STREQ(LevelSelectManager::TitleTermForIndex(7), "Area51");
}

TEST_F(LevelSelectTest, EveryCampaignLevelGetsACubeColouredByItsCompletion) {
    progress->Complete("Easy_001", State::UnderBudgetNoBreak);
    progress->Complete("Easy_002", State::UnderBudget);
    progress->Complete("Easy_003", State::Normal);
    Open();
    // 105 levels in the regular worlds and ten in the secret one. The secret cubes exist even
    // while that world is closed.
    ASSERT_EQ(map->cubes.size(), 115u);
    EXPECT_EQ(map->cubes.front()->level.levelName, "Easy_001");
    // Alpine's 15 levels take cubes 0 to 14, so cube 15 is the first of the next world.
    EXPECT_EQ(map->cubes[15]->level.levelCategory, Category::Desert);
    EXPECT_EQ(map->cubes.back()->level.levelCategory, Category::Area51);
    const struct {
        const char* level;
        // Points at the map's own material field, so the check is for the very same shared
        // material on the cube and not for an equal copy.
        const std::shared_ptr<Material>* material;
    } rows[] = {{"Easy_001", &map->levelCubeCompletedNoBreaksMaterial},
                {"Easy_002", &map->levelCubeCompletedUnderBudgetMaterial},
                {"Easy_003", &map->levelCubeCompletedMaterial},
                {"Easy_004", &map->levelCubeUnlockedMaterial}};
    for (const auto& row : rows) {
        auto* renderer = map->cubes[CubeIndex(row.level)]->cube->GetComponent<Renderer>();
        EXPECT_EQ(renderer->sharedMaterial(), *row.material) << row.level;
    }
    // The secret world is closed: its ten levels are not counted.
    EXPECT_EQ(map->maxWorldCount, 7);
    // A better result also counts towards the lesser totals. Three levels are done, two of them
    // within budget and one of those without a break, which gives 3, 2 and 1.
    EXPECT_EQ(Text(map->totalLabel), "3/105");
    EXPECT_EQ(Text(map->totalUnderBudgetLabel), "2/105");
    EXPECT_EQ(Text(map->totalUnderBudgetNoBreaksLabel), "1/105");
    EXPECT_EQ(Text(map->worldLevelsCompletedLabel), "3/15");
    EXPECT_EQ(Text(map->worldLevelsCompletedUnderBudgetNoBreaksLabel), "1/15");
}

TEST_F(LevelSelectTest, TheMapOpensWhereThePlayerLeftOff) {
    LevelManager* levels = LevelManager::Instance();
    const std::vector<std::string> alpine = levels->GetLevelNamesForWorld(Category::Alpine);
    const std::vector<std::string> tropical = levels->GetLevelNamesForWorld(Category::Tropical);
    struct Row {
        const char* name;
        std::string lastPlayed;
        std::vector<std::string> completed;
        std::string marked;
        int world;
    };
    // The marker goes to the first level not yet done after the last one played. With alpine[3]
    // played and 3 and 4 done, it lands on alpine[5]; with 12 to 14 done, it runs over into
    // Desert.
    const Row rows[] = {
        {"nothing played", "", {}, "Easy_001", 0},
        {"the next level still to do", alpine[3], {alpine[3], alpine[4]}, alpine[5], 0},
        {"its successors done, into the next world",
         alpine[12],
         {alpine[12], alpine[13], alpine[14]},
         levels->GetLevelNamesForWorld(Category::Desert)[0],
         1},
        {"the last playable level done: the closed secret world never takes the marker",
         tropical.back(),
         {tropical.back()},
         tropical.back(),
         6},
        {"a level the map has no cube for", "Sandbox", {}, "Easy_001", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Progress from the row before would otherwise still count, as the engine reset is not
        // relied on to clear it.
        progress->states.clear();
        for (const std::string& name : row.completed) progress->Complete(name, State::Normal);
        // Has to be set before Open, because the map picks its marker and world while it starts.
        // The manager is looked up anew in each row, since the engine was reset in between.
        SettingsManager::Instance()->lastPlayedLevel = row.lastPlayed;
        Open();
        EXPECT_EQ(Marked(), row.marked);
        EXPECT_EQ(map->currentWorldIndex, row.world);
        EXPECT_EQ(map->currentCategory, LevelSelectManager::LevelCategoryForIndex(row.world));
        EXPECT_EQ(CameraPosition(), LevelSelectManager::cameraPositions[row.world]);
        MainLoop::ResetEngine();
    }
}

TEST_F(LevelSelectTest, ASwipeSwitchesWorldsPastHalfAWorldOrWhenFlicked) {
    struct Row {
        const char* name;
        int from;
        float dx;
        float lastMove;
        bool secretOpen;
        int to;
    };
    // The slow rows lie on both sides of half a world: 200 pixels falls short and 300 is enough.
    // The two flicks travel the same 20 pixels and differ in the last movement alone, 3 against 1,
    // so the release decides them.
    const Row rows[] = {
        {"a slow 200 pixels glides back", 0, 200.0f, 0.0f, false, 0},
        {"a slow 300 pixels switches", 0, 300.0f, 0.0f, false, 1},
        {"back by 300 pixels", 3, -300.0f, 0.0f, false, 2},
        {"a short flick switches", 0, 20.0f, 3.0f, false, 1},
        {"a flick under 2 pixels does not", 0, 20.0f, 1.0f, false, 0},
        {"nothing before the first world", 0, -300.0f, 0.0f, false, 0},
        {"nothing past the last regular world while the secret one is closed", 6, 300.0f, 0.0f, false, 6},
        {"the secret world once it is open", 6, 300.0f, 0.0f, true, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        progress->states.clear();
        if (row.secretOpen) OpenSecretWorld();
        Open();
        // No frame runs before the drag starts, so the move to the starting world has to take
        // effect at once.
        map->GoToWorld(row.from, false, 0.0f);
        Drag(row.dx, row.lastMove);
        EXPECT_EQ(map->currentWorldIndex, row.to);
        EXPECT_EQ(CameraPosition(), LevelSelectManager::cameraPositions[row.to]);
        // Once the glide is over, the map must accept a new swipe with no leftover distance, or
        // the next gesture would start off centre.
        EXPECT_TRUE(map->canSwipe);
        EXPECT_EQ(map->swipeDelta, 0.0f);
        // The marker is checked when the world changed; a swipe that glides back makes no claim
        // about it here.
        if (row.to != row.from) {
            EXPECT_EQ(map->currentCube->level.levelCategory, LevelSelectManager::LevelCategoryForIndex(row.to));
        }
        MainLoop::ResetEngine();
    }
}

TEST_F(LevelSelectTest, ASwipeOntoADoneWorldPutsTheMarkerOnItsFirstCube) {
    LevelManager* levels = LevelManager::Instance();
    // Desert has nothing left to do, so the marker falls back to its first cube. In Snow the first
    // level is done and the second is not, so there it goes to the second.
    CompleteWorld(Category::Desert, State::Normal);
    const std::vector<std::string> snow = levels->GetLevelNamesForWorld(Category::Snow);
    progress->Complete(snow[0], State::Normal);
    Open();
    Drag(300.0f, 0.0f);
    EXPECT_EQ(Marked(), levels->GetLevelNamesForWorld(Category::Desert)[0]);
    Drag(300.0f, 0.0f);
    EXPECT_EQ(Marked(), snow[1]);
}

TEST_F(LevelSelectTest, ModifiersAreOfferedByHowFarTheWorldIsDone) {
    struct Row {
        const char* name;
        State alpine;  // every Alpine level at this state
        bool budget, materials;
    };
    const Row rows[] = {
        {"not done", static_cast<State>(0), false, false},
        {"done", State::Normal, true, false},
        {"done under budget", State::UnderBudget, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        progress->states.clear();
        // State 0 stands for a world not done. Nothing is written then, and progress stays empty
        // as cleared above.
        if (row.alpine != static_cast<State>(0)) CompleteWorld(Category::Alpine, row.alpine);
        Open();
        // The panel shows as soon as one of its toggles is on offer. Finishing the world gives the
        // budget toggle, and the materials toggle needs the whole world under budget as well.
        EXPECT_EQ(Shown(map->modifiersPanel), row.budget || row.materials);
        EXPECT_EQ(map->unlimitedBudget->gameObject()->activeSelf(), row.budget);
        EXPECT_EQ(map->unlimitedMaterials->gameObject()->activeSelf(), row.materials);
        MainLoop::ResetEngine();
    }
}

TEST_F(LevelSelectTest, PlayingCopiesTheShownModifiersAndEntersTheMarkedLevelAfterTheCover) {
    LevelManager* levels = LevelManager::Instance();
    levels->unlimitedBudget = false;
    levels->unlimitedMaterials = true;  // a hidden toggle leaves the flag as it was
    // Finishing the world without keeping to the budget shows the budget toggle and keeps the
    // materials toggle hidden, so one call covers both the copied and the untouched flag.
    CompleteWorld(Category::Alpine, State::Normal);
    Open();
    map->unlimitedBudget->SetIsOn(true);
    map->unlimitedMaterials->SetIsOn(false);
    map->StartLevelBiatch();
    EXPECT_TRUE(levels->unlimitedBudget);
    EXPECT_TRUE(levels->unlimitedMaterials);
    EXPECT_TRUE(Shown(map->levelLoadingPanel));
    // The level must not be entered while the cover is still fading in. One frame is too early,
    // and eight more are enough.
    Frames(1);
    EXPECT_TRUE(entered.empty());
    Frames(8);
    EXPECT_EQ(entered, std::vector<std::string>{"Easy_001"});
    // Both flags live in the level manager, not in the map, so they are put back for whatever runs
    // next.
    levels->unlimitedBudget = levels->unlimitedMaterials = false;
}

TEST_F(LevelSelectTest, TheTitleNamesTheLevelInEnglishOnlyAndTheStarsShowItsCompletion) {
    progress->Complete("Easy_001", State::UnderBudget);
    SettingsManager* settings = SettingsManager::Instance();
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        settings->language = language;
        Open();
        EXPECT_EQ(Text(map->levelTitle), std::string(language) == "English" ? "1-1: 8m Simple Bridge" : "1-1");
        // Under budget fills two of the three stars; the third is kept for a level without a
        // break.
        EXPECT_TRUE(Shown(map->star1_fill));
        EXPECT_TRUE(Shown(map->star2_fill));
        EXPECT_FALSE(Shown(map->star3_fill));
        MainLoop::ResetEngine();
        // The reset may leave the old pointer dangling, so the manager is fetched again before the
        // next round or the line after the loop uses it.
        settings = SettingsManager::Instance();
    }
    settings->language = "English";
}

TEST_F(LevelSelectTest, TheArrowsStepThroughTheLevelsAndStopAtBothEnds) {
    LevelManager* levels = LevelManager::Instance();
    Open();
    EXPECT_FALSE(Shown(map->prevWorldPanel));
    EXPECT_TRUE(Shown(map->nextWorldPanel));
    // There is nothing before the first level, so the marker stays where it is and does not wrap
    // round to the end.
    map->PrevWorldClicked();
    EXPECT_EQ(Marked(), "Easy_001");
    map->NextWorldClicked();
    EXPECT_EQ(Marked(), map->cubes[1]->level.levelName);
    EXPECT_TRUE(Shown(map->prevWorldPanel));

    // Across a world's end the camera follows to the next world.
    const std::string lastAlpine = levels->GetLevelNamesForWorld(Category::Alpine).back();
    while (Marked() != lastAlpine) map->NextWorldClicked();
    map->NextWorldClicked();
    // The world index changes with the click itself, while the camera needs the frames below to
    // arrive.
    EXPECT_EQ(map->currentWorldIndex, 1);
    Frames(40);
    EXPECT_EQ(CameraPosition(), LevelSelectManager::cameraPositions[1]);

    // The last level the player can reach: no further.
    const std::string lastTropical = levels->GetLevelNamesForWorld(Category::Tropical).back();
    while (Marked() != lastTropical) map->NextWorldClicked();
    EXPECT_FALSE(Shown(map->nextWorldPanel));
    // The 115 cubes less the ten of the closed secret world. The arrows stop at this count and not
    // at the end of the cube list.
    EXPECT_EQ(map->PlayableCubeCount(), 105);
}

TEST_F(LevelSelectTest, TheSecretWorldHintShowsOnTheLastRegularWorldOnceItIsOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        progress->states.clear();
        if (open) OpenSecretWorld();
        Open();
        map->GoToWorld(6, false, 0.0f);
        EXPECT_EQ(Shown(map->nextWorldIlluminatiPanel), open);
        EXPECT_EQ(map->maxWorldCount, open ? 8 : 7);
        // With the secret world closed, index 7 is held at 6, the last world that can be reached.
        map->GoToWorld(7, false, 0.0f);
        EXPECT_EQ(map->currentWorldIndex, open ? 7 : 6);
        // Hidden in both rounds: when closed there is nothing to announce, and when open the map
        // is already in the secret world.
        EXPECT_FALSE(Shown(map->nextWorldIlluminatiPanel));
        MainLoop::ResetEngine();
    }
}

TEST_F(LevelSelectTest, TappingACubeMovesTheMarkerAndTappingTheMarkedOnePlaysIt) {
    Open();
    const std::string third = map->cubes[2]->level.levelName;
    TapOn(CubeTop(third), 2);  // a double tap is no map tap
    EXPECT_EQ(Marked(), "Easy_001");
    TapOn(CubeTop(third));
    EXPECT_EQ(Marked(), third);
    EXPECT_EQ(Text(map->levelTitle).substr(0, 4), "1-3:");
    // Ten frames would be enough for the cover to fade and a level to be entered, so an empty list
    // shows that the first tap just moved the marker.
    Frames(10);
    EXPECT_TRUE(entered.empty());
    TapOn(CubeTop(third));
    Frames(10);
    EXPECT_EQ(entered, std::vector<std::string>{third});
}

TEST_F(LevelSelectTest, TheDragSurfacePansTheCameraWithinTheMap) {
    Open();
    auto* swipey = Camera::main()->gameObject()->GetComponent<LevelSelectSwipey>();
    ASSERT_NE(swipey, nullptr);
    ui::PointerEventData e;
    // Dragging left moves the camera right, against the finger. The larger drags below run far
    // past both edges, and x is held between 0 and 330.
    e.delta = {-100.0f, 30.0f};
    swipey->Drag(e);
    EXPECT_FLOAT_EQ(CameraPosition().x, 16.0f);
    EXPECT_FLOAT_EQ(CameraPosition().y, 16.0f);
    e.delta = {1000.0f, 0.0f};
    swipey->Drag(e);
    EXPECT_FLOAT_EQ(CameraPosition().x, 0.0f);
    e.delta = {-100000.0f, 0.0f};
    swipey->Drag(e);
    EXPECT_FLOAT_EQ(CameraPosition().x, 330.0f);
}

TEST_F(LevelSelectTest, TheInfoBoxShowsOnlyWhileTheCameraRestsAndNamesTheLevelInEnglishOnly) {
    progress->Complete("Easy_002", State::UnderBudget);
    SettingsManager* settings = SettingsManager::Instance();
    Open();
    // A copy, so the level shown does not depend on the cube while the map changes.
    const LevelManager::Level level = map->cubes[1]->level;
    // With the flag off, the call must leave the box closed and not queue it for later.
    map->canShowInfo = false;
    map->ShowLevelInfoForLevel(level, CubeTop(level.levelName));
    EXPECT_FALSE(Shown(map->levelInfoPanel));
    map->canShowInfo = true;
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        settings->language = language;
        map->ShowLevelInfoForLevel(level, CubeTop(level.levelName));
        EXPECT_TRUE(Shown(map->levelInfoPanel));
        EXPECT_EQ(Text(map->levelInfoTitle), "1-2");
        // Other languages get an empty description, because the display name is English text. The
        // number in the title is shown in both.
        EXPECT_EQ(Text(map->levelInfoDescription), std::string(language) == "English" ? level.displayName : "");
        EXPECT_TRUE(Shown(map->levelInfoIconCompleted));
        EXPECT_TRUE(Shown(map->levelInfoIconCompletedUnderBudget));
        EXPECT_FALSE(Shown(map->levelInfoIconCompletedNoBreak));
    }
    // No engine reset follows the loop, so the language is put back by hand.
    settings->language = "English";
    map->HideLevelInfo();
    EXPECT_FALSE(Shown(map->levelInfoPanel));
}

TEST_F(LevelSelectTest, TheTutorialPanelFiresItsAdvertHookWhenItOpensAndReplaysTheFirstLesson) {
    Open();
    // Starts after Open, so lines logged while the map was built cannot satisfy the checks.
    LogCapture log;
    map->ToggleTutorialPanel(true);
    EXPECT_TRUE(Shown(map->tutorialPanel));
    EXPECT_TRUE(log.Contains("AD ShowPause"));
    // Without this, the line from opening the panel would still be there and the check on closing
    // would fail.
    log.Clear();
    map->ToggleTutorialPanel(false);
    EXPECT_FALSE(Shown(map->tutorialPanel));
    EXPECT_FALSE(log.Contains("AD"));
    // The lesson is already done here, and a replay must enter it all the same.
    progress->Complete("Tutorial_01", State::Normal);
    map->ReplayTutorial();
    Frames(1);
    EXPECT_EQ(entered, std::vector<std::string>{"Tutorial_01"});
}

}  // namespace
}  // namespace vz::game
