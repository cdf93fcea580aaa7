#pragma once

#include "core/Singleton.h"
#include "core/Static.h"

namespace vz::game {

// The level creator's screen as far as the world asks it. The screen itself (blueprint
// background, creator and node editor canvases, containers) comes with the creator; here it keeps
// its mode flag and answers the sandbox's material amounts.
class CreatorUIManager : public Singleton<CreatorUIManager> {
public:
    // The creator shows (the sandbox starts in it).
    bool creatorMode = true;
    bool savePanelShowing = false;

    // A run may start only with the save panel closed and the creator off.
    virtual bool CanStartSimulation() const { return !savePanelShowing && !creatorMode; }
    // The creator's half of the switch back from building mode.
    virtual void SwitchToCreatorMode() { creatorMode = true; }
    // The sandbox's allowances: the budget is unlimited (0), six materials get 99, suspension 0, and
    // a value outside the resources 0.
    virtual int GetAmountForResource(Static::ResourceType resource) const;
};

}  // namespace vz::game
