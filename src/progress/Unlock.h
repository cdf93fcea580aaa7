#pragma once

#include "engine/scene/Component.h"
#include "progress/UnlockablesManager.h"

namespace vz::game {

// Marks the moment a level introduces something: placed by the level's builder, it records its title
// when the level has finished loading ("PerformUnlockables"), or, when it does not listen, when a
// tutorial step calls PerformUnlock.
class Unlock : public Component {
public:
    using UnlockableTitle = UnlockablesManager::UnlockableTitle;

    explicit Unlock(UnlockableTitle title = UnlockableTitle::Car, bool listen = true)
        : unlockableTitle(title), listenForBroadcast(listen) {}

    UnlockableTitle unlockableTitle;
    bool listenForBroadcast;

    void Awake() override;
    void OnDestroy() override;

    virtual void PerformUnlock();

protected:
    bool IsRecorded() const;

private:
    void OnPerformUnlockables() { PerformUnlock(); }
};

}  // namespace vz::game
