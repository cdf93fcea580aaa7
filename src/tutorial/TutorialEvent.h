#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bus/Messenger.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
class LineRenderer;
}  // namespace vz

namespace vz::game {

class BaseConnectingPiece;
class TutorialHud;
class TutorialManager;
class TutorialWorld;

// Base of every tutorial step's event. The sequencer prepares every event when the tutorial starts
// or is reset, shows the events of a step together and hides them when the step ends. A kind adds
// its message listeners when shown and removes the same ones when hidden, and ends its step with
// NextStep from inside the delivery that completed it.
class TutorialEvent : public Component {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    // Seconds before an info box appears; no other kind uses it.
    float delay = 0.0f;
    // Set by the base show, cleared by the base hide.
    bool showing = false;

    // Called once for every prepared event when the tutorial starts or is reset.
    virtual void PrepareEvent() {}
    // Called when the event's step is shown.
    virtual void ShowEvent() { showing = true; }
    // Called when the event's step is hidden.
    virtual void HideEvent() { showing = false; }
    // Asked for every piece the player is about to draw while this event's step is the last shown.
    virtual bool CanConnectPoints(Vector2 /*firstPos*/, Vector2 /*lastPos*/, BrushType /*brushType*/) { return true; }

    // Ends the current step through the scene's manager (the object tagged "TutorialManager"); a
    // scene without one logs an error and nothing happens.
    void NextStep();
    bool IsShowing() const { return showing; }

    // The scene's manager (the first active object tagged "TutorialManager"); null without one.
    static TutorialManager* FindManager();

protected:
    // The HUD and world the scene's manager talks to (the real ones unless a test set its own).
    static TutorialHud& Hud();
    static TutorialWorld& World();
    // The scene's world controller; null without one.
    static WorldBehaviourScript* Controller();
    // Takes back the piece just created, through the player's undo (refused when undo is).
    static void RejectPiece();
    // The engine's vector equality: the squared distance below 1e-10.
    static bool VectorEquals(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
    // The two ends are a and b, in either order, under the engine's vector equality.
    static bool SameEnds(Vector2 first, Vector2 last, Vector2 a, Vector2 b) {
        return (VectorEquals(first, a) && VectorEquals(last, b)) || (VectorEquals(first, b) && VectorEquals(last, a));
    }
    // Each coordinate rounded to hundredths.
    static Vector2 Hundredths(Vector2 v);
    // The piece the world created last, as a connecting piece; null when there is none.
    static BaseConnectingPiece* LastConnectingPiece();

    // The object a field names; an unset field is a fault of the level's content, logged.
    GameObject* NamedObject(const Handle<GameObject>& object, std::string_view field) const;

    // Listeners owned by this event: Unlisten removes the last one added under the name.
    void Listen(std::string_view name, std::function<void()> fn);
    template <typename A>
    void Listen(std::string_view name, std::function<void(A)> fn) {
        listeners_.emplace_back(std::string(name), Messenger::AddListener<A>(name, std::move(fn), this));
    }
    void Unlisten(std::string_view name);
    // A guide line of this event goes invisible on "Start" and visible again on "Stop"; the second
    // removes both listeners.
    void HideDuringRuns(const Handle<LineRenderer>& line);
    void StopHidingDuringRuns();

private:
    std::vector<std::pair<std::string, ListenerId>> listeners_;
};

}  // namespace vz::game
