/*
 * Looks the term up in Start and keeps no language listener; an unknown term leaves the label
 * empty.
 */
#include "ui/HyperTextLocalizer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void HyperTextLocalizer::Start() {
    if (auto* label = GetComponent<ui::Text>()) label->SetText(ScriptLocalization::Get(localizedTextKey));
}

}  // namespace vz::game
