/*
 * Expands the shared name list a second time, now into a table of field and value pairs that
 * Entries exposes, and picks the text for one-time notices. The table is built at compile time.
 */
#include "core/StaticStrings.h"

#include <array>

#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

#define VZ_GAME_NAMED_ENTRY(field, value) StaticStrings::Entry{#field, StaticStrings::field},
#define VZ_GAME_SAME_ENTRY(field) StaticStrings::Entry{#field, StaticStrings::field},
constexpr std::array kEntries{VZ_GAME_STATIC_STRINGS(VZ_GAME_NAMED_ENTRY, VZ_GAME_SAME_ENTRY)};
#undef VZ_GAME_NAMED_ENTRY
#undef VZ_GAME_SAME_ENTRY

// Adding or removing a name stops the build here until this count is updated with it.
static_assert(kEntries.size() == 135);

}  // namespace

// The span views an array with static storage, so callers may keep it.
std::span<const StaticStrings::Entry> StaticStrings::Entries() { return kEntries; }

std::string StaticStrings::GetDisplayStringForNotification(Static::UserNotification n) {
    using N = Static::UserNotification;
    // Without a default label, a compiler can warn about an unhandled notice; values outside the
    // enumeration reach the final return.
    switch (n) {
        case N::LineTracerFillNeedsMaterialSelection: return ScriptLocalization::LineTracerFillNeedsMaterialSelection();
        case N::ZoomIntoSplitJoint: return ScriptLocalization::ZoomIntoSplitJoint();
        case N::CanOnlySplitJointWhenHydraulicsExist: return ScriptLocalization::CanOnlySplitJointWhenHydraulicsExist();
        case N::ExplainCheckpoints: return ScriptLocalization::ExplainCheckpoints();
        case N::ExplainHydraulicController: return ScriptLocalization::ExplainHydraulicController();
        case N::TwitchIntegration:
            return "Streaming on Twitch? Remember you can enable the audience integration for Twitch to allow your "
                   "viewers to submit suggestions directly in-game! Find out more in the Twitch section of Settings";
        case N::TutorialUpdated:
        case N::ReplayKit:
        case N::Count: break;
    }
    return "NULL";
}

}  // namespace vz::game
