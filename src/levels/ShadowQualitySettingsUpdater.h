#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Sets the shadow effect on its own object from the player's shadow quality and filter, when it
// starts and whenever the options are saved ("OptionsSaved").
class ShadowQualitySettingsUpdater : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    // Quality 0 turns the effect off (its resolution untouched), 1 to 4 turn it on at low, medium,
    // high or very high; filter 0 is hard, 1 to 3 soften over 2 x 2 to 4 x 4. Other values leave
    // that part as it is; nothing happens without a ShadowEffect on this object.
    void UpdateShadowQuality();
};

}  // namespace vz::game
