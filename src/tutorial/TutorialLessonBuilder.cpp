/*
 * Builds the object tree that TutorialManager later walks: a container, its steps, and under each
 * step one tagged child per event. The constructor makes the container that Step hangs its objects
 * on, and Step must come before the event calls, since Add parents each new object to the current
 * step.
 */
#include "tutorial/TutorialLessonBuilder.h"

#include "engine/scene/Transform.h"
#include "tutorial/TutorialEventBroadcastCallback.h"
#include "tutorial/TutorialEventInfoBox.h"
#include "tutorial/TutorialEventLineBetweenPositions.h"
#include "tutorial/TutorialEventUIStates.h"
#include "tutorial/TutorialGuideLine.h"

namespace vz::game {

TutorialLessonBuilder::TutorialLessonBuilder(TutorialManager& manager, bool constrainsExist) {
    manager.tutorialActive = true;
    manager.constrainsExist = constrainsExist;
    container_ = GameObject::Create("TutorialSteps", manager.transform());
    // StartTutorial and ResetTutorial return at once while this handle is unset.
    manager.tutorialContainer = container_;
}

TutorialLessonBuilder& TutorialLessonBuilder::Step(std::string_view name) {
    // Sibling order is the step number: the first call makes step 0, the second step 1.
    step_ = GameObject::Create(std::string(name), container_->transform());
    return *this;
}

TutorialEventInfoBox* TutorialLessonBuilder::Info(std::string_view term, bool tap) {
    auto* box = Add<TutorialEventInfoBox>("Info");
    box->localizedKey = std::string(term);
    box->swallowTouches = tap;
    return box;
}

TutorialEventUIStates* TutorialLessonBuilder::States(bool simulationAllowed) {
    auto* states = Add<TutorialEventUIStates>("States");
    states->disableUndo = false;
    states->disableRedo = false;
    // The flag disables, so the argument is inverted: States(false) sets it to true and running is
    // refused.
    states->disableSimulation = !simulationAllowed;
    return states;
}

void TutorialLessonBuilder::Guide(Vector2 from, Vector2 to) {
    auto* line = Add<TutorialEventLineBetweenPositions>("Guide");
    line->lineTexture = TutorialGuideLine::Dashes();
    line->start = {from.x, from.y, 0.0f};
    line->end = {to.x, to.y, 0.0f};
}

void TutorialLessonBuilder::EndOn(std::string_view message) {
    Add<TutorialEventBroadcastCallback>("Wait")->broadcastString = std::string(message);
}

}  // namespace vz::game
