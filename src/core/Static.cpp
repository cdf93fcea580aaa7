/*
 * Supplies display texts and a colour for the interface. The tag names come from
 * ScriptLocalization, while the new-build message is fixed English text.
 */
#include "core/Static.h"

#include "ui/ScriptLocalization.h"

namespace vz::game {

// Only build 3 has a message; any other id gives an empty string, which callers can take as
// nothing to announce.
std::string Static::GetDisplayStringForNewBuildIdentifier(int id) {
    if (id == 3)
        return "Welcome to the new build! Levels can now be shared, bridges saved to numbered slots, "
               "and runs recorded as animated GIFs.";
    return {};
}

std::string Static::GetLocalizedStringForWorkshopTag(WorkshopsTag t) {
    switch (t) {
        case WorkshopsTag::Easy: return ScriptLocalization::TagEasy();
        case WorkshopsTag::Medium: return ScriptLocalization::TagMedium();
        case WorkshopsTag::Hard: return ScriptLocalization::TagHard();
        case WorkshopsTag::Expert: return ScriptLocalization::TagExpert();
        case WorkshopsTag::Insane: return ScriptLocalization::TagInsane();
        case WorkshopsTag::Art: return ScriptLocalization::TagArt();
        case WorkshopsTag::Contraption: return ScriptLocalization::TagContraption();
        case WorkshopsTag::Replica: return ScriptLocalization::TagReplica();
        case WorkshopsTag::Unbreakable: return ScriptLocalization::Unbreakable();
        case WorkshopsTag::Autoplay: return ScriptLocalization::Autoplay();
        case WorkshopsTag::Hydraulics_Controller: return ScriptLocalization::Hydraulic_Controller();
        case WorkshopsTag::Count: break;
    }
    // Reached for Count or a value outside the enum, as each real tag returns above. A new tag
    // needs its own case, or it shows this placeholder.
    return "EMPTY";
}

Color Static::GetBlue() { return {0.25f, 0.41f, 0.88f, 1.0f}; }

}  // namespace vz::game
