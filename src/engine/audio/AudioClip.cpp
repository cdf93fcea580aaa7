#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/SoundSystem.h"
#include "engine/audio/detail/MixerDevice.h"

namespace vz {

AudioClip::AudioClip(std::string name, std::unique_ptr<detail::AudioClipData> data, double length)
    : name_(std::move(name)), data_(std::move(data)), length_(length) {}

AudioClip::~AudioClip() = default;

detail::AudioClipData* AudioClip::DataFor(float pitch, double& seconds) {
    const long key = std::lround(static_cast<double>(pitch) * 100.0);
    if (key == 100 || key <= 0) {
        seconds = length_;
        return data_.get();
    }
    // Without samples (no mixer) the length still follows the pitch, so timing stays the same.
    seconds = length_ * 100.0 / static_cast<double>(key);
    auto it = pitched_.find(static_cast<int>(key));
    if (it == pitched_.end()) {
        Pitched p;
        detail::MixerDevice& device = SoundSystem::Instance().device();
        if (data_) p.data = device.Resampled(*data_, static_cast<float>(key) / 100.0f);
        p.seconds = p.data ? device.SecondsOf(*p.data) : seconds;
        it = pitched_.emplace(static_cast<int>(key), std::move(p)).first;
    }
    if (data_ && !it->second.data) {  // could not resample: the normal pitch beats silence
        seconds = length_;
        return data_.get();
    }
    seconds = it->second.seconds;
    return it->second.data.get();
}

}  // namespace vz
