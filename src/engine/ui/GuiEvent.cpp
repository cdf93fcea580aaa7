#include "engine/ui/GuiEvent.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace vz::ui {
namespace {
const GuiEvent* g_current = nullptr;
unsigned long long g_dispatches = 0;
}  // namespace

const GuiEvent* GuiEvent::current() { return g_current; }

unsigned long long GuiEvent::dispatchCount() { return g_dispatches; }

bool GuiEvent::Dispatch(GuiEvent& e) {
    std::vector<Handle<Component>> handlers;
    ObjectRuntime::Instance().ForEachLive([&](Component& c) {
        if (dynamic_cast<IGuiHandler*>(&c)) handlers.emplace_back(&c);
    });
    const GuiEvent* outer = g_current;
    g_current = &e;
    ++g_dispatches;
    for (auto& h : handlers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        dynamic_cast<IGuiHandler*>(c)->OnGUI();
    }
    g_current = outer;
    return e.used();
}

}  // namespace vz::ui
