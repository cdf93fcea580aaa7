/*
 * Builds one sandbox layout and plays it in creator mode or, after a short wait, in building mode.
 * Build sets up the prefabs, the world, the level and the outlines at once, then hands the world
 * and outlines to a SandboxStage. The stage counts its updates: on the second it builds the bridge
 * and enters creator mode, and on the fourth, in the building variant, it switches over and hides
 * the outlines. The bridge thus exists before the switch.
 */
#include "app/lib/SandboxTestScene.h"

#include <string>
#include <vector>

#include "app/lib/LevelTestScene.h"
#include "core/PrefabManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "levels/LevelParametersScript.h"
#include "world/BlueprintPrefabManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

using Brush = game::WorldBehaviourScript::BrushType;

const Color kBlueprintGround(0.13f, 0.29f, 0.52f);
const Color kSky(0.55f, 0.74f, 0.90f);

// Plays the creator's part: the layout's anchors listed, a bridge over the first gap, the creator
// shown; in the building variant the creator's switch a few frames later.
class SandboxStage : public Component {
public:
    Handle<game::WorldBehaviourScript> world;
    bool switchToBuilding = false;
    std::vector<Handle<GameObject>> outlines;
    int frames = 0;

    void Update() override {
        // Counting goes on while the world is missing, and the steps below test for an exact
        // frame, so a step whose frame passes without a world does not happen later.
        ++frames;
        game::WorldBehaviourScript* w = world.get();
        if (!w) return;
        if (frames == 2) Prepare(*w);
        if (frames == 4 && switchToBuilding) {
            w->SwitchToBuildingMode(false);
            // The creator screen's half: the blueprint ground and its chalk drawings go.
            if (Camera* cam = Camera::main()) cam->SetBackgroundColor(kSky);
            // The outlines are switched off, not destroyed; one that is already gone is passed
            // over.
            for (const auto& h : outlines)
                if (GameObject* go = h.get()) go->SetActive(false);
        }
    }

private:
    void Prepare(game::WorldBehaviourScript& w) {
        w.CreateStuffForSandboxBuildingMode();
        w.NewSandboxLayoutLoaded();
        // A truss over the gap from the bank (0, 0) to the island's anchor (6, 0.5), roads short
        // enough to stay when building mode cleans the bridge.
        constexpr int kBays = 4;
        // The two ends are looked up rather than created, so the bridge hangs on the layout's own
        // anchors.
        std::vector<GameObject*> deck{w.GetAnchorAtPoint({0.0f, 0.0f}, 100)};
        // Joints lie on the straight line between the banks: (1.5, 0.125), (3, 0.25) and (4.5,
        // 0.375).
        for (int i = 1; i < kBays; ++i) deck.push_back(w.CreateAnchorAtPosition({1.5f * i, 0.5f * i / kBays}, false));
        deck.push_back(w.GetAnchorAtPoint({6.0f, 0.5f}, 100));
        std::vector<GameObject*> top;
        // One top joint stands over the middle of each bay, from (0.75, 1.25) to (5.25, 1.625). It
        // rises with the deck and stays 1.1875 above it.
        for (int i = 0; i < kBays; ++i) top.push_back(w.CreateAnchorAtPosition({1.5f * i + 0.75f, 1.25f + 0.125f * i}, false));
        // Five deck joints and four top joints give four bays: four roads, eight diagonals and
        // three strong pieces along the top. The last bay has no next top joint, hence the size
        // test.
        for (size_t i = 0; i + 1 < deck.size(); ++i) {
            // An end anchor that was not found costs the bay touching it, not the whole bridge.
            if (!deck[i] || !deck[i + 1]) continue;
            w.ConnectAnchors(deck[i], deck[i + 1], Brush::BrushRoad);
            w.ConnectAnchors(deck[i], top[i], Brush::BrushSegment);
            w.ConnectAnchors(top[i], deck[i + 1], Brush::BrushSegment);
            if (i + 1 < top.size()) w.ConnectAnchors(top[i], top[i + 1], Brush::BrushSegmentStrong);
        }
        w.SwitchToCreatorMode();
    }
};

void Build(bool building) {
    game::PrefabManager::Instance();
    auto* world = GameObject::Create("WorldController")->AddComponent<game::WorldBehaviourScript>();
    BuildLevelTestScene(0);
    if (auto* cam = FindObjectOfType<Camera>(true)) cam->SetBackgroundColor(kBlueprintGround);

    // The layout's parameters, marked as the sandbox's.
    const std::vector<GameObject*> levels = GameObject::FindGameObjectsWithTag("Level");
    // With no object tagged "Level" the parameters become a root object.
    GameObject* parameters = GameObject::Create("SandboxParameters", levels.empty() ? nullptr : levels.front()->transform());
    parameters->SetTag("LevelParameters");
    parameters->AddComponent<game::LevelParametersScript>()->isSandbox = true;

    auto* stage = GameObject::Create("SandboxStage")->AddComponent<SandboxStage>();
    // The stage gets its world and mode after it is added; they are first needed in a later
    // update.
    stage->world = world;
    stage->switchToBuilding = building;
    // The creator's chalk drawings over what the layout places.
    const game::BlueprintPrefabManager& b = *game::BlueprintPrefabManager::Instance();
    // The anchors at (0, 0) and (6, 0.5) match the deck ends in Prepare, so moving one means
    // moving the other.
    const struct {
        game::Prefab prefab;
        Vector3 at;
    } placed[] = {{b.vehicleCar, {-2.5f, 0.01f, -1.0f}},    {b.flagNormal, {19.0f, 0.0f, -1.0f}},
                  {b.checkpoint, {8.0f, 0.5f, -1.0f}},     {b.anchor, {0.0f, 0.0f, -1.0f}},
                  {b.anchor, {6.0f, 0.5f, -1.0f}},         {b.anchor, {10.0f, 0.5f, -1.0f}},
                  {b.anchor, {16.0f, 0.0f, -1.0f}}};
    for (const auto& p : placed) {
        GameObject* go = p.prefab.Instantiate();
        // A prefab that yields no object is left out, so the rest still appear.
        if (!go) continue;
        go->transform()->SetPosition(p.at);
        stage->outlines.emplace_back(go);
    }
}

}  // namespace

void RegisterSandboxTestScenes() {
    // The name is checked first, so calling this again registers nothing twice.
    if (!SceneManager::HasScene("SandboxTest")) SceneManager::RegisterScene("SandboxTest", [](Scene&) { Build(false); });
    if (!SceneManager::HasScene("SandboxTest.Building"))
        SceneManager::RegisterScene("SandboxTest.Building", [](Scene&) { Build(true); });
}

}  // namespace vz
