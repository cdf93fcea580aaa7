#pragma once

#include <map>
#include <memory>
#include <string>

namespace vz {

namespace detail {
struct AudioClipData;
}

// A decoded sound. Sound groups hold their variations as clips; the music manager loads its own
// with SoundSystem::LoadClip. Pitched copies are made on first use and kept.
class AudioClip {
public:
    AudioClip(std::string name, std::unique_ptr<detail::AudioClipData> data, double length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without its folder.
    const std::string& name() const { return name_; }
    // Seconds at the normal pitch.
    float length() const { return static_cast<float>(length_); }
    double lengthAsDouble() const { return length_; }

    // Engine use: the samples to play at `pitch` (nullptr when there are none) and their length.
    detail::AudioClipData* DataFor(float pitch, double& seconds);

private:
    std::string name_;
    std::unique_ptr<detail::AudioClipData> data_;
    double length_ = 0.0;
    struct Pitched {
        std::unique_ptr<detail::AudioClipData> data;
        double seconds = 0.0;
    };
    std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace vz
