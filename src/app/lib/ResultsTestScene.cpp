/*
 * Registers one scene for each entry in a table of HUD screens, so that each screen can be shown
 * with fixed data instead of a played level. Loading such a scene runs Build, which sets up the
 * world object, a level test scene, a HUD fed by a canned link, and an opener component. The
 * opener's Start then calls the entry's function to bring up the screen. The table and the current
 * link have static storage because scenes and HUD refer to them after the functions here have
 * returned.
 */
#include "app/lib/ResultsTestScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/LevelTestScene.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/UserProgressManager.h"
#include "ui/hud/SaveSlotWorldLink.h"
#include "ui/hud/UserProgressLoadSavePanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

using game::DesktopUIManager;

// The first campaign level after a run: a bridge of 9,650 spent from 12,000 that reached 64.2 %
// stress, with a histogram of other players' spends and a next level.
class ResultsLevelLink : public game::WorldControllerLink {
public:
    // Set by StartSimulation and reported by IsSimulating. Nothing here clears it; each Build
    // makes a new link that starts at false.
    bool running = false;
    std::string LevelName() const override { return "Easy_001"; }
    game::LevelManager::LevelCategory LevelCategory() const override { return game::LevelManager::LevelCategory::Alpine; }
    game::LevelManager::FileType LevelFileType() const override { return game::LevelManager::FileType::Scene; }
    bool IsResourceAvailable(BrushType) const override { return true; }
    bool IsSimulating() const override { return running; }
    bool IsCameraAnimating() const override { return false; }
    bool CanStartSimulation() const override { return true; }
    void StartSimulation() override { running = true; }
    float MaxStressDuringLastSimulationPercentage() const override { return 64.2f; }
    float FootprintForBridge() const override { return 28.37f; }
    int TotalBudget() const override { return 12000; }
    bool HasNextLevel() const override { return true; }
    std::vector<int> ActiveGroupIDs() const override { return {0, 2}; }
    // Gives the same histogram whichever type is asked for. The pointer is into this link and
    // lasts only as long as it does.
    const game::StatsContainer* BudgetHistogram(game::StatsType) const override { return &stats_; }

    ResultsLevelLink() {
        const int counts[] = {3, 9, 22, 41, 57, 49, 30, 18, 8, 4};
        // Ten adjoining ranges, each 600 wide, from 7000 to 13000. The spend of 9650 shown by the
        // Win screen falls in the range for i = 4, 9400 to 10000, which has the highest count, 57.
        for (int i = 0; i < 10; ++i)
            stats_.items.push_back({7000.0f + 600.0f * static_cast<float>(i), 7600.0f + 600.0f * static_cast<float>(i), counts[i]});
        stats_.statsType = game::StatsType::BudgetNoBreak;
        stats_.levelName = "Easy_001";
    }

private:
    game::StatsContainer stats_;
};

// A row of the screen table: name becomes the end of the scene name, running asks for the run to
// be started first, and open brings the screen up on a started HUD.
struct Screen {
    const char* name;
    bool running;
    std::function<void(DesktopUIManager&)> open;
};

void Describe(DesktopUIManager& hud, bool running) {
    hud.SetLevelDescriptionTitle("Easy 1: First Crossing");
    hud.SetLevelDescriptionBudget("$12,000");
    hud.SetLevelDescriptionMaterials("Road, Wood");
    hud.ShowLevelDescription("Ada", running);
}

// The level's saves as the dialog finds them: both automatic slots and two of the player's, each
// the level's stored solution.
class SlotLevelLink : public game::SaveSlotWorldLink {
public:
    // Must stay the level name that OpenLoadDialog writes its saves under, or the dialog would
    // look for another level's saves.
    std::string LevelFolderName() const override { return "Easy_001"; }
    bool IsSandbox() const override { return false; }
};

// Puts the saves in place before the dialog opens, since they have to be on disk when it looks for
// them. Without a stored solution nothing is written, and the dialog still opens.
void OpenLoadDialog(DesktopUIManager& hud) {
    using game::UserProgressManager;
    const std::optional<std::string> solution =
        FileSystem::ReadFile(AppPaths::ResourceFolder() / "Solutions" / "Easy_001_solution.txt");
    // Writes only when the level has no saves yet, so loading the scene again does not pile up
    // more slots.
    if (solution && UserProgressManager::ExistingSaveFilesForLevelName("Easy_001").empty()) {
        const std::string named = UserProgressManager::UpdateDisplayNameOnSaveFile("First try", *solution);
        // All three paths are worked out before the loop writes its first file.
        for (const std::string& path : {UserProgressManager::GetAutoSaveSlotForLevelName("Easy_001"),
                                        UserProgressManager::GetBudgetAutoSaveSlotForLevelName("Easy_001"),
                                        UserProgressManager::GetNextSaveFileNameForLevelName("Easy_001")}) {
            FileSystem::CreateFolder(std::filesystem::path(path).parent_path());
            FileSystem::WriteFileAtomic(path, *solution);
        }
        // The next free name is asked for again because the loop has just used the earlier one.
        // This second player save carries the display name "First try", while the other three hold
        // the solution text as it was read.
        FileSystem::WriteFileAtomic(UserProgressManager::GetNextSaveFileNameForLevelName("Easy_001"), named);
    }
    // Static because the dialog is handed its address and may use it after this function returns.
    static SlotLevelLink slots;
    if (auto* dialog = hud.loadPanel->GetComponentInChildren<game::UserProgressLoadSavePanel>(true)) dialog->SetWorld(&slots);
    hud.Load();
}

const Screen kScreens[] = {
    {"Win", true,
     [](DesktopUIManager& hud) {
         // The spend is given both as a field and as an argument; keep the two equal, and below
         // the link's budget of 12000 to suit the completion state passed with them.
         hud.budgetSpent = 9650;
         hud.ShowLevelComplete(game::UserProgressContainer::CompletionState::UnderBudgetNoBreak, true, 9650, 0);
     }},
    {"Fail", true, [](DesktopUIManager& hud) { hud.ShowLevelFailed(); }},
    {"Info", false,
     [](DesktopUIManager& hud) {
         hud.ShowLeftInfoWithText("Drag from a joint to build a road.\\nRoads carry the vehicles.");
         hud.DisplayErrorBoxWithText("Too far", false, 0);
     }},
    {"Description", false, [](DesktopUIManager& hud) { Describe(hud, false); }},
    {"DescriptionRun", true, [](DesktopUIManager& hud) { Describe(hud, true); }},
    {"Notice", false,
     [](DesktopUIManager& hud) { hud.ShowNotificationBox(game::Static::UserNotification::ExplainCheckpoints, false); }},
    {"Quit", false, [](DesktopUIManager& hud) { hud.quitConfirmPanel->SetActive(true); }},
    {"Clear", false, [](DesktopUIManager& hud) { hud.ShowClearConfirmPanel(); }},
    {"Load", false, OpenLoadDialog},
};

// Opens the screen once the HUD has started, as the world would after its first frame.
class ResultsTestOpener : public Component {
public:
    Handle<DesktopUIManager> hud;
    const Screen* screen = nullptr;
    // Build fills in hud and screen right after adding this component, before Start runs. The run
    // is started ahead of open, so result screens come up over a HUD that is already in its
    // running state.
    void Start() override {
        if (!hud || !screen) return;
        if (screen->running) hud->StartPressed();
        screen->open(*hud);
    }
};

void Build(const Screen& screen) {
    // Kept for the program's life: the HUD of the last built scene asks it.
    static std::unique_ptr<ResultsLevelLink> link;
    // The new link is built first, then the assignment frees the old one, so a HUD from an earlier
    // Build must not be used past this point.
    link = std::make_unique<ResultsLevelLink>();
    GameObject::Create("WorldController")->AddComponent<game::WorldBehaviourScript>();
    BuildLevelTestScene(0);
    auto* opener = GameObject::Create("ResultsTestOpener")->AddComponent<ResultsTestOpener>();
    opener->hud = game::DesktopUIManagerBuilder::Build(link.get());
    opener->screen = &screen;
}

}  // namespace

void RegisterResultsTestScenes() {
    for (const Screen& screen : kScreens) {
        const std::string name = std::string("ResultsTest.") + screen.name;
        // The lambda keeps a reference to the table entry itself, which is valid because kScreens
        // lives as long as the program. The HasScene check lets this function be called more than
        // once. The first entry becomes "ResultsTest.Win".
        if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [&screen](Scene&) { Build(screen); });
    }
}

}  // namespace vz
