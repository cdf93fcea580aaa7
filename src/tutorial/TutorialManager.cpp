/*
 * Runs a tutorial one step at a time: NextEvents shows the step at currentEventIndex, the step
 * complete message leads to AdvanceStep, and that hides the shown step and shows the next. The
 * index is raised after a show, so hiding works on the index minus 1, and the order of hide, index
 * change and show matters. Two flags hold back an advance requested in the middle of a show.
 */
#include "tutorial/TutorialManager.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tutorial/TutorialEvent.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialWorld.h"

namespace vz::game {

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::Start() { Messenger::AddListener(StaticStrings::TutorialStepComplete, this, &TutorialManager::StepComplete); }

void TutorialManager::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::TutorialStepComplete))
        Messenger::RemoveListener(StaticStrings::TutorialStepComplete, this, &TutorialManager::StepComplete);
}

void TutorialManager::StartTutorial() {
    if (!tutorialContainer) return;
    PrepareEvents();
    NextEvents();
}

void TutorialManager::ResetTutorial() {
    if (!tutorialContainer) return;
    // Must come before the rewind: with the index at 0 HideActiveEvents returns early and the old
    // step would stay shown.
    HideActiveEvents();
    currentEventIndex = 0;
    PrepareEvents();
    NextEvents();
}

void TutorialManager::StopTutorial() { HideActiveEvents(); }

void TutorialManager::StepComplete() { AdvanceStep(); }

bool TutorialManager::CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) const {
    bool allowed = true;
    for (const Handle<TutorialEvent>& event : currentActiveEvents)
        if (TutorialEvent* e = event.get()) allowed = e->CanConnectPoints(firstPos, lastPos, brushType) && allowed;
    return allowed;
}

void TutorialManager::PrepareEvents() {
    for (TutorialEvent* event : GetAllEvents()) event->PrepareEvent();
}

void TutorialManager::NextEvents() {
    currentActiveEvents.clear();
    std::vector<TutorialEvent*> events = GetEventsWithIndex(currentEventIndex);
    for (TutorialEvent* event : events) currentActiveEvents.emplace_back(event);
    if (events.empty()) {
        currentEventIndex = 0;
        return;
    }
    showingStep_ = true;
    // Walks a copy, so a ShowEvent that leads to a reset, which clears and refills
    // currentActiveEvents, cannot invalidate the loop.
    for (const Handle<TutorialEvent>& event : std::vector<Handle<TutorialEvent>>(currentActiveEvents))
        if (TutorialEvent* e = event.get()) e->ShowEvent();
    showingStep_ = false;
    ++currentEventIndex;
    // If step 2 ended itself during its show, the index is now 3, so the delayed advance hides
    // step 2 and shows step 3.
    if (advancePending_) {
        advancePending_ = false;
        AdvanceStep();
    }
}

void TutorialManager::HideActiveEvents() {
    if (currentEventIndex <= 0) return;
    for (TutorialEvent* event : GetEventsWithIndex(currentEventIndex - 1)) event->HideEvent();
}

void TutorialManager::AdvanceStep() {
    if (showingStep_) {
        // currentEventIndex still names the step being shown, so hiding now would hit the step
        // before it.
        advancePending_ = true;
        return;
    }
    HideActiveEvents();
    NextEvents();
}

std::vector<TutorialEvent*> TutorialManager::GetAllEvents() const {
    std::vector<TutorialEvent*> events;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("TutorialEvent"))
        if (auto* event = go->GetComponent<TutorialEvent>()) events.push_back(event);
    return events;
}

std::vector<TutorialEvent*> TutorialManager::GetEventsWithIndex(int32_t index) const {
    GameObject* container = tutorialContainer.get();
    // With 4 steps the valid indexes are 0 to 3; index 4 gives an empty list, which NextEvents
    // takes as the end.
    if (!container || index < 0 || index >= container->transform()->childCount()) return {};
    return container->transform()->GetChild(index)->gameObject()->GetComponentsInChildren<TutorialEvent>(false);
}

TutorialHud& TutorialManager::Hud() {
    if (!hud_) hud_ = std::make_shared<TutorialHud>();
    return *hud_;
}

TutorialWorld& TutorialManager::World() {
    if (!world_) world_ = std::make_shared<TutorialWorld>();
    return *world_;
}

}  // namespace vz::game
