/*
 * Hands Term to a LocalizedLabel at start; from then on that label, not this component, follows
 * language changes.
 */
#include "ui/AndroidTextPatch.h"

#include "engine/scene/GameObject.h"
#include "ui/LocalizedLabel.h"

namespace vz::game {

void AndroidTextPatch::Start() {
    auto* label = GetComponent<LocalizedLabel>();
    if (!label) label = gameObject()->AddComponent<LocalizedLabel>();
    label->SetTerm(Term);
}

}  // namespace vz::game
