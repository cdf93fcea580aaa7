#include "app/lib/HudTestScene.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/lib/LevelTestScene.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneManager.h"
#include "levels/EventActivatePistons.h"
#include "levels/NodeEventManager.h"
#include "pieces/BaseConnectingPiece.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/LinesCanvasManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

// The scene's world answers as the first campaign level, which the level test layout stands in for.
class CampaignLevelLink : public game::WorldControllerLink {
public:
    std::string LevelName() const override { return "Easy_001"; }
    game::LevelManager::LevelCategory LevelCategory() const override { return game::LevelManager::LevelCategory::Alpine; }
    game::LevelManager::FileType LevelFileType() const override { return game::LevelManager::FileType::Scene; }
    bool IsResourceAvailable(BrushType) const override { return true; }
};

// Hands the HUD the world's stress gauge value at the end of every frame, as the world controller's
// frame end will.
class HudTestRun : public Component {
public:
    Handle<game::WorldBehaviourScript> world;
    Handle<game::DesktopUIManager> hud;
    void LateUpdate() override {
        if (world && hud) hud->SetHighestStress(world->LiveStressGaugeValue());
    }
};

// The tool bar states the variants of the scene open on, a few frames in (after the HUD started):
// what a player reaches by drawing, selecting and copying, or a tutorial step by its events.
enum class ToolBarState { None, Tracer, Selection, Clipboard, Tutorial, Hydraulics };

class ToolBarStage : public Component {
public:
    ToolBarState state = ToolBarState::None;
    Handle<game::WorldBehaviourScript> world;
    Handle<game::DesktopUIManager> hud;
    int frames = 0;
    std::vector<GameObject*> pistons;
    void TraceArc() {
        if (!world) return;
        // From the left bank's edge to the island's, where the level test's anchors stand.
        const auto at = [this](float x, float y) {
            return world->GetPosition({x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())});
        };
        auto* lines = game::LinesCanvasManager::Instance();
        world->tracing = true;
        lines->LineTracerDrawFrom(world->SnapToGrid(at(0.219f, 0.4375f), true));
        lines->LineTracerDrawTo(world->SnapToGrid(at(0.43f, 0.47f), true));
        lines->LineTracerDrawTo(world->SnapToGrid(at(0.43f, 0.47f), true));
        world->FinishTracing();
    }
    // Over each gap a deck of two roads under a pair of pistons that meet above its middle, on the
    // level's anchors; returns the pistons.
    std::vector<GameObject*> BuildPistonTrusses() {
        using Brush = game::WorldBehaviourScript::BrushType;
        std::vector<GameObject*> pistons;
        const auto levelAnchor = [this](Vector2 at) { return world->FindClosestAnchor(at, 0.5f); };
        for (const auto& [left, right] : {std::pair{Vector2{0.0f, 0.0f}, Vector2{6.0f, 0.5f}},
                                          std::pair{Vector2{10.0f, 0.5f}, Vector2{16.0f, 0.0f}}}) {
            GameObject* a = levelAnchor(left);
            GameObject* b = levelAnchor(right);
            if (!a || !b) continue;
            const Vector2 middle = (left + right) * 0.5f;
            GameObject* deck = world->CreateAnchorAtPosition(middle, false);
            GameObject* top = world->CreateAnchorAtPosition(middle + Vector2{0.0f, 2.0f}, false);
            world->ConnectAnchors(a, deck, Brush::BrushRoad);
            world->ConnectAnchors(deck, b, Brush::BrushRoad);
            world->ConnectAnchors(deck, top, Brush::BrushSegment);
            for (GameObject* end : {a, b})
                if (GameObject* piston = world->ConnectAnchors(end, top, Brush::BrushPiston)) pistons.push_back(piston);
        }
        return pistons;
    }
    void Update() override {
        ++frames;
        // The guide-lines canvas makes its tracer when it starts, so the arc is drawn two frames on.
        if (state == ToolBarState::Tracer && frames == 5) TraceArc();
        if (state == ToolBarState::Hydraulics && frames == 1 && world) pistons = BuildPistonTrusses();
        if (frames != 3 || !world || !hud) return;
        using Brush = game::WorldBehaviourScript::BrushType;
        switch (state) {
            case ToolBarState::None: break;
            case ToolBarState::Tracer: {
                // Steel chosen, then an arc traced between the level's two nearest anchors.
                hud->SelectSegmentStrong();
                hud->SelectLineTracer();
                game::LinesCanvasManager::Instance();
                break;
            }
            case ToolBarState::Selection:
                hud->SelectSelectionTool();
                hud->ToggleSelectionPanel(true);
                hud->ToggleSelectionCopyCut(false);
                break;
            case ToolBarState::Clipboard:
                hud->ToggleClipboardPanel(true);
                hud->ShowClipboardDegreeSymbol(315.0f);
                hud->HighlightSidePanelTool(game::WorldBehaviourScript::SidePanelToolType::Paste);
                break;
            case ToolBarState::Tutorial:
                hud->EnableTutorialMode(true);
                hud->SetBrushState(Brush::BrushSegmentStrong, false);
                hud->TogglePulseAnimationOnStartButton(true);
                break;
            case ToolBarState::Hydraulics: {
                // Two piston trusses over the gaps (built two frames earlier, so the pieces have
                // started), one piston left out of the chosen event.
                hud->SetHydraulicToolEnabled(true);
                hud->SelectHydraulicsController();
                GameObject* event = GameObject::Create("PistonEvent");
                event->AddComponent<game::EventActivatePistons>()->order = 1;
                if (!pistons.empty())
                    world->CurrentLevelEvents()->AddExcludedSegmentIdToHydraulicEvent(
                        pistons.front()->GetComponent<game::BaseConnectingPiece>()->objectID, event);
                // What picking the event in the panel's graph does.
                world->SetHydraulicsControllerTarget(event);
                break;
            }
        }
    }
};

void Build(ToolBarState state) {
    // Kept for the program's life: the HUD of the last built scene asks it.
    static std::unique_ptr<CampaignLevelLink> link;
    link = std::make_unique<CampaignLevelLink>();
    auto* world = GameObject::Create("WorldController")->AddComponent<game::WorldBehaviourScript>();
    // Outside the level creator, so scripted pointer input draws, selects and pastes; the area
    // selection needs its rectangle object (left without a look here).
    world->creatorModeActive = false;
    world->deleteBoxGameObject = GameObject::Create("Selection Box");
    world->deleteBoxGameObject->SetActive(false);
    BuildLevelTestScene(0);
    auto* run = GameObject::Create("HudTestRun")->AddComponent<HudTestRun>();
    run->world = world;
    run->hud = game::DesktopUIManagerBuilder::Build(link.get());
    auto* stage = run->gameObject()->AddComponent<ToolBarStage>();
    stage->state = state;
    stage->world = world;
    stage->hud = run->hud;
}

}  // namespace

void BuildHudTestScene(Scene&) { Build(ToolBarState::None); }

void RegisterHudTestScene() {
    const std::pair<const char*, ToolBarState> scenes[] = {
        {"HudTest", ToolBarState::None},
        {"HudTest.Tracer", ToolBarState::Tracer},
        {"HudTest.Selection", ToolBarState::Selection},
        {"HudTest.Clipboard", ToolBarState::Clipboard},
        {"HudTest.Tutorial", ToolBarState::Tutorial},
        {"HudTest.Hydraulics", ToolBarState::Hydraulics},
    };
    for (const auto& [name, state] : scenes)
        if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [state = state](Scene&) { Build(state); });
}

}  // namespace vz
