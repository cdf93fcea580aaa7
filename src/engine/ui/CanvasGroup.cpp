/*
 * Registers groups with their object while enabled and answers queries by walking from an object
 * up through its parents. ForEachGroup does the walk, and the three static queries fold what it
 * visits: alphas multiply, so 0.5 under 0.8 gives 0.4, and one false switch makes the answer
 * false. With no groups the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiRegistry.h"

namespace vz::ui {

void CanvasGroup::OnEnable() { UiRegistry::Add(gameObject(), this); }

void CanvasGroup::OnDisable() { UiRegistry::Remove(gameObject(), this); }

namespace {

template <typename Fn>
void ForEachGroup(const GameObject* go, Fn&& fn) {
    for (const GameObject* g = go; g;) {
        bool stop = false;
        if (const UiNodeInfo* n = UiRegistry::Find(g))
            for (CanvasGroup* group : n->groups) {
                fn(*group);
                // Only noted here, so that other groups on the same object still count before the
                // walk ends.
                if (group->ignoreParentGroups()) stop = true;
            }
        if (stop) return;
        Transform* p = g->transform()->parent();
        g = p ? p->gameObject() : nullptr;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

}  // namespace vz::ui
