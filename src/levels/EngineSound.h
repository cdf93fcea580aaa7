#pragma once

#include <string>

#include "engine/audio/SoundVoice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

class VehicleBaseBehaviourScript;

// The engine noise of a vehicle or boat: one sound group per engine type, whose pitch rises with
// the vehicle's speed. Silent when the effect level is 0 or below.
class EngineSound : public Component {
public:
    enum class EngineType : int32_t { Mower = 0, Truck = 1, Barge = 2 };

    int index = 1;
    SoundVoice soundResult;
    float startingVolume = 1.0f;
    // The group name followed by index, kept for reference.
    std::string soundVariationName;
    // The drive on the same object; none on boats.
    Handle<VehicleBaseBehaviourScript> vehicle;
    EngineType engineType = EngineType::Mower;
    bool disableSounds = false;

    static std::string SoundGroupFromEngineType(EngineType type);

    void Start() override;
    // Follows the speed with the pitch while the vehicle is not idle.
    void Update() override;
    void OnDestroy() override;

    void StartEngine();
    void StopEngine();
    void IdleEngine();
    // Fades the started sound out over a second; nothing before StartEngine.
    void FadeOut();

private:
    std::string group() const { return SoundGroupFromEngineType(engineType); }
};

}  // namespace vz::game
