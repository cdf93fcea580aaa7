#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// One ghost element of the clipboard: the record of the element it was copied from, and what the
// last paste made (or merged) for it. Its markers show whether pasting would merge with an existing
// anchor or is impossible where it stands; missing markers are left alone.
class ClipboardItem : public Component {
public:
    enum class State { Normal, Bad, Merge };

    WorldBehaviourScript::ObjectSaveParameters parameters;
    // The element the last paste made or merged for this ghost; empty when it made none.
    Handle<GameObject> pastedObject;
    Handle<GameObject> bad;
    Handle<GameObject> merge;

    void SetState(State state);
    // While the merge marker shows.
    bool WillMerge() const;
};

}  // namespace vz::game
