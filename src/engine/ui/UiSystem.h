#pragma once

#include <functional>
#include <vector>

#include "engine/time/EngineSystem.h"
#include "engine/ui/UiDrawList.h"

namespace vz::ui {

// Drives the interface from the main loop. At the start of a frame (after input is read) it runs
// the bridges (screen size, pointer and keys into the event system) and lays out every canvas; after
// LateUpdate it advances colour fades, lays out again, runs the interface pass's layout and repaint
// visits and builds the frame's draw list, which it hands to the renderer bridge.
class UiSystem : public EngineSystem {
public:
    // Registers itself with the main loop on first use.
    static UiSystem& Instance();

    int priority() const override { return 100; }
    void BeginFrame() override;
    void Render() override;
    void OnEngineReset() override;

    // Called at the start of every frame, in the order added.
    using Hook = std::function<void()>;
    int AddBeginFrameHook(Hook hook);
    void RemoveBeginFrameHook(int id);
    // Receives the draw list of every frame.
    using DrawCallback = std::function<void(const UiDrawList&)>;
    void SetDrawCallback(DrawCallback callback) { draw_ = std::move(callback); }
    // Whether anyone draws the frame's list (a renderer without pixels draws nothing): when the
    // answer is no and no draw callback is set, the list is left empty. Wanted unless told.
    void SetDrawListWanted(std::function<bool()> wanted) { drawWanted_ = std::move(wanted); }

    // Sizes every screen-space canvas to the screen and runs the layout of every canvas.
    void UpdateLayout();
    // What every canvas draws now, back to front.
    void BuildDrawList(UiDrawList& out) const;
    const UiDrawList& lastDrawList() const { return last_; }

private:
    UiSystem() = default;
    void AdvanceFades(float dt, float unscaledDt);

    struct HookEntry {
        int id;
        Hook fn;
    };
    std::vector<HookEntry> hooks_;
    int nextHook_ = 0;
    DrawCallback draw_;
    std::function<bool()> drawWanted_;
    UiDrawList last_;
    bool layingOut_ = false;
};

}  // namespace vz::ui
