/*
 * Keeps one list of registered layout controllers and lays out those that belong to the branch of
 * a given root. Run filters the list, sorts it by depth and works through it once per axis,
 * backwards to gather sizes and forwards to apply them. Both rebuild entry points bring anchored
 * positions up to date first, because the layout starts from those rectangles.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vz::ui {
namespace {

std::vector<Handle<Component>>& Controllers() {
    static std::vector<Handle<Component>> list;
    return list;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

struct Entry {
    Component* c;
    int depth;
    bool fitter;
};

// Emptied handles are dropped first, because the loop below uses each handle's component without a
// null check.
void Run(RectTransform* root) {
    auto& all = Controllers();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Handle<Component>& h) { return !h; }), all.end());
    std::vector<Entry> mine;
    Transform* rt = root->transform();
    for (auto& h : all) {
        Component* c = h.get();
        if (!c->isActiveAndEnabled() || !c->transform()->IsChildOf(rt)) continue;
        mine.push_back({c, Depth(c->transform()), dynamic_cast<ContentSizeFitter*>(c) != nullptr});
    }
    if (mine.empty()) return;
    // Parents before children; on one object the fitter sizes it before its group places the children.
    std::stable_sort(mine.begin(), mine.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.fitter && !b.fitter;
    });
    for (int axis = 0; axis < 2; ++axis) {
        // Going backwards through the parents-first order means a group at depth 4 has its totals
        // ready before its parent at depth 3 reads them.
        for (auto it = mine.rbegin(); it != mine.rend(); ++it)
            if (!it->fitter) {
                // Whatever is not a ContentSizeFitter is cast to LayoutGroup unchecked, so only
                // these two kinds may be registered.
                auto* g = static_cast<LayoutGroup*>(it->c);
                axis == 0 ? g->CalculateLayoutInputHorizontal() : g->CalculateLayoutInputVertical();
            }
        for (const Entry& e : mine) {
            if (e.fitter) {
                auto* f = static_cast<ContentSizeFitter*>(e.c);
                axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
            } else {
                auto* g = static_cast<LayoutGroup*>(e.c);
                axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
            }
        }
    }
}

}  // namespace

// Registering twice has no effect; a duplicate entry would be laid out twice in each pass.
void LayoutRebuilder::Register(Component* controller) {
    auto& all = Controllers();
    for (auto& h : all)
        if (h.get() == controller) return;
    all.emplace_back(controller);
}

void LayoutRebuilder::Unregister(Component* controller) {
    auto& all = Controllers();
    all.erase(std::remove_if(all.begin(), all.end(), [controller](const Handle<Component>& h) { return !h || h.get() == controller; }),
              all.end());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // Objects moved to another parent, or moved by code, get their anchored places back first.
    root->Apply();
    Run(root);
}

void LayoutRebuilder::RebuildCanvas(RectTransform* canvasRoot) {
    if (!canvasRoot) return;
    canvasRoot->ApplyReparented();
    Run(canvasRoot);
}

}  // namespace vz::ui
