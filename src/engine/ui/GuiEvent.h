#pragma once

namespace vz::ui {

enum class GuiEventType { Layout, Repaint, KeyDown, KeyUp, MouseDown };

// The event of the interface pass: components with an OnGUI hook are visited once for every key the
// interface did not take and for every press of a mouse button, each time after a layout visit, and twice more each frame (layout, repaint)
// before drawing. So OnGUI runs several times in one frame and must guard work meant once a frame.
class GuiEvent {
public:
    GuiEventType type = GuiEventType::Layout;
    int keyCode = 0;
    // MouseDown: 0 primary, 1 secondary, 2 middle.
    int button = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;

    bool used() const { return used_; }
    // Marks the event handled; later handlers in the same visit still see it.
    void Use() { used_ = true; }

    // The event being visited, or none outside a visit.
    static const GuiEvent* current();
    // Visits every live component with an OnGUI hook. Returns whether one of them used the event.
    static bool Dispatch(GuiEvent& e);
    // How many visits ran since start-up (tests).
    static unsigned long long dispatchCount();

private:
    bool used_ = false;
};

// Implemented by components that take part in the interface pass. Visited only once started, while
// enabled on an active object, in the order they were made.
class IGuiHandler {
public:
    IGuiHandler();
    virtual ~IGuiHandler();
    IGuiHandler(const IGuiHandler&) = delete;
    IGuiHandler& operator=(const IGuiHandler&) = delete;
    virtual void OnGUI() = 0;
};

}  // namespace vz::ui
