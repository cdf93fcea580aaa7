/*
 * Fetches a localized term once at start, logs how it compares with the fixed English text, and
 * displays it.
 */
#include "levels/testtmpbug2.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void testtmpbug2::Start() {
    const std::string text = ScriptLocalization::Get("EditCustomShapeTooltip");
    const int order = text.compare(kEnglishText);
    // The size of a compare result is unspecified, so it is reduced to its sign.
    Log::Info("{}", order < 0 ? -1 : (order > 0 ? 1 : 0));
    if (auto* label = GetComponent<ui::Text>()) label->SetText(text);
}

}  // namespace vz::game
