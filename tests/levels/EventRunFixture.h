/*
 * Provides the hand-made level, the controllable event and the helpers that the event tests share.
 * A test adds events under the Events container, describes their groups with Graph and hands that
 * to StartRun, then moves time on with Advance. Group broadcasts are written to `log` as text, and
 * a completed run raises `judged`. The vehicle variant also registers what is needed to build real
 * vehicles.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/PrefabFactories.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/EventScript.h"
#include "levels/EventVehicleScript.h"
#include "levels/NodeEventManager.h"
#include "levels/NodeSystem.h"
#include "pieces/BridgeLayers.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {

// An event that starts when told and completes only when the test says so; it remembers when it
// actually started, in game time.
class StubEvent : public EventScript {
public:
    // One entry for each actual start, in game time, so the size shows how often the event started
    // and not how often it was asked to.
    std::vector<double> starts;
    int resets = 0;
    void StartActualEvent() override {
        EventScript::StartActualEvent();
        starts.push_back(Time::timeAsDouble());
    }
    void Reset() override {
        EventScript::Reset();
        ++resets;
    }
    // Opens the completion call to the tests, which may make it repeatedly to check that a run
    // reports it once.
    void Finish() { EventCompleted(); }
};

struct Edge {
    int from, to;
};

// An event belongs to the group whose id equals its order. A checkpoint id that is missing from
// `ids` has no effect, because flags are set only on groups created here.
inline NodeSystem Graph(const std::vector<int>& ids, const std::vector<Edge>& edges,
                        const std::vector<int>& checkpoints = {}) {
    NodeSystem graph;
    for (int id : ids) {
        auto& group = graph.CreateNewGroup(id);
        for (int c : checkpoints) group.IsCheckpoint |= c == id;
    }
    for (Edge e : edges) graph.CreateNewConnection(e.from, e.to);
    // Has to come after the last connection, since branches and leaves depend on the edges.
    graph.CalculateBranchesAndLeaves();
    return graph;
}

// A hand-made level object: "Level" with an "Events" and a "Layout" container and its run-time,
// whose judging is counted, and a record of the group broadcasts.
class EventRunTest : public vz::testing::EngineTest {
protected:
    // The engine set-up runs before anything is created. The pointers are taken from the finished
    // level, and the listeners write entries such as "start 1" and "end 1".
    void SetUp() override {
        EngineTest::SetUp();
        level = MakeLevel("Level");
        runTime = level->GetComponent<NodeEventManager>();
        eventsRoot = ChildNamed(level, "Events");
        layoutRoot = ChildNamed(level, "Layout");
        Messenger::AddListener<int>(StaticStrings::NodeManagerGroupStart,
                                    [this](int g) { log.push_back("start " + std::to_string(g)); });
        Messenger::AddListener<int>(StaticStrings::NodeManagerGroupEnd,
                                    [this](int g) { log.push_back("end " + std::to_string(g)); });
    }

    GameObject* MakeLevel(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        root->SetTag("Level");
        auto* manager = root->AddComponent<NodeEventManager>();
        // Every level made here raises the same counter, so a test with two levels cannot tell
        // from `judged` which of them finished.
        manager->onAllEventsComplete = [this] { ++judged; };
        GameObject* e = GameObject::Create("Events", root->transform());
        e->SetTag("Events");
        GameObject* l = GameObject::Create("Layout", root->transform());
        l->SetTag("Layout");
        return root;
    }

    // Looks at direct children only and returns the first match, or null when there is none.
    static GameObject* ChildNamed(GameObject* root, const char* name) {
        Transform* t = root->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
        return nullptr;
    }

    // Events with the same order share an object name, so tests keep the returned pointer. The
    // order and delay are set after the component is added, so they are not yet known while it is
    // being created.
    template <typename T = StubEvent>
    T* AddEvent(int order, float delay = 0.0f, GameObject* under = nullptr) {
        GameObject* go = GameObject::Create("Event" + std::to_string(order), (under ? under : eventsRoot)->transform());
        T* e = go->template AddComponent<T>();
        e->order = order;
        e->delay = delay;
        return e;
    }

    // Prepares the level as it is built, then starts a run.
    void StartRun(NodeSystem graph) {
        // The graph goes in first, because preparing the queue sorts the level's events by its
        // groups. Events without a delay in the first groups start inside the last call, so log
        // captures and settings must be in place before StartRun.
        runTime->SetNodeSystem(std::move(graph));
        runTime->PrepareEventQueue(level);
        runTime->PrepareForSimulation();
        runTime->StartEventQueue();
    }

    void Advance(double seconds, double dt = 0.02) {
        // Adding 0.5 rounds to the nearest frame. A quotient that comes out as 54.999 would
        // otherwise be cut to 54 and lose a frame. The seconds are real time: at time scale 0.5,
        // two of them give one second of game time.
        int n = static_cast<int>(seconds / dt + 0.5);
        Frames(n, dt);
    }

    GameObject* level = nullptr;
    GameObject* eventsRoot = nullptr;
    GameObject* layoutRoot = nullptr;
    NodeEventManager* runTime = nullptr;
    int judged = 0;
    std::vector<std::string> log;
};

// The same with the vehicle templates, for runs of real vehicle events.
class VehicleEventRunTest : public EventRunTest {
protected:
    // Layers and vehicle prefabs are registered before a test can add a vehicle event, whose
    // prefab is named by a string.
    void SetUp() override {
        EventRunTest::SetUp();
        BridgeLayers::EnsureNamed();
        PrefabFactories::RegisterVehicles();
    }

    // Sets up the event only. The prefab is assigned after the component exists, so the vehicle
    // itself is made later, when the level is prepared.
    EventVehicleScript* AddVehicle(int order, int target, float delay = 0.0f, const char* prefab = "vehicleCar") {
        auto* e = AddEvent<EventVehicleScript>(order, delay);
        e->vehiclePrefab = Prefab{prefab};
        e->targetId = target;
        return e;
    }
};

}  // namespace vz::game::testing
