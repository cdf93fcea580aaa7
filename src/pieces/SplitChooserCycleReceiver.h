#pragma once

namespace vz::game {

// A marker placed under a split-joint chooser that wants to hear when a click moves the chooser on
// (the tutorial's split lesson). The chooser finds it among its children by this interface, so the
// pieces need not know the tutorial.
class SplitChooserCycleReceiver {
public:
    virtual ~SplitChooserCycleReceiver() = default;
    // Called after the chooser has moved on to its next index.
    virtual void Cycle() = 0;
};

}  // namespace vz::game
