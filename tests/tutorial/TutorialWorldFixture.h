#pragma once

#include <memory>

#include "tutorial/TutorialFixture.h"
#include "world/BridgeEditingFixture.h"
#include "world/BridgeFeedback.h"

namespace vz::game::testing {

// A world controller on a tutorial level: the level object carries the tagged manager with a step
// container, the world found it, and the world asks the tutorial through its real feedback. HUD
// calls of the tutorial are recorded.
class TutorialWorldTest : public BridgeEditing {
protected:
    void SetUp() override {
        BridgeEditing::SetUp();
        world()->SetFeedback(std::make_shared<BridgeFeedback>(world()));
        GameObject* go = GameObject::Create("TutorialManager", params->transform());
        go->SetTag("TutorialManager");
        manager = go->AddComponent<TutorialManager>();
        manager->tutorialActive = true;
        manager->constrainsExist = true;
        hud = std::make_shared<RecordingTutorialHud>();
        manager->SetHud(hud);
        seam = std::make_shared<CountingTutorialWorld>();
        manager->SetWorld(seam);
        // Steps that reject pieces leave undo to the player.
        manager->disableUndo = false;
        container = GameObject::Create("Steps", params->transform());
        manager->tutorialContainer = container;
        world()->tutorialManager = manager;
    }

    GameObject* Step() { return GameObject::Create("Step", container->transform()); }
    template <typename T>
    T* Event(GameObject* parent) {
        return AddTaggedEvent<T>(parent);
    }
    int ShownStep() const { return manager->currentEventIndex - 1; }
    // One drawing gesture: a new undo step and the piece, as the drawing tools make it.
    GameObject* Draw(GameObject* a, GameObject* b, Brush brush) {
        world()->StartNewUndoOperation();
        return world()->ConnectAnchors(a, b, brush, true);
    }
    bool Joined(GameObject* a, GameObject* b) const { return world()->AlreadyConnected(a, b); }

    TutorialManager* manager = nullptr;
    std::shared_ptr<RecordingTutorialHud> hud;
    std::shared_ptr<CountingTutorialWorld> seam;
    GameObject* container = nullptr;
};

}  // namespace vz::game::testing
