// Helpers shared by the audio tests: fixture paths and tones made in code.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::testing_audio {

inline std::string Fixture(const std::string& name) { return std::string(HOLDFIRE_TEST_FIXTURES) + "/audio/" + name; }

// A mono sine of the given length, at half of full scale.
inline std::shared_ptr<AudioClip> Tone(float seconds, float hertz = 440, int rate = 44100) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        double phase = 2 * 3.14159265358979 * hertz * static_cast<double>(i) / rate;
        samples[i] = static_cast<int16_t>(16000 * std::sin(phase));
    }
    return AudioClip::FromPcm("tone", std::move(samples), 1, rate);
}

}  // namespace engine::testing_audio
