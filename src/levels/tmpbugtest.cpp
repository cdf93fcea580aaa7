/*
 * Writes a fixed prefix and a localized term to the label, if set.
 */
#include "levels/tmpbugtest.h"

#include <string>

#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void tmpbugtest::SetLabel() {
    if (label) label->SetText("123 " + ScriptLocalization::Get("Airplanes"));
}

}  // namespace vz::game
