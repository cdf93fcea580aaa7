/*
 * Checks the order and conditions under which the engine calls component hooks and system
 * callbacks, along with destruction, lookups, templates and quitting. Recorder and StepSystem
 * write to the shared g_log, and the tests drive the main loop a frame at a time and compare the
 * log with an exact list. Creation, activation and immediate destruction show in the log without a
 * frame, while Start, the updates and deferred destruction need one. Many tests therefore clear
 * the log between two steps, and set the time scale to 0 or switch recordFrames off to keep
 * repeated lines out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/EngineSystem.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
public:
    // Awake and OnEnable run inside AddComponent, before a test can set another id, so on an
    // active object those two lines carry "r" even when later ones carry the new name.
    std::string id = "r";
    // Silences the three per-frame hooks and leaves the one-off ones in the log. fixedCount goes
    // on counting either way, so steps can be checked without log lines.
    bool recordFrames = true;
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    int fixedCount = 0;
    void FixedUpdate() override {
        ++fixedCount;
        if (recordFrames) g_log.push_back(id + ".FixedUpdate");
    }
    void Update() override {
        if (recordFrames) g_log.push_back(id + ".Update");
    }
    void LateUpdate() override {
        if (recordFrames) g_log.push_back(id + ".LateUpdate");
    }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

class StepSystem : public EngineSystem {
public:
    int begin = 0, steps = 0, renders = 0, ends = 0;
    void BeginFrame() override { g_log.push_back("sys.Begin"); ++begin; }
    void FixedStep(float) override { g_log.push_back("sys.Step"); ++steps; }
    void Render() override { g_log.push_back("sys.Render"); ++renders; }
    void EndFrame() override { g_log.push_back("sys.End"); ++ends; }
};

class Lifecycle : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    void TearDown() override {
        // The loop is given a pointer to a member of this fixture, so the system has to be taken
        // out before the fixture is destroyed. This also runs after tests that did not add it.
        MainLoop::Instance().RemoveSystem(&sys);
        EngineTest::TearDown();
    }
    StepSystem sys;
};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->id = "a";  // set after creation, as a caller would: Awake has already run
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    MainLoop::Instance().AddSystem(&sys);
    MainLoop::Instance().Frame(0.0);  // no physics step at dt 0
    EXPECT_EQ(g_log, (std::vector<std::string>{"sys.Begin", "a.Start", "a.Update", "a.LateUpdate", "sys.Render", "sys.End"}));
}

TEST_F(Lifecycle, FixedStepsInsideAFrameFollowTimeScale) {
    MainLoop::Instance().AddSystem(&sys);
    // One second gives 50 steps, so a step is 0.02 s of game time. Three frames at scale 1 and one
    // frame at scale 3 both pass 0.05 s, which holds two whole steps and leaves 0.01 s over. At
    // scale 0 no game time passes and no step runs.
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    // 60 frames of 1/60 s: 1 s of real time.
    for (Case c : {Case{0.0f, 60, 0}, Case{1.0f, 60, 50}, Case{3.0f, 60, 150}, Case{1.0f, 3, 2}, Case{3.0f, 1, 2}}) {
        MainLoop::ResetEngine();
        g_log.clear();
        // Puts the counters back to zero, since the same system object serves each case.
        sys = StepSystem{};
        MainLoop::Instance().AddSystem(&sys);
        auto* r = GameObject::Create("a")->AddComponent<Recorder>();
        r->recordFrames = false;
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
        EXPECT_EQ(sys.steps, c.expectedSteps) << "scale " << c.scale << " frames " << c.frames;
        EXPECT_EQ(r->fixedCount, c.expectedSteps) << "scale " << c.scale;
        // Frames are counted in real terms: BeginFrame runs once for each, also at scale 0 where
        // no step follows.
        EXPECT_EQ(sys.begin, c.frames);
    }
}

TEST_F(Lifecycle, OrderInsideOneFrameWithPhysicsSteps) {
    MainLoop::Instance().AddSystem(&sys);
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->id = "a";
    g_log.clear();
    Time::SetTimeScale(3.0f);
    MainLoop::Instance().Frame(1.0 / 60.0);  // 0.05 s of game time: two steps
    // Start comes ahead of the first FixedUpdate, not just ahead of Update. Within each step the
    // components go first and the system steps after them, and both steps are done before Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"sys.Begin", "a.Start", "a.FixedUpdate", "sys.Step", "a.FixedUpdate",
                                               "sys.Step", "a.Update", "a.LateUpdate", "sys.Render", "sys.End"}));
}

TEST_F(Lifecycle, AFrameWithABadDeltaPassesNoTime) {
    for (double bad : {-0.5, std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        MainLoop::ResetEngine();
        Frames(3);
        const double time = Time::timeAsDouble(), real = Time::realtimeSinceStartup();
        // Negative, NaN and infinite deltas must count as zero. A NaN or an infinity added to the
        // clocks would stay there for good, so the clocks are compared for exact equality.
        MainLoop::Instance().Frame(bad);
        EXPECT_EQ(Time::timeAsDouble(), time) << bad;
        EXPECT_EQ(Time::realtimeSinceStartup(), real) << bad;
        EXPECT_EQ(Time::deltaTime(), 0.0f) << bad;
        // The frame itself still counts: three normal ones and the bad one make 4.
        EXPECT_EQ(Time::frameCount(), 4u) << bad;
        // Time goes on from where it was.
        Frames(50, 0.02);
        // 50 frames of 0.02 s add one second. Fixed time moves in whole steps of 0.02 s and may
        // trail by up to one, hence the wider tolerance of 0.021 on the next check.
        EXPECT_NEAR(Time::timeAsDouble(), time + 1.0, 1e-5) << bad;
        EXPECT_NEAR(Time::fixedTimeAsDouble(), time + 1.0, 0.021) << bad;
    }
}

// The child is active itself, but its parent is not, and that alone holds back its hooks.
// Activating the parent runs Awake and OnEnable within the call, while Start waits for the next
// frame.
TEST_F(Lifecycle, InactiveObjectsSkipAwakeStartAndUpdateUntilActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    r->recordFrames = false;
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start"}));
    g_log.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentStartsOnlyWhenEnabled) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->recordFrames = false;
    // Switched off before its first frame, so Start is still owed. Enabling it later runs OnEnable
    // again but not Awake, and the next frame delivers Start.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    g_log.clear();
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnEnable", "r.Start"}));
}

// The new component wakes at once, within the Update that adds it, but gets no Start, Update or
// LateUpdate in that frame. They come in the next one, under the id set after creation.
TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            auto* r = gameObject()->AddComponent<Recorder>();
            r->id = "late";
            Time::SetTimeScale(0.0f);  // keeps physics steps out of the record
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

// Only the hooks a type overrides are called, however deep in its bases the override sits, and
// the calls keep creation order across types; one removed during a pass is not called after.
TEST_F(Lifecycle, FrameHooksReachEveryOverrideInCreationOrder) {
    // Has no hooks, so it stands in the creation order without leaving a line.
    struct Silent : Component {};
    struct OnlyLate : Component {
        void LateUpdate() override { g_log.push_back("late.LateUpdate"); }
    };
    struct Stepper : Component {
        void Update() override { g_log.push_back(gameObject()->name() + ".Update"); }
    };
    // Overrides nothing itself; its Update comes from its base and must be found there.
    struct SteppedByItsBase : Stepper {};
    struct Remover : Component {
        Handle<Component> victim;
        void Update() override {
            g_log.push_back("remover.Update");
            if (Component* v = victim.get()) DestroyImmediate(v);
        }
    };
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    a->id = "a";
    GameObject::Create("silent")->AddComponent<Silent>();
    GameObject::Create("late")->AddComponent<OnlyLate>();
    auto* remover = GameObject::Create("remover")->AddComponent<Remover>();
    GameObject::Create("based")->AddComponent<SteppedByItsBase>();
    auto* doomed = GameObject::Create("doomed")->AddComponent<Recorder>();
    doomed->id = "doomed";
    auto* c = GameObject::Create("c")->AddComponent<Recorder>();
    c->id = "c";
    Time::SetTimeScale(0.0f);
    // Uses up the Start lines, so the frames recorded below hold update hooks alone.
    Frames(1);
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "remover.Update", "based.Update", "doomed.Update", "c.Update",
                                               "a.LateUpdate", "late.LateUpdate", "doomed.LateUpdate", "c.LateUpdate"}));
    g_log.clear();
    // The victim was created after the remover, so its turn in this Update pass is still to come
    // when it is destroyed. It must lose that Update and its LateUpdate, while "based", next in
    // line after the remover, must not be skipped because the list changed under the loop.
    remover->victim = doomed;
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "remover.Update", "doomed.OnDisable", "doomed.OnDestroy",
                                               "based.Update", "c.Update", "a.LateUpdate", "late.LateUpdate",
                                               "c.LateUpdate"}));
}

TEST_F(Lifecycle, DeferredDestroyAndWeakHandles) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->recordFrames = false;
    Handle<GameObject> hGo = go;
    Handle<Recorder> hR = r;
    Frames(1);
    g_log.clear();
    // Called between frames, so the object waits for the end of the next one. Its component goes
    // with it, and both handles then read as null.
    Destroy(go);
    // Still there until the end of the frame, but no longer found by name.
    EXPECT_TRUE(hGo);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    Frames(1);
    EXPECT_FALSE(hGo);
    EXPECT_FALSE(hR);
    EXPECT_EQ(hR.get(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithDelayFollowsScaledTime) {
    auto* go = GameObject::Create("a");
    Handle<GameObject> h = go;
    // 29 frames stay just short of 0.5 s, the ten at scale 0 add nothing, and two more go past it.
    // If the delay ran on real time, the object would be gone during the frozen frames.
    Destroy(go, 0.5f);
    Frames(29);
    EXPECT_TRUE(h);
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_TRUE(h);
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, DestroyImmediateOfAComponentAndOfChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    auto* rc = child->AddComponent<Recorder>();
    rc->id = "c";
    auto* rp = parent->AddComponent<Recorder>();
    rp->id = "p";
    Handle<Recorder> hc = rc;
    g_log.clear();
    // Takes the component alone and leaves its object in place. When the parent is destroyed
    // afterwards, the log therefore holds the child's lines and none from "p".
    DestroyImmediate(rp);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
    g_log.clear();
    DestroyImmediate(parent);
    EXPECT_FALSE(hc);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, TemplateInstanceAwakesAfterTheWholeTreeExists) {
    struct NeedsSibling : Component {
        bool sawSibling = false;
        // The builder adds the Recorder after this component, so it can be seen here only if Awake
        // is held back until the whole tree has been built. Passing true includes inactive objects
        // in the search.
        void Awake() override { sawSibling = GetComponentInChildren<Recorder>(true) != nullptr; }
    };
    TemplateRegistry::Register("thing", [](Transform* parent) {
        auto* root = GameObject::Create("thing", parent);
        root->AddComponent<NeedsSibling>();
        auto* child = GameObject::Create("part", root->transform());
        child->AddComponent<Recorder>();
        return root;
    });
    auto* holder = GameObject::Create("holder");
    GameObject* a = TemplateRegistry::Instantiate("thing", holder->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "thing(Clone)");
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_TRUE(a->GetComponent<NeedsSibling>()->sawSibling);
    // An unknown template name gives null.
    EXPECT_EQ(TemplateRegistry::Instantiate("missing"), nullptr);
}

TEST_F(Lifecycle, LookupsByNameTagTypeAndInactive) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", a->transform());
    b->SetTag("Level");
    b->AddComponent<Recorder>();
    a->SetActive(false);
    // b is active itself but sits under the inactive a, and that is enough to hide it from
    // searches by name and tag. Transform::Find follows the path from root and does find it.
    // Searches by type skip it too unless the argument is true.
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Level"), nullptr);
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("b"), b);
    EXPECT_EQ(GameObject::FindWithTag("Level"), b);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
}

// The number serves only to make distinct types, enough of them to go past what an object
// remembers.
template <int N>
struct Other : Component {};

// GetComponent keeps its last answers per object: they must follow every add and destroy, also for
// types asked for before they were there, for interfaces beside Component and past the kept few.
TEST_F(Lifecycle, ComponentLookupsFollowAddsAndDestroys) {
    struct Shape : Component {};
    struct Square : Shape {};
    struct Circle : Shape {};
    struct Named {
        virtual ~Named() = default;
        virtual std::string Name() const = 0;
    };
    struct Label : Component, Named {
        std::string Name() const override { return "label"; }
    };
    auto* go = GameObject::Create("go");
    // Both lookups come before the adds on purpose: a remembered "none" must not outlive the
    // AddComponent that makes it wrong.
    EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);
    auto* square = go->AddComponent<Square>();
    auto* circle = go->AddComponent<Circle>();
    auto* label = go->AddComponent<Label>();
    // Square and Circle are both shapes; the one added first is the answer.
    EXPECT_EQ(go->GetComponent<Shape>(), square);
    // The interface lives at another address inside the component than Component does.
    ASSERT_EQ(go->GetComponent<Named>(), static_cast<Named*>(label));
    EXPECT_EQ(go->GetComponent<Named>()->Name(), "label");
    // More types than are kept, asked twice round: every answer still right.
    go->AddComponent<Other<3>>();
    // Each round asks for eight different types. Of the Other types only number 3 was added, so
    // the rest must give null in both rounds, whether the answer is remembered or looked up anew.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Circle>(), circle);
        EXPECT_EQ(go->GetComponent<Other<1>>(), nullptr);
        EXPECT_EQ(go->GetComponent<Other<2>>(), nullptr);
        EXPECT_NE(go->GetComponent<Other<3>>(), nullptr);
        EXPECT_EQ(go->GetComponent<Other<4>>(), nullptr);
        EXPECT_EQ(go->GetComponent<Other<5>>(), nullptr);
        EXPECT_EQ(go->GetComponent<Other<6>>(), nullptr);
        EXPECT_EQ(go->GetComponent<Shape>(), square);
    }
    // The remembered answer for Shape pointed at this component, so it has to move on to circle,
    // the next shape on the object.
    DestroyImmediate(square);
    EXPECT_EQ(go->GetComponent<Shape>(), circle);
    EXPECT_EQ(go->GetComponent<Square>(), nullptr);
    // A destroy at the end of the frame: found until then, gone after.
    Destroy(circle);
    EXPECT_EQ(go->GetComponent<Shape>(), circle);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
    auto* again = go->AddComponent<Square>();
    EXPECT_EQ(go->GetComponent<Shape>(), again);
    // A destroy hook that asks again finds the next one, not itself.
    static Shape* seenInHook = nullptr;
    // Writes to a static variable because a local class cannot use the ordinary local variables of
    // the function around it.
    struct Watcher : Shape {
        void OnDestroy() override { seenInHook = GetComponent<Shape>(); }
    };
    // Clears away the last shape, so that watcher is the first one and circle comes second.
    // Otherwise Shape would still find this one and the hook would prove nothing.
    DestroyImmediate(again);
    auto* watcher = go->AddComponent<Watcher>();
    auto* after = go->AddComponent<Circle>();
    EXPECT_EQ(go->GetComponent<Shape>(), watcher);
    DestroyImmediate(watcher);
    EXPECT_EQ(seenInHook, after);
    EXPECT_EQ(go->GetComponent<Shape>(), after);
}

TEST_F(Lifecycle, QuitAsksLiveComponentsAndACancelKeepsTheLoopRunning) {
    struct Guard : Component {
        bool cancel = false;
        int asked = 0;
        std::vector<bool> pauses;
        void OnApplicationQuit() override {
            ++asked;
            // The cancel is made from inside the hook, while Quit is still asking. After that
            // neither quitRequested nor isQuitting may stay true.
            if (cancel) Application::CancelQuit();
        }
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    };
    for (bool cancel : {true, false}) {
        MainLoop::ResetEngine();
        auto* guard = GameObject::Create("guard")->AddComponent<Guard>();
        guard->cancel = cancel;
        auto* asleep = GameObject::Create("asleep")->AddComponent<Guard>();
        // Inactive components are passed over: this one hears neither the pause nor the quit.
        asleep->gameObject()->SetActive(false);
        Frames(1);
        Application::SetPaused(true);
        Application::SetPaused(false);
        // The question is put within the call, since asked is already 1 with no frame run in
        // between.
        Application::Quit();
        EXPECT_EQ(guard->asked, 1);
        EXPECT_EQ(asleep->asked, 0);
        EXPECT_EQ(guard->pauses, (std::vector<bool>{true, false}));
        EXPECT_TRUE(asleep->pauses.empty());
        EXPECT_EQ(Application::quitRequested(), !cancel) << "cancel " << cancel;
        EXPECT_EQ(Application::isQuitting(), !cancel) << "cancel " << cancel;
        const uint64_t before = Time::frameCount();
        // Five is the largest number of frames Run may do here. After a cancelled quit it does all
        // five; after an accepted one it returns without running a frame.
        MainLoop::Instance().Run([] { return 1.0 / 60.0; }, 5);
        EXPECT_EQ(Time::frameCount() - before, cancel ? 5u : 0u) << "cancel " << cancel;
    }
}

}  // namespace
}  // namespace vz
