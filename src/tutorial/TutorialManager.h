#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class TutorialEvent;
class TutorialHud;
class TutorialWorld;

// A level's tutorial: the step sequencer and the restriction flags the world controller reads while
// the player builds. The steps are the children of tutorialContainer, counted from 0 in their order;
// a step's events are the event components on the step object and its active descendants, in
// hierarchy order. A level that is not a tutorial has a manager with no container: it shows nothing
// and allows every connection.
class TutorialManager : public Singleton<TutorialManager> {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    TutorialManager();
    ~TutorialManager() override;

    // The number of the next step to show; while a step shows, that step is this minus 1.
    int32_t currentEventIndex = 0;
    // The events of the step shown last; what CanConnectPoints asks, even after they were hidden.
    std::vector<Handle<TutorialEvent>> currentActiveEvents;
    // Set by the level: the world controller's tutorial behaviour and the disabling flags.
    bool tutorialActive = false;
    // Set by the level: the tutorial alone decides which points may be joined.
    bool constrainsExist = false;
    // Written by the steps; the world controller consults them only while tutorialActive.
    bool disableUndo = true;
    bool disableRedo = true;
    bool disableDelete = true;
    bool disableMove = true;
    bool disableSelect = true;
    bool disableCopy = true;
    bool disablePaste = true;
    bool disableInteraction = false;
    bool disableDrawing = false;
    bool disableSimulation = false;
    // The step container; unset: the level has no steps.
    Handle<GameObject> tutorialContainer;

    bool IsTutorialActive() const { return tutorialActive; }

    // Called once when the level has finished loading: prepares every event and shows step
    // currentEventIndex. Nothing without a container.
    void StartTutorial();
    // The clear button: hides the shown step, rewinds, prepares every event again and shows step 0.
    // The disabling flags keep their values. Nothing without a container.
    void ResetTutorial();
    // Before the next level preloads after a win: hides the shown step.
    void StopTutorial();
    // "TutorialStepComplete": the shown step ends.
    void StepComplete();
    // The AND over currentActiveEvents; true when the list is empty.
    bool CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) const;
    // Rewinds to step 0 without showing anything.
    void TutorialComplete() { currentEventIndex = 0; }

    // PrepareEvent on every event of GetAllEvents, in that order.
    void PrepareEvents();
    // Shows step currentEventIndex and raises the index after all its events are shown; a step
    // without events (or none left) ends the tutorial: the index goes back to 0.
    void NextEvents();
    // Hides step currentEventIndex - 1, looked up again in the container; nothing at index 0.
    void HideActiveEvents();
    // Ends the shown step: hides it and shows the next. Asked for while a step is being shown, the
    // advance waits until that show has finished, so a step that ends itself cannot recurse.
    void AdvanceStep();
    // The first event component of every active object tagged "TutorialEvent", in scene order.
    std::vector<TutorialEvent*> GetAllEvents() const;
    // The events of step index; empty without a container or past its last child.
    std::vector<TutorialEvent*> GetEventsWithIndex(int32_t index) const;

    // The HUD and world controller the events talk to; the real ones unless a test sets its own.
    TutorialHud& Hud();
    TutorialWorld& World();
    void SetHud(std::shared_ptr<TutorialHud> hud) { hud_ = std::move(hud); }
    void SetWorld(std::shared_ptr<TutorialWorld> world) { world_ = std::move(world); }

    // Adds the "TutorialStepComplete" listener in the level's first frame.
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TutorialHud> hud_;
    std::shared_ptr<TutorialWorld> world_;
    bool showingStep_ = false;
    bool advancePending_ = false;
};

}  // namespace vz::game
