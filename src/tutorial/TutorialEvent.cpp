/*
 * Gives the tutorial's events their way to the manager, HUD and world, and keeps the message
 * listeners each one owns. The manager is looked up by tag on each call instead of being stored.
 */
#include "tutorial/TutorialEvent.h"

#include <memory>

#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseConnectingPiece.h"
#include "tutorial/TutorialGuideLine.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialWorld.h"

namespace vz::game {

TutorialManager* TutorialEvent::FindManager() {
    GameObject* go = GameObject::FindWithTag("TutorialManager");
    return go ? go->GetComponent<TutorialManager>() : nullptr;
}

void TutorialEvent::NextStep() {
    TutorialManager* manager = FindManager();
    if (!manager) {
        Log::Error("Tutorial step ended without a TutorialManager in the scene");
        return;
    }
    manager->AdvanceStep();
}

TutorialHud& TutorialEvent::Hud() {
    if (TutorialManager* manager = FindManager()) return manager->Hud();
    // Made on first need and shared by later calls, so callers get a valid reference even without
    // a manager.
    static TutorialHud fallback;
    return fallback;
}

TutorialWorld& TutorialEvent::World() {
    if (TutorialManager* manager = FindManager()) return manager->World();
    static TutorialWorld fallback;
    return fallback;
}

WorldBehaviourScript* TutorialEvent::Controller() { return World().Controller(); }

void TutorialEvent::RejectPiece() { World().GUIUndo(); }

Vector2 TutorialEvent::Hundredths(Vector2 v) { return Utilities::ApproximateV2(v, 100); }

BaseConnectingPiece* TutorialEvent::LastConnectingPiece() {
    WorldBehaviourScript* world = Controller();
    GameObject* go = world ? world->lastConnectingElement.get() : nullptr;
    return go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
}

GameObject* TutorialEvent::NamedObject(const Handle<GameObject>& object, std::string_view field) const {
    if (GameObject* go = object.get()) return go;
    Log::Error("Tutorial event on {} has no {}", gameObject() ? gameObject()->name() : std::string("?"), field);
    return nullptr;
}

void TutorialEvent::Listen(std::string_view name, std::function<void()> fn) {
    // The id is kept beside the name so that Unlisten can remove exactly this listener.
    listeners_.emplace_back(std::string(name), Messenger::AddListener(name, std::move(fn), this));
}

void TutorialEvent::Unlisten(std::string_view name) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (it->first != name) continue;
        Messenger::RemoveListener(name, it->second);
        // A reverse iterator's base lies one element further on, hence the step before converting.
        // Erasing invalidates the iterator, so the search returns at once.
        listeners_.erase(std::next(it).base());
        return;
    }
}

void TutorialEvent::HideDuringRuns(const Handle<LineRenderer>& line) {
    // The handle is copied and resolved when the message arrives, not when the listener is added.
    Listen(StaticStrings::Start, [line] { TutorialGuideLine::SetVisible(line.get(), false); });
    Listen(StaticStrings::Stop, [line] { TutorialGuideLine::SetVisible(line.get(), true); });
}

void TutorialEvent::StopHidingDuringRuns() {
    // Unlisten takes the newest entry, so a listener the event adds under either name after
    // HideDuringRuns must be removed before this call.
    Unlisten(StaticStrings::Start);
    Unlisten(StaticStrings::Stop);
}

}  // namespace vz::game
