/*
 * Shows at most one of the two markers for a state and reads the merge verdict back from the
 * marker's own active flag.
 */
#include "world/ClipboardItem.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void ClipboardItem::SetState(State state) {
    if (GameObject* go = bad.get()) go->SetActive(state == State::Bad);
    if (GameObject* go = merge.get()) go->SetActive(state == State::Merge);
}

bool ClipboardItem::WillMerge() const {
    const GameObject* go = merge.get();
    return go && go->activeSelf();
}

}  // namespace vz::game
