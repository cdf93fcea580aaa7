#include "engine/ui/GuiEvent.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/scene/GameObject.h"

namespace vz::ui {
namespace {
const GuiEvent* g_current = nullptr;
unsigned long long g_dispatches = 0;

// Every handler alive, in the order made; the set answers "still alive?" during a visit.
std::vector<IGuiHandler*>& Handlers() {
    static std::vector<IGuiHandler*> list;
    return list;
}
std::unordered_set<IGuiHandler*>& Alive() {
    static std::unordered_set<IGuiHandler*> set;
    return set;
}
}  // namespace

IGuiHandler::IGuiHandler() {
    Handlers().push_back(this);
    Alive().insert(this);
}

IGuiHandler::~IGuiHandler() {
    auto& list = Handlers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    Alive().erase(this);
}

const GuiEvent* GuiEvent::current() { return g_current; }

unsigned long long GuiEvent::dispatchCount() { return g_dispatches; }

bool GuiEvent::Dispatch(GuiEvent& e) {
    auto handlers = Handlers();
    const GuiEvent* outer = g_current;
    g_current = &e;
    ++g_dispatches;
    for (IGuiHandler* h : handlers) {
        // A handler may destroy another one during the visit.
        if (!Alive().count(h)) continue;
        auto* c = dynamic_cast<Component*>(h);
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled() || !c->hasStarted()) continue;
        h->OnGUI();
    }
    g_current = outer;
    return e.used();
}

}  // namespace vz::ui
