/*
 * Pins down how Messenger delivers named events: order, duplicates, changes made during a
 * broadcast, the lifetime of owners, and argument types. The delivery rules sit in one table,
 * where a row's lambda registers listeners, broadcasts, and leaves words in a log that is compared
 * with the expected list. Listener supplies member-function callbacks on a component, and lambdas
 * cover listeners with no component behind them. The engine is reset before a row runs, because
 * rows reuse the same event names. Signature errors have their own test, since they are seen
 * through captured log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

class Bus : public testing::EngineTest {};

// A component whose callbacks write its id to the row's log. The log pointer starts null and is
// dereferenced unchecked, so a row must set it before the first broadcast.
struct Listener : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void OnStart() { log->push_back(id); }
    void OnGroup(int g) { log->push_back(id + ":" + std::to_string(g)); }
};

// The expected lists are compared whole, so an extra call, a missing call or a changed order fails
// the row.
TEST_F(Bus, DeliveryRulesTable) {
    struct Case {
        const char* rule;
        std::function<void(std::vector<std::string>&)> run;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"runs every listener in the order added",
         [](auto& log) {
             Messenger::AddListener("E", [&] { log.push_back("a"); });
             Messenger::AddListener("E", [&] { log.push_back("b"); });
             Messenger::Broadcast("E");
         },
         {"a", "b"}},
        {"the same listener added twice runs twice, removing takes one",
         [](auto& log) {
             auto* l = GameObject::Create("l")->AddComponent<Listener>();
             l->log = &log;
             l->id = "l";
             Messenger::AddListener("E", l, &Listener::OnStart);
             Messenger::AddListener("E", l, &Listener::OnStart);
             // Two registrations give two entries here. One removal leaves one registration, so
             // the second broadcast adds a third entry.
             Messenger::Broadcast("E");
             Messenger::RemoveListener("E", l, &Listener::OnStart);
             Messenger::Broadcast("E");
         },
         {"l", "l", "l"}},
        {"a listener removed during a broadcast is still called; one added is not",
         [](auto& log) {
             // Declared ahead of the first lambda, which captures it by reference, because the id
             // is known only once the second listener has been added.
             ListenerId second = 0;
             Messenger::AddListener("E", [&] {
                 log.push_back("first");
                 Messenger::RemoveListener("E", second);
                 Messenger::AddListener("E", [&] { log.push_back("added"); });
             });
             second = Messenger::AddListener("E", [&] { log.push_back("second"); });
             // The removal and the addition both happen while this call is running. Neither
             // changes who is called in it, so the log ends with "second" and never gets "added".
             Messenger::Broadcast("E");
         },
         {"first", "second"}},
        {"a listener may remove itself",
         [](auto& log) {
             ListenerId self = 0;
             self = Messenger::AddListener("E", [&] {
                 log.push_back("once");
                 Messenger::RemoveListener("E", self);
             });
             Messenger::Broadcast("E");
             // Finds no listener left, so "once" appears a single time in the log.
             Messenger::Broadcast("E");
         },
         {"once"}},
        {"broadcasts nest",
         [](auto& log) {
             Messenger::AddListener("Outer", [&] {
                 log.push_back("outer");
                 // Runs to its end before the outer listener goes on, which puts "inner" between
                 // the two outer entries.
                 Messenger::Broadcast("Inner");
                 log.push_back("outer-end");
             });
             Messenger::AddListener("Inner", [&] { log.push_back("inner"); });
             Messenger::Broadcast("Outer");
         },
         {"outer", "inner", "outer-end"}},
        {"removing from an unknown name does nothing",
         [](auto& log) {
             // The id was never handed out and the name was never registered. HasEvent afterwards
             // shows that the attempt did not create the name either.
             Messenger::RemoveListener("Nobody", 42);
             log.push_back(Messenger::HasEvent("Nobody") ? "has" : "none");
         },
         {"none"}},
        {"typed arguments reach typed listeners",
         [](auto& log) {
             auto* l = GameObject::Create("l")->AddComponent<Listener>();
             l->log = &log;
             l->id = "g";
             Messenger::AddListener("Group", l, &Listener::OnGroup);
             Messenger::Broadcast("Group", 3);
             // The type is spelled out because a lambda does not give its argument type to
             // template deduction. The broadcast below passes a string literal, which has to reach
             // this std::string listener.
             Messenger::AddListener<std::string>("Text", [&](std::string s) { log.push_back(s); });
             Messenger::Broadcast("Text", "hello");
             Messenger::AddListener<GameObject*>("Obj", [&](GameObject* g) { log.push_back(g->name()); });
             // Logs the object's name "l" and not the component's id "g", so the pointer itself
             // must have arrived.
             Messenger::Broadcast("Obj", l->gameObject());
         },
         {"g:3", "hello", "l"}},
        {"a destroyed component's listeners are withdrawn",
         [](auto& log) {
             auto* l = GameObject::Create("l")->AddComponent<Listener>();
             l->log = &log;
             l->id = "dead";
             Messenger::AddListener("E", l, &Listener::OnStart);
             Messenger::AddListener("E", [&] { log.push_back("alive"); });
             // Destroying the object takes its component along, so l must not be used after this.
             // The count of 1 is the lambda, which belongs to no component.
             DestroyImmediate(l->gameObject());
             Messenger::Broadcast("E");
             log.push_back(std::to_string(Messenger::ListenerCount("E")));
         },
         {"alive", "1"}},
        {"listeners owned by a destroyed object are withdrawn with it",
         [](auto& log) {
             auto* holder = GameObject::Create("holder");
             // A lambda has no component to follow, so the third argument names the object whose
             // lifetime bounds the registration.
             Messenger::AddListener("E", [&] { log.push_back("held"); }, holder);
             // A second event with another signature checks that withdrawal covers every name the
             // holder has listeners under.
             Messenger::AddListener<int>("Group", [&](int) { log.push_back("held"); }, holder);
             DestroyImmediate(holder);
             Messenger::Broadcast("E");
             log.push_back(Messenger::HasEvent("E") || Messenger::HasEvent("Group") ? "has" : "none");
         },
         {"none"}},
        {"a listener whose owner dies mid-broadcast is skipped",
         [](auto& log) {
             auto* l = GameObject::Create("l")->AddComponent<Listener>();
             l->log = &log;
             l->id = "victim";
             // Added before the victim, so it runs first and destroys an object whose callback is
             // still due in the same broadcast. Unlike a listener that was merely removed, this
             // one must not be called, as its component no longer exists.
             Messenger::AddListener("E", [&, l] {
                 log.push_back("killer");
                 DestroyImmediate(l->gameObject());
             });
             Messenger::AddListener("E", l, &Listener::OnStart);
             Messenger::Broadcast("E");
         },
         {"killer"}},
        {"a name disappears with its last listener",
         [](auto& log) {
             // An empty listener is enough here, since only the presence of the name is checked
             // before and after the removal.
             ListenerId id = Messenger::AddListener("E", [] {});
             log.push_back(Messenger::HasEvent("E") ? "has" : "none");
             Messenger::RemoveListener("E", id);
             log.push_back(Messenger::HasEvent("E") ? "has" : "none");
         },
         {"has", "none"}},
    };
    for (auto& c : cases) {
        // Must come before each row: earlier rows leave listeners on "E" that refer to a log which
        // has gone out of scope, and one still registered would be called by the next row's
        // broadcast.
        MainLoop::ResetEngine();
        std::vector<std::string> log;
        c.run(log);
        EXPECT_EQ(log, c.expected) << c.rule;
    }
}

// The first listener fixes the signature of "Group" as one int. Broadcasts that do not match are
// logged and dropped, and the name goes on working for those that do.
TEST_F(Bus, ArgumentMismatchIsAnErrorAndCallsNothing) {
    LogCapture cap;
    int calls = 0;
    Messenger::AddListener<int>("Group", [&](int) { ++calls; });
    Messenger::Broadcast("Group");            // no argument
    Messenger::Broadcast("Group", 1.5f);      // wrong type
    EXPECT_EQ(calls, 0);
    // One error for each of the two bad broadcasts. The float is not converted to int.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    // A listener of another signature is refused.
    EXPECT_EQ(Messenger::AddListener("Group", [&] { ++calls; }), 0u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "inconsistent signature"));
    Messenger::Broadcast("Group", 2);
    // Only the matching broadcast got through, and the refused listener, which would have raised
    // the same counter, was not called.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vz
