/*
 * Checks what happens when objects or components are destroyed from inside lifecycle hooks, during
 * scene teardown, or many at a time in one frame. The recorders append "id.Hook" lines to the
 * shared g_log, and the tests compare that log with the exact expected order. SelfRemover destroys
 * during waking and Killer destroys during destruction, which are the moments when the engine is
 * still walking its own lists. Tests that run several cases reset the engine at the start of each
 * turn and clear the log just before the step they measure, so setup hooks don't leak into the
 * comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/MainLoop.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

using Lines = std::vector<std::string>;
Lines g_log;

class Recorder : public Component {
public:
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    std::string id;
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Named at creation, so that the hooks run inside AddComponent already carry the name.
Recorder* AddRecorder(GameObject* go, const std::string& id) { return go->AddComponent<Recorder>(id); }

enum class Hook { Awake, OnEnable };
enum class Target { Self, Object };

// Removes itself or its whole object from inside a wake-up hook, as a second copy of a
// one-of-a-kind manager does.
class SelfRemover : public Recorder {
public:
    // Static, because the component is created without arguments deep inside BuildTree and the
    // template builders. Both settings have to be in place before the component wakes, and they
    // keep their values from one case to the next until a test sets them again.
    static inline Hook hook = Hook::Awake;
    static inline Target target = Target::Self;
    SelfRemover() : Recorder("x") {}
    void Awake() override {
        Recorder::Awake();
        if (hook == Hook::Awake) Remove();
    }
    void OnEnable() override {
        Recorder::OnEnable();
        // Remove is the last statement of both hooks, so no member is used after the component or
        // its object has been destroyed. Code added below this call would run on a destroyed
        // component.
        if (hook == Hook::OnEnable) Remove();
    }

private:
    void Remove() {
        if (target == Target::Self) {
            DestroyImmediate(this);
        } else {
            DestroyImmediate(gameObject());
        }
    }
};

// Destroys another object from its own OnDestroy.
class Killer : public Recorder {
public:
    using Recorder::Recorder;
    // A handle and not a raw pointer, because the victim may be destroyed before this hook runs,
    // as when root c names the earlier root a.
    Handle<GameObject> victim;
    bool immediate = true;
    void OnDestroy() override {
        // The log line comes before the kill, so the victim's own lines follow the killer's
        // OnDestroy in the record.
        Recorder::OnDestroy();
        if (immediate) {
            DestroyImmediate(victim.get());
        } else {
            Destroy(victim.get());
        }
    }
};

class DestroyInHooks : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

struct WakeCase {
    Hook hook;
    Target target;
    Lines expected;  // after the tree wakes and one frame runs
};

// A component that goes in its Awake was not enabled yet, so x has no OnEnable and no OnDisable
// line, while one that goes in OnEnable gets both. When the whole host goes, "before" is already
// awake and enabled and gets OnDisable and OnDestroy, but "after" and "kid" have not woken and
// leave no line, not even OnDestroy. In each case "next" still wakes, which shows that the walk
// over the tree goes on past the hole. The Start lines come last, from the frame that follows.
const WakeCase kWakeCases[] = {
    {Hook::Awake, Target::Self,
     {"before.Awake", "before.OnEnable", "x.Awake", "x.OnDestroy", "after.Awake", "after.OnEnable", "kid.Awake",
      "kid.OnEnable", "next.Awake", "next.OnEnable", "before.Start", "after.Start", "kid.Start", "next.Start"}},
    {Hook::Awake, Target::Object,
     {"before.Awake", "before.OnEnable", "x.Awake", "before.OnDisable", "before.OnDestroy", "x.OnDestroy", "next.Awake",
      "next.OnEnable", "next.Start"}},
    {Hook::OnEnable, Target::Self,
     {"before.Awake", "before.OnEnable", "x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy", "after.Awake",
      "after.OnEnable", "kid.Awake", "kid.OnEnable", "next.Awake", "next.OnEnable", "before.Start", "after.Start",
      "kid.Start", "next.Start"}},
    {Hook::OnEnable, Target::Object,
     {"before.Awake", "before.OnEnable", "x.Awake", "x.OnEnable", "before.OnDisable", "before.OnDestroy", "x.OnDisable",
      "x.OnDestroy", "next.Awake", "next.OnEnable", "next.Start"}},
};

// root -> host [before, x, after] -> kid [kid]; root -> next [next]
GameObject* BuildTree(Transform* parent) {
    GameObject* root = GameObject::Create("root", parent);
    GameObject* host = GameObject::Create("host", root->transform());
    AddRecorder(host, "before");
    // The remover sits between two recorders so that the cases show both sides: what was awake
    // before it and what was still to wake.
    host->AddComponent<SelfRemover>();
    AddRecorder(host, "after");
    AddRecorder(GameObject::Create("kid", host->transform()), "kid");
    AddRecorder(GameObject::Create("next", root->transform()), "next");
    return root;
}

// With Target::Object the host is gone and "next" is the one child left under root. With
// Target::Self the host stays with "before" and "after". SelfRemover is itself a Recorder, so a
// count of 2 also proves that it is no longer listed.
void ExpectHostFate(GameObject* root, Target target) {
    Transform* host = root->transform()->Find("host");
    if (target == Target::Object) {
        EXPECT_EQ(host, nullptr);
        EXPECT_EQ(root->transform()->childCount(), 1);
        return;
    }
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->GetComponent<SelfRemover>(), nullptr);
    EXPECT_EQ(host->gameObject()->GetComponents<Recorder>().size(), 2u);
}

TEST_F(DestroyInHooks, ActivatingATreeWhoseComponentRemovesItselfWakesTheRestInOrder) {
    for (const WakeCase& c : kWakeCases) {
        MainLoop::ResetEngine();
        g_log.clear();
        SelfRemover::hook = c.hook;
        SelfRemover::target = c.target;
        GameObject* holder = GameObject::Create("holder");
        // Under an inactive holder the tree is built without running a hook, so the later
        // SetActive wakes it in a single pass. The check for an empty log guards this.
        holder->SetActive(false);
        GameObject* root = BuildTree(holder->transform());
        ASSERT_TRUE(g_log.empty());
        holder->SetActive(true);
        Frames(1);
        EXPECT_EQ(g_log, c.expected) << static_cast<int>(c.hook) << " " << static_cast<int>(c.target);
        ExpectHostFate(root, c.target);
    }
}

TEST_F(DestroyInHooks, TemplateInstanceWhoseComponentRemovesItselfWakesTheRestInOrder) {
    // Registered once ahead of the loop, so the template has to outlive the engine reset at the
    // start of each turn. The expected lines are the same table as for activation: an instance
    // must wake as if its finished tree had been switched on.
    TemplateRegistry::Register("tree", [](Transform* parent) { return BuildTree(parent); });
    for (const WakeCase& c : kWakeCases) {
        MainLoop::ResetEngine();
        g_log.clear();
        SelfRemover::hook = c.hook;
        SelfRemover::target = c.target;
        GameObject* root = TemplateRegistry::Instantiate("tree");
        ASSERT_NE(root, nullptr);
        Frames(1);
        EXPECT_EQ(g_log, c.expected) << static_cast<int>(c.hook) << " " << static_cast<int>(c.target);
        ExpectHostFate(root, c.target);
    }
}

// The root destroys its own object in Awake, while Instantiate is still at work. The caller must
// then get null and not a pointer to the destroyed root, and no clone may be left to find by name.
TEST_F(DestroyInHooks, TemplateWhoseRootRemovesItselfGivesNone) {
    TemplateRegistry::Register("lonely", [](Transform* parent) {
        GameObject* root = GameObject::Create("lonely", parent);
        root->AddComponent<SelfRemover>();
        return root;
    });
    SelfRemover::hook = Hook::Awake;
    SelfRemover::target = Target::Object;
    EXPECT_EQ(TemplateRegistry::Instantiate("lonely"), nullptr);
    EXPECT_EQ(GameObject::Find("lonely(Clone)"), nullptr);
}

// Here the host is active, so the hooks run inside AddComponent and the new component is gone
// before the call returns. The result must be null whether the component removed itself alone or
// took its host along.
TEST_F(DestroyInHooks, AddComponentGivesNoneWhenTheNewComponentIsGone) {
    struct Case {
        Hook hook;
        Target target;
        Lines expected;
    };
    const Case cases[] = {
        {Hook::Awake, Target::Self, {"x.Awake", "x.OnDestroy", "other.Awake", "other.OnEnable"}},
        {Hook::Awake, Target::Object,
         {"x.Awake", "before.OnDisable", "before.OnDestroy", "x.OnDestroy", "other.Awake", "other.OnEnable"}},
        {Hook::OnEnable, Target::Self, {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy", "other.Awake", "other.OnEnable"}},
        {Hook::OnEnable, Target::Object,
         {"x.Awake", "x.OnEnable", "before.OnDisable", "before.OnDestroy", "x.OnDisable", "x.OnDestroy", "other.Awake",
          "other.OnEnable"}},
    };
    for (const Case& c : cases) {
        MainLoop::ResetEngine();
        SelfRemover::hook = c.hook;
        SelfRemover::target = c.target;
        GameObject* host = GameObject::Create("host");
        // In the Target::Object cases the raw host pointer is stale after AddComponent, so the
        // later check goes through this handle.
        Handle<GameObject> hostHandle = host;
        AddRecorder(host, "before");
        // Drops the Awake and OnEnable lines of "before", so the expected lists start with x.
        g_log.clear();
        EXPECT_EQ(host->AddComponent<SelfRemover>(), nullptr);
        // A fresh object added afterwards shows that waking still works once a component has
        // vanished in the middle of it.
        AddRecorder(GameObject::Create("other"), "other");
        EXPECT_EQ(g_log, c.expected) << static_cast<int>(c.hook) << " " << static_cast<int>(c.target);
        EXPECT_EQ(static_cast<bool>(hostHandle), c.target == Target::Self);
        EXPECT_TRUE(FindObjectsOfType<SelfRemover>(true).empty());
    }
}

// Runs each case through three ways of ending a scene: resetting the engine, loading another scene
// in its place, and unloading it beside a scene that stays. The order of OnDestroy must be the
// same for all three.
TEST_F(DestroyInHooks, TeardownWhereOneRootDestroysAnother) {
    struct Case {
        const char* name;
        int killer, victim;
        bool immediate;
        Lines expected;  // OnDestroy order of the roots a, b, c, d
    };
    // Roots go in creation order unless a kill changes it. When a kills c at once, c follows
    // directly and the rest go on, giving a, c, b, d. A kill put off to the end of the frame comes
    // too late to change anything, so the order stays a, b, c, d. When c names a, that root is
    // already gone, and a must not appear twice.
    const Case cases[] = {
        {"a kills a later root at once", 0, 2, true, {"a", "c", "b", "d"}},
        {"a kills a later root at the end of the frame", 0, 2, false, {"a", "b", "c", "d"}},
        {"c kills an earlier root", 2, 0, true, {"a", "b", "c", "d"}},
        {"b kills the last root at once", 1, 3, true, {"a", "b", "d", "c"}},
    };
    enum class Teardown { EngineReset, SingleLoad, Unload };
    for (Teardown how : {Teardown::EngineReset, Teardown::SingleLoad, Teardown::Unload}) {
        for (const Case& c : cases) {
            MainLoop::ResetEngine();
            SceneManager::RegisterScene("Empty", [](Scene&) {});
            SceneManager::RegisterScene("Roots", [&c](Scene&) {
                std::vector<GameObject*> roots;
                for (const char* id : {"a", "b", "c", "d"}) roots.push_back(GameObject::Create(id));
                // Components are added in a second loop, once the four roots exist, because a
                // killer may name a root that comes after it.
                for (int i = 0; i < 4; ++i) {
                    if (i == c.killer) {
                        auto* k = roots[static_cast<size_t>(i)]->AddComponent<Killer>(roots[static_cast<size_t>(i)]->name());
                        k->victim = roots[static_cast<size_t>(c.victim)];
                        k->immediate = c.immediate;
                    } else {
                        AddRecorder(roots[static_cast<size_t>(i)], roots[static_cast<size_t>(i)]->name());
                    }
                }
            });
            // Empty is loaded first so that Roots can sit beside it and be unloaded on its own.
            SceneManager::LoadSceneNow("Empty", LoadSceneMode::Single);
            Scene* roots = SceneManager::LoadSceneNow("Roots", LoadSceneMode::Additive);
            Frames(1);
            g_log.clear();
            if (how == Teardown::EngineReset) {
                MainLoop::ResetEngine();
            } else if (how == Teardown::SingleLoad) {
                SceneManager::LoadSceneNow("Empty", LoadSceneMode::Single);
            } else {
                SceneManager::UnloadScene(roots);
                // The unload gets one frame before the log is read; the other two ways are checked
                // right after the call.
                Frames(1);
            }
            Lines destroyed;
            // Keeps the OnDestroy lines and cuts them at the dot, so "c.OnDestroy" becomes "c".
            for (const std::string& line : g_log)
                if (line.ends_with(".OnDestroy")) destroyed.push_back(line.substr(0, line.find('.')));
            EXPECT_EQ(destroyed, c.expected) << c.name << ", teardown " << static_cast<int>(how);
            EXPECT_EQ(GameObject::Find("b"), nullptr);
        }
    }
}

// Five roots r0..r4; r2 holds k0, k1, k2.
TEST_F(DestroyInHooks, DestroyingManyInOneFrameKeepsTheOrderOfWhatStays) {
    struct Case {
        std::vector<std::string> destroyed;  // in the order Destroy is called
        std::vector<std::string> roots;
        std::vector<std::string> children;  // of r2, when it stays
    };
    const Case cases[] = {
        {{"r1", "r3"}, {"r0", "r2", "r4"}, {"k0", "k1", "k2"}},
        {{"k1"}, {"r0", "r1", "r2", "r3", "r4"}, {"k0", "k2"}},
        {{"k0", "k2", "r0"}, {"r1", "r2", "r3", "r4"}, {"k1"}},
        {{"k1", "r2"}, {"r0", "r1", "r3", "r4"}, {}},
        {{"r2", "k1"}, {"r0", "r1", "r3", "r4"}, {}},
        {{"r4", "r3", "r2", "r1", "r0"}, {}, {}},
    };
    // This is the creation order, and objects is filled in the same order, so a position here is
    // also the index of the handle. The name r2 has to stand before k0, k1 and k2, which look it
    // up as their parent while the list is still growing.
    const std::vector<std::string> all = {"r0", "r1", "r2", "k0", "k1", "k2", "r3", "r4"};
    for (const Case& c : cases) {
        MainLoop::ResetEngine();
        std::vector<Handle<GameObject>> objects;
        auto object = [&](const std::string& name) {
            return objects[static_cast<size_t>(std::find(all.begin(), all.end(), name) - all.begin())].get();
        };
        for (const std::string& name : all) {
            GameObject* go = GameObject::Create(name, name[0] == 'k' ? object("r2")->transform() : nullptr);
            AddRecorder(go, name);
            objects.push_back(go);
        }
        Frames(1);
        g_log.clear();
        // The cases k1, r2 and r2, k1 destroy a child together with its parent in both orders. The
        // child is then due twice, by its own call and through r2, yet it must get OnDestroy once.
        for (const std::string& name : c.destroyed) Destroy(object(name));
        Frames(1);

        std::vector<std::string> roots, children, registered;
        for (GameObject* go : SceneManager::GetActiveScene()->GetRootGameObjects()) roots.push_back(go->name());
        // When r2 was destroyed, Find gives null and children stays empty, which is what those
        // cases expect.
        if (GameObject* r2 = GameObject::Find("r2"))
            for (int i = 0; i < r2->transform()->childCount(); ++i) children.push_back(r2->transform()->GetChild(i)->gameObject()->name());
        // Entries may be null and are skipped. Each object carries one Recorder, so the registry
        // should give one name for each object that stays.
        for (Component* comp : ObjectRuntime::Instance().components())
            if (comp) registered.push_back(comp->name());
        std::vector<std::string> kept;
        // Built by walking all, so kept is in creation order whatever order the objects were
        // destroyed in. That makes the comparison with registered a check of order as well as of
        // content.
        for (const std::string& name : all)
            if (std::find(roots.begin(), roots.end(), name) != roots.end() ||
                std::find(children.begin(), children.end(), name) != children.end())
                kept.push_back(name);
        EXPECT_EQ(roots, c.roots);
        EXPECT_EQ(children, c.children);
        // The registry keeps creation order, which is the update order.
        EXPECT_EQ(registered, kept);
        EXPECT_EQ(ObjectRuntime::Instance().liveComponentCount(), kept.size());
        for (size_t i = 0; i < all.size(); ++i) {
            const bool stays = std::find(kept.begin(), kept.end(), all[i]) != kept.end();
            EXPECT_EQ(static_cast<bool>(objects[i]), stays) << all[i];
            const auto destroyedCount = std::count(g_log.begin(), g_log.end(), all[i] + ".OnDestroy");
            EXPECT_EQ(destroyedCount, stays ? 0 : 1) << all[i];
        }
    }
}

// A hook of an object destroyed at the end of the frame destroys, at once, the parent of another
// object waiting in the same pass.
TEST_F(DestroyInHooks, EndOfFrameDestroyWhoseHookRemovesAnotherWaitingObject) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* waiting = GameObject::Create("waiting", holder->transform());
    AddRecorder(waiting, "waiting");
    GameObject* trigger = GameObject::Create("trigger");
    auto* k = trigger->AddComponent<Killer>("trigger");
    k->victim = holder;
    AddRecorder(GameObject::Create("bystander"), "bystander");
    Frames(1);
    g_log.clear();
    Handle<GameObject> hWaiting = waiting, hHolder = holder;
    // The pass takes waiting first and trigger second. The hook of trigger then destroys holder,
    // the parent of an object this pass has already dealt with, so the lines of waiting must not
    // come a second time. The holder has no recorder and leaves no line.
    Destroy(waiting);
    Destroy(trigger);
    Frames(1);
    EXPECT_EQ(g_log, (Lines{"waiting.OnDisable", "waiting.OnDestroy", "trigger.OnDisable", "trigger.OnDestroy"}));
    EXPECT_FALSE(hWaiting);
    EXPECT_FALSE(hHolder);
    // Both holder and trigger are gone, which leaves bystander as the one root.
    ASSERT_EQ(SceneManager::GetActiveScene()->rootCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects()[0]->name(), "bystander");
}

// What one object of a pass broadcasts from its OnDestroy no longer reaches those destroyed before
// it in the same pass, whether they listened as a component or as an object.
TEST_F(DestroyInHooks, ObjectsDestroyedEarlierInAPassHearNoMore) {
    // Listens twice in Start, once as a component and once through a lambda owned by the game
    // object, so the two kinds of subscription are tested together. A frame must pass before the
    // destroy, or Start has not run and nobody listens.
    struct Listener : Recorder {
        using Recorder::Recorder;
        void Start() override {
            Messenger::AddListener("Bye", this, &Listener::Heard);
            // The lambda captures this, so a call after the component is destroyed would use a
            // dead object. The owner passed last is what ties the subscription to the life of the
            // game object.
            Messenger::AddListener("Bye", [this] { g_log.push_back(id + ".object heard"); }, gameObject());
        }
        void Heard() { g_log.push_back(id + ".heard"); }
    };
    struct Announcer : Recorder {
        using Recorder::Recorder;
        void OnDestroy() override {
            Recorder::OnDestroy();
            Messenger::Broadcast("Bye");
        }
    };
    // One turn destroys both roots at the end of a frame, the other resets the engine. Either way
    // first and its child go before second, so a late delivery would show as a "heard" line after
    // second.OnDestroy.
    for (bool teardown : {false, true}) {
        MainLoop::ResetEngine();
        GameObject* first = GameObject::Create("first");
        first->AddComponent<Listener>("first");
        GameObject::Create("child", first->transform())->AddComponent<Listener>("child");
        GameObject* second = GameObject::Create("second");
        second->AddComponent<Announcer>("second");
        Frames(1);
        g_log.clear();
        if (teardown) {
            MainLoop::ResetEngine();
        } else {
            Destroy(first);
            Destroy(second);
            Frames(1);
        }
        EXPECT_EQ(g_log, (Lines{"first.OnDisable", "first.OnDestroy", "child.OnDisable", "child.OnDestroy",
                                "second.OnDisable", "second.OnDestroy"}))
            << "teardown " << teardown;
    }
}

}  // namespace
}  // namespace vz
