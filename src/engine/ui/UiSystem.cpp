/*
 * Runs the interface's share of a frame over the root canvases. BeginFrame lays out first and then
 * calls the hooks. Render advances fades, lays out, dispatches the Layout and Repaint events, lays
 * out again and only then fills last_, which goes to the draw callback if one is set. Walk and
 * Fade both go depth first and skip an inactive object together with its children.
 */
#include "engine/ui/UiSystem.h"

#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace vz::ui {
namespace {

// ctx is a copy, so alpha set here reaches the children but not the siblings. A group of 0.4 under
// an inherited 0.5 gives 0.2, or 0.4 if it ignores its parents.
void Walk(GameObject* go, UiDrawList& list, UiDrawContext ctx) {
    if (!go->activeInHierarchy()) return;
    Mask* mask = nullptr;
    if (const UiNodeInfo* n = UiRegistry::Find(go)) {
        for (CanvasGroup* g : n->groups) ctx.alpha = g->ignoreParentGroups() ? g->alpha() : ctx.alpha * g->alpha();
        if (!n->masks.empty()) mask = n->masks.back();
        if (!mask || mask->showMaskGraphic())
            for (Graphic* g : n->graphics) g->Populate(list, ctx);
    }
    // Pushed after the object's own graphics, so the mask clips its descendants and not itself.
    if (mask) list.PushClip(mask->ScreenClipRect());
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), list, ctx);
    if (mask) list.PopClip();
}

void Fade(GameObject* go, float dt, float unscaledDt) {
    if (!go->activeInHierarchy()) return;
    if (const UiNodeInfo* n = UiRegistry::Find(go))
        for (Graphic* g : n->graphics) g->UpdateCrossFade(dt, unscaledDt);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Fade(t->GetChild(i)->gameObject(), dt, unscaledDt);
}

}  // namespace

UiSystem& UiSystem::Instance() {
    static UiSystem* system = [] {
        static UiSystem s;
        MainLoop::Instance().AddSystem(&s);
        return &s;
    }();
    return *system;
}

int UiSystem::AddBeginFrameHook(Hook hook) {
    // Ids start at 1 and are not reused after a removal.
    hooks_.push_back({++nextHook_, std::move(hook)});
    return nextHook_;
}

void UiSystem::RemoveBeginFrameHook(int id) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it)
        if (it->id == id) {
            hooks_.erase(it);
            return;
        }
}

void UiSystem::BeginFrame() {
    UpdateLayout();
    // Iterates over a copy, so a hook may add or remove hooks; the change shows from the next
    // frame.
    auto hooks = hooks_;
    for (auto& h : hooks) h.fn();
}

void UiSystem::UpdateLayout() {
    // Layout can create objects (a drop-down list) whose own set-up asks for layout again.
    if (layingOut_) return;
    layingOut_ = true;
    for (Canvas* c : Canvas::RootCanvases()) {
        c->UpdateRootRect();
        LayoutRebuilder::RebuildCanvas(c->rectTransform());
    }
    layingOut_ = false;
}

void UiSystem::AdvanceFades(float dt, float unscaledDt) {
    if (!Graphic::AnyFadeToAdvance()) return;
    for (Canvas* c : Canvas::RootCanvases()) Fade(c->gameObject(), dt, unscaledDt);
}

void UiSystem::BuildDrawList(UiDrawList& out) const {
    out.Clear();
    for (Canvas* c : Canvas::RootCanvases()) {
        UiDrawContext ctx;
        ctx.rootCanvas = c;
        Walk(c->gameObject(), out, ctx);
    }
}

void UiSystem::Render() {
    AdvanceFades(Time::deltaTime(), Time::unscaledDeltaTime());
    UpdateLayout();
    GuiEvent layout;
    layout.type = GuiEventType::Layout;
    GuiEvent::Dispatch(layout);
    GuiEvent repaint;
    repaint.type = GuiEventType::Repaint;
    GuiEvent::Dispatch(repaint);
    // Picks up what the event handlers changed, before the list is built.
    UpdateLayout();
    if (draw_ || !drawWanted_ || drawWanted_())
        BuildDrawList(last_);
    else
        last_.Clear();
    if (draw_) draw_(last_);
}

void UiSystem::OnEngineReset() {
    // Hooks and callbacks stay registered across a reset.
    EventSystem::Current().Reset();
    last_.Clear();
    UiRegistry::Clear();
}

}  // namespace vz::ui
