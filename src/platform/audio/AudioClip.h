#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace grue {

// A sound held in memory: mono 16-bit samples at the mixer's rate. Clips never change once made,
// so one clip may sound on many sources at once.
class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // Samples in [-1, 1]; anything beyond is clipped.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples);

    AudioClip(std::string name, std::vector<std::int16_t> pcm)
        : name_(std::move(name)), pcm_(std::move(pcm)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    int samples() const { return static_cast<int>(pcm_.size()); }
    int frequency() const { return kFrequency; }
    // Seconds.
    float length() const { return static_cast<float>(pcm_.size()) / kFrequency; }

private:
    std::string name_;
    std::vector<std::int16_t> pcm_;
};

}  // namespace grue
