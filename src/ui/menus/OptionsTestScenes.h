#pragma once

namespace vz::game {

// Developer scenes showing the options panels of the overlay host: "OptionsTest" (the full panel on
// its Controls tab), "OptionsVideoTest", "OptionsAudioTest", "OptionsOtherTest", "OptionsAudienceTest" (its other tabs) and
// "OptionsTouchTest" (the touch panel).
void RegisterOptionsTestScenes();

}  // namespace vz::game
