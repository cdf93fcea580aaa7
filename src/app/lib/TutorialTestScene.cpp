/*
 * Adds a one-step tutorial to the HUD test scene and starts it in the first frame. Build finds the
 * level's tutorial manager, hangs a container, a step and the step's events below it, and leaves a
 * TutorialTestRun holding the manager. That component's Start gives the manager to the world and
 * then starts the tutorial, by which time the steps are all in place.
 */
#include "app/lib/TutorialTestScene.h"

#include "app/lib/HudTestScene.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tutorial/TutorialEventInfoBox.h"
#include "tutorial/TutorialEventLineBetweenPositions.h"
#include "tutorial/TutorialEventRestrictAnchorPositions.h"
#include "tutorial/TutorialEventWaitForBrushSelection.h"
#include "tutorial/TutorialGuideLine.h"
#include "tutorial/TutorialManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

// Creates the event as a tagged child of its step and returns the component, so that the caller
// can fill in its fields.
template <typename T>
T* AddEvent(GameObject* step, const char* name) {
    GameObject* go = GameObject::Create(name, step->transform());
    go->SetTag("TutorialEvent");
    return go->AddComponent<T>();
}

// The scene plays no catalogue level, so the world sets nothing up: the tutorial is started here, in
// the first frame, as the world's level set-up starts it.
class TutorialTestRun : public Component {
public:
    Handle<game::TutorialManager> manager;
    void Start() override {
        // The handle may be empty by now, and then nothing is started.
        if (!manager) return;
        // The world gets the manager before the tutorial starts; with no active world the tutorial
        // starts all the same.
        if (auto* world = FindObjectOfType<game::WorldBehaviourScript>(false)) world->tutorialManager = manager;
        manager->StartTutorial();
    }
};

void Build(Scene& scene) {
    BuildHudTestScene(scene);
    GameObject* managerObject = GameObject::FindWithTag("TutorialManager");
    auto* manager = managerObject ? managerObject->GetComponent<game::TutorialManager>() : nullptr;
    // Without a manager the HUD scene stays as built, just without a tutorial.
    if (!manager) {
        Log::Error("TutorialTest: the level has no tutorial manager");
        return;
    }
    manager->tutorialActive = true;
    manager->constrainsExist = true;
    GameObject* steps = GameObject::Create("TutorialSteps", managerObject->transform());
    // The container has to be the parent of the steps: the manager holds steps, which holds the
    // step, which holds its four events.
    manager->tutorialContainer = steps;
    GameObject* step = GameObject::Create("Draw the deck", steps->transform());
    auto* box = AddEvent<game::TutorialEventInfoBox>(step, "Info");
    box->message = "Pick the road and draw along the dashed lines";
    AddEvent<game::TutorialEventWaitForBrushSelection>(step, "Road button")->brushType =
        game::WorldBehaviourScript::BrushType::BrushRoad;
    auto* allowed = AddEvent<game::TutorialEventRestrictAnchorPositions>(step, "Deck");
    allowed->lineTexture = game::TutorialGuideLine::Dashes();
    // Each connection begins where the one before ends, making a deck of three pieces from (0, 0)
    // through (2, 0.5) and (4, 0.5) to (6, 0.5). Keep the joints equal when changing one.
    allowed->allowedConnections = {{0, 0, 2, 0.5f}, {2, 0.5f, 4, 0.5f}, {4, 0.5f, 6, 0.5f}};
    auto* guide = AddEvent<game::TutorialEventLineBetweenPositions>(step, "Support");
    guide->lineTexture = game::TutorialGuideLine::Dashes();
    // The guide starts at the deck joint (2, 0.5) and leads up to (3, 2); this line is not among
    // the allowed connections above.
    guide->start = {2, 0.5f, 0};
    guide->end = {3, 2, 0};
    GameObject::Create("TutorialTestRun")->AddComponent<TutorialTestRun>()->manager = manager;
}

}  // namespace

void RegisterTutorialTestScene() {
    if (!SceneManager::HasScene("TutorialTest")) SceneManager::RegisterScene("TutorialTest", Build);
}

}  // namespace vz
