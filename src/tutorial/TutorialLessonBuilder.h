#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"

namespace vz::game {

class TutorialEventInfoBox;
class TutorialEventUIStates;

// Lays out a tutorial level's step tree under its manager, as a level scene carries it: a container
// of step objects, each holding its events on tagged children in the order they are added.
class TutorialLessonBuilder {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    // Makes the step container under the manager and sets the level's two tutorial switches.
    TutorialLessonBuilder(TutorialManager& manager, bool constrainsExist);

    // A new step after the others; the events added next go on it.
    TutorialLessonBuilder& Step(std::string_view name);
    // An event of kind T on a new tagged object of the current step.
    template <typename T>
    T* Add(std::string_view name) {
        GameObject* go = GameObject::Create(std::string(name), step_->transform());
        go->SetTag("TutorialEvent");
        return go->AddComponent<T>();
    }

    // An info box with an interface term; with tap it carries the cover whose tap ends the step.
    TutorialEventInfoBox* Info(std::string_view term, bool tap = false);
    // The HUD and flags for the steps that follow, from the building state: undo allowed, moving,
    // selecting and deleting refused, and running as given.
    TutorialEventUIStates* States(bool simulationAllowed);
    // A dashed guide line between two points.
    void Guide(Vector2 from, Vector2 to);
    // The step ends when the message arrives.
    void EndOn(std::string_view message);

    GameObject* container() const { return container_; }

private:
    GameObject* container_ = nullptr;
    GameObject* step_ = nullptr;
};

}  // namespace vz::game
