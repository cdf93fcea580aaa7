/*
 * Checks how resource numbers from a level file become a level's parameters, and how those
 * parameters turn into HUD text and drawing tools. A config goes through LevelLoader onto the
 * parameters component, whose Setup then drives a recording target that notes the calls and their
 * order. Localised terms are replaced by their own key in angle brackets, so the expected texts do
 * not depend on a language. The remaining tests cover which component the loader picks and number
 * formatting under other locales.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelLoader.h"
#include "levels/LevelParametersScript.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// Records what the parameters hand to the HUD and the world.
class RecordingTarget : public LevelToolTarget {
public:
    void ResetDrawingTools() override { calls.push_back("reset"); }
    void AddDrawingTool(BrushType brush) override {
        calls.push_back("tool");
        tools.push_back(brush);
    }
    // The parameters ask the target about this, so the modifier is set on the recorder and not on
    // the level.
    bool UnlimitedMaterials() const override { return unlimited; }
    void SetBudgetAvailable(int32_t amount) override {
        calls.push_back("budget");
        budget = amount;
    }

    bool unlimited = false;
    std::vector<std::string> calls;
    std::vector<BrushType> tools;
    // Starts at a value that the budget rows do not produce, so a test can tell that no budget was
    // handed over.
    int32_t budget = -1;
};

class LevelParametersTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Terms show up as "<key>", so a test sees which term was asked for.
        ScriptLocalization::SetTermSource([](std::string_view term) { return std::optional<std::string>("<" + std::string(term) + ">"); });
    }
    // The term source is set through a static call and would otherwise outlast this test, so it is
    // removed before the engine is torn down.
    void TearDown() override {
        ScriptLocalization::SetTermSource(nullptr);
        EngineTest::TearDown();
    }

    // A level object with its parameters on a child, as the level template has them.
    LevelParametersScript* LevelWithParameters(GameObject*& level) {
        level = GameObject::Create("Level");
        GameObject* child = GameObject::Create("Parameters", level->transform());
        return child->AddComponent<LevelParametersScript>();
    }
};

// The braces fill the fields in the order budget, roads, segments, strong segments, pistons,
// ropes, strong cables.
LevelConfig WithResources(LevelConfig::Resources resources) {
    LevelConfig c;
    c.resources = resources;
    return c;
}

TEST_F(LevelParametersTest, ANewComponentHasTheDefaultBudgetAndNoMaterial) {
    LevelParametersScript* p = GameObject::Create("p")->AddComponent<LevelParametersScript>();
    EXPECT_EQ(p->budgetAvailable, 100000);
    EXPECT_TRUE(p->MaterialTools(false).empty());
    EXPECT_EQ(p->GetDescriptionMaterials(), "");
    // 100,000 is a real limit; only a budget of 0 reads as unlimited.
    EXPECT_EQ(p->GetDescriptionBudget(), "$100,000");
}

// Negative numbers mean no limit: a budget of -5 becomes 0, which is shown as unlimited, and a
// count of -1 becomes 99. Roads offer a tool but add nothing to the material text. Move and delete
// follow the materials except in a tutorial. Unlimited materials bring in all six material tools,
// yet the text stays empty because it goes by the counts. Tools are compared as a list, so their
// order matters too.
TEST_F(LevelParametersTest, ApplyingALevelFileMapsNegativeValuesAndOffersTools) {
    struct Row {
        const char* name;
        LevelConfig::Resources resources;
        bool tutorial;
        bool unlimited;
        const char* budgetText;
        const char* materialsText;
        std::vector<Brush> tools;
    };
    const Row rows[] = {
        {"negative budget is unlimited", {-5, 1, 0, 0, 0, 0, 0}, false, false, "<Unlimited>", "",
         {Brush::BrushRoad, Brush::BrushMove, Brush::BrushDelete}},
        {"negative count is 99", {2500, 0, 0, 0, 0, -1, 0}, false, false, "$2,500", "<Rope>",
         {Brush::BrushRope, Brush::BrushMove, Brush::BrushDelete}},
        {"no material", {0, 0, 0, 0, 0, 0, 0}, false, false, "<Unlimited>", "", {Brush::BrushMove, Brush::BrushDelete}},
        {"no material in a tutorial", {1000, 0, 0, 0, 0, 0, 0}, true, false, "$1,000", "", {}},
        {"steel and cable", {12345678, 0, 0, 4, 0, 0, 2}, false, false, "$12,345,678", "<Steel>, <Cable>",
         {Brush::BrushSegmentStrong, Brush::BrushCableStrong, Brush::BrushMove, Brush::BrushDelete}},
        {"every material", {999, 1, 2, 3, 4, 5, 6}, true, false, "$999", "<Wood>, <Steel>, <Hydraulic>, <Rope>, <Cable>",
         {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong, Brush::BrushPiston, Brush::BrushRope,
          Brush::BrushCableStrong}},
        {"unlimited materials", {0, 0, 0, 0, 0, 0, 0}, false, true, "<Unlimited>", "",
         {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong, Brush::BrushPiston, Brush::BrushRope,
          Brush::BrushCableStrong, Brush::BrushMove, Brush::BrushDelete}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* level = nullptr;
        LevelParametersScript* p = LevelWithParameters(level);
        // Set on the component because the config does not carry it over; it has to be in place
        // before Setup picks the tools.
        p->isTutorial = row.tutorial;
        LevelLoader::SetLevelParametersFromLevelConfig(WithResources(row.resources), level);
        EXPECT_EQ(p->GetDescriptionBudget(), row.budgetText);
        EXPECT_EQ(p->GetDescriptionMaterials(), row.materialsText);

        RecordingTarget target;
        target.unlimited = row.unlimited;
        p->Setup(target);
        EXPECT_EQ(target.tools, row.tools);
        // Guards front() and back() and is the smallest possible run: a tutorial without materials
        // makes just the reset and the budget call. The reset must come first, or it would wipe
        // the tools just added.
        ASSERT_GE(target.calls.size(), 2u);
        EXPECT_EQ(target.calls.front(), "reset");
        EXPECT_EQ(target.calls.back(), "budget");
        EXPECT_EQ(target.budget, p->budgetAvailable);
        // Removes the level with its child, so that rows do not pile up parameter components in
        // the scene.
        DestroyImmediate(level);
    }
}

// This call only adds. It does not reset the tools, offer move or delete, or touch the budget,
// which therefore keeps its starting -1.
TEST_F(LevelParametersTest, UpdateEnabledToolsAddsMaterialsOnly) {
    LevelParametersScript* p = GameObject::Create("p")->AddComponent<LevelParametersScript>();
    p->numRoads = 3;
    p->numPistons = 1;
    RecordingTarget target;
    p->UpdateEnabledTools(target);
    EXPECT_EQ(target.tools, (std::vector<Brush>{Brush::BrushRoad, Brush::BrushPiston}));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"tool", "tool"}));
    EXPECT_EQ(target.budget, -1);
}

TEST_F(LevelParametersTest, ApplyingTouchesOnlyBudgetCountsAndController) {
    GameObject* level = nullptr;
    LevelParametersScript* p = LevelWithParameters(level);
    p->transform()->gameObject()->SetActive(false);  // inactive parameters are still found under a level
    p->isTutorial = true;
    p->levelDescription = "title";
    p->playModeCameraSize = 7.0f;
    // Mixes negative, zero and positive values so that swapped fields would show: roads -2 and
    // strong segments -9 both become 99, pistons stay 0, and the others pass through unchanged.
    LevelConfig c = WithResources({300, -2, 5, -9, 0, 1, 2});
    c.hydroController = true;
    LevelLoader::SetLevelParametersFromLevelConfig(c, level);
    EXPECT_EQ(p->budgetAvailable, 300);
    EXPECT_EQ(p->numRoads, 99);
    EXPECT_EQ(p->numSegments, 5);
    EXPECT_EQ(p->numSegmentsStrong, 99);
    EXPECT_EQ(p->numPistons, 0);
    EXPECT_EQ(p->numRopes, 1);
    EXPECT_EQ(p->numCablesStrong, 2);
    EXPECT_TRUE(p->hydraulicControllerEnabled);
    // These three were set to values other than the loader's input before applying, and have to
    // survive it.
    EXPECT_TRUE(p->isTutorial);
    EXPECT_EQ(p->levelDescription, "title");
    EXPECT_EQ(p->playModeCameraSize, 7.0f);
}

TEST_F(LevelParametersTest, FindingTheTarget) {
    LogCapture cap;
    // A level object that was passed in but holds no parameters is an error, unlike the search
    // without a level further down.
    GameObject* bare = GameObject::Create("Level");
    LevelLoader::SetLevelParametersFromLevelConfig(LevelConfig(), bare);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Didn't find levelParameters objects in hierarchy"));

    // Without a level object only an active one in the scene counts, and none is no error.
    cap.Clear();
    GameObject* hidden = GameObject::Create("hidden");
    LevelParametersScript* inactive = hidden->AddComponent<LevelParametersScript>();
    hidden->SetActive(false);
    LevelLoader::SetLevelParametersFromLevelConfig(WithResources({7, 0, 0, 0, 0, 0, 0}), nullptr);
    // Still the default budget, so the hidden component was skipped and not written to.
    EXPECT_EQ(inactive->budgetAvailable, 100000);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);

    // Now a hidden and an active component exist side by side, and only the active one may receive
    // the 7.
    LevelParametersScript* active = GameObject::Create("shown")->AddComponent<LevelParametersScript>();
    LevelLoader::SetLevelParametersFromLevelConfig(WithResources({7, 0, 0, 0, 0, 0, 0}), nullptr);
    EXPECT_EQ(active->budgetAvailable, 7);
    EXPECT_EQ(inactive->budgetAvailable, 100000);
}

TEST_F(LevelParametersTest, GroupingIgnoresTheProcessLocale) {
    LevelParametersScript* p = GameObject::Create("p")->AddComponent<LevelParametersScript>();
    p->budgetAvailable = 2500;
    const char* before = std::setlocale(LC_ALL, nullptr);
    // The pointer from setlocale may be overwritten by the next call, so the name is copied before
    // the loop changes the locale.
    std::string saved = before ? before : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        // setlocale returns null and changes nothing if the machine lacks a locale, so that name
        // is skipped rather than failed.
        if (!std::setlocale(LC_ALL, name)) continue;
        // Under a German locale the grouping sign would be a dot; the text must keep its comma.
        // EXPECT lets the test run on after a failure, so the restore below is still reached.
        EXPECT_EQ(p->GetDescriptionBudget(), "$2,500") << name;
    }
    std::setlocale(LC_ALL, saved.c_str());
    // The flag marks a budget: a negative budget becomes 0 and a negative count becomes 99. Zero
    // is not negative and stays 0, so a material can still be ruled out.
    EXPECT_EQ(LevelLoader::FixResourceAmountFromLevelConfig(-1, true), 0);
    EXPECT_EQ(LevelLoader::FixResourceAmountFromLevelConfig(-1, false), 99);
    EXPECT_EQ(LevelLoader::FixResourceAmountFromLevelConfig(0, false), 0);
    // Alpha is ignored and the colour channels are compared strictly: half-transparent black
    // counts as black, while a blue of 0.01 does not.
    EXPECT_TRUE(LevelParametersScript::IsColorBlack(Color(0, 0, 0, 0.5f)));
    EXPECT_FALSE(LevelParametersScript::IsColorBlack(Color(0, 0, 0.01f, 1)));
}

}  // namespace
}  // namespace vz::game
