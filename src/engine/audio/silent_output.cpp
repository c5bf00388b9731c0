/*
 * Plays nothing and only keeps time, with one Voice per slot. Start fills the slot and seeks, the
 * public Advance moves the voices on unless the output is suspended, and Tell and HasEnded read
 * back the result. Apart from starts, stops and seeks, time moves only in Advance, so the owner
 * has to keep calling it.
 */
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_output.h"

namespace engine {
namespace {

// Keeps each voice's playback position as a real device would, so that a
// game without sound still hears about endings at the right moment.
class SilentOutput final : public VoiceOutput {
public:
    explicit SilentOutput(uint32_t voices) : m_Voices(voices) {}

    bool IsSilent() const override { return true; }
    uint32_t Capacity() const override { return static_cast<uint32_t>(m_Voices.size()); }

    void Start(uint32_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop, float offset) override {
        m_Voices[slot] = Voice{clip->Length(), 0, 1, loop, false, false};
        // Reads the length and loop flag just stored, so it has to come second.
        Seek(slot, offset);
    }
    // A blank voice has length 0, which Advance skips, and it does not read as ended.
    void Stop(uint32_t slot) override { m_Voices[slot] = Voice{}; }
    void SetPaused(uint32_t slot, bool paused) override { m_Voices[slot].paused = paused; }
    void SetLoop(uint32_t slot, bool loop) override { m_Voices[slot].loop = loop; }
    void SetMix(uint32_t slot, float, float pitch, bool, const Vec3&) override { m_Voices[slot].pitch = pitch; }
    float Tell(uint32_t slot) const override { return static_cast<float>(m_Voices[slot].time); }
    void Seek(uint32_t slot, float seconds) override {
        Voice& voice = m_Voices[slot];
        // In a 2 second clip, 2.5 wraps to 0.5 when looping; otherwise it is held at 2 and the
        // next step that moves the voice ends it.
        voice.time = voice.loop ? std::fmod(seconds, voice.length) : std::fmin(seconds, voice.length);
    }
    bool HasEnded(uint32_t slot) const override { return m_Voices[slot].ended; }

    void Advance(float seconds) override {
        if (m_Suspended) return;
        for (Voice& voice : m_Voices) Advance(voice, seconds);
    }
    void SetListener(const Vec3&, const Quat&) override {}
    void SetSuspended(bool suspended) override { m_Suspended = suspended; }

private:
    struct Voice {
        double length = 0;  // seconds at pitch 1
        double time = 0;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };

    static void Advance(Voice& voice, float seconds) {
        if (voice.length <= 0 || voice.paused || voice.ended) return;
        voice.time += static_cast<double>(seconds) * voice.pitch;
        if (voice.time < voice.length) return;
        if (voice.loop) {
            // A 2 second loop at 1.5 moved by 0.5 s at pitch 2 reaches 2.5 and goes on from 0.5;
            // taking the remainder also covers a step longer than the clip.
            voice.time = std::fmod(voice.time, voice.length);
        } else {
            voice.time = 0;
            voice.ended = true;
        }
    }

    std::vector<Voice> m_Voices;
    bool m_Suspended = false;
};

}  // namespace

std::unique_ptr<VoiceOutput> MakeSilentOutput(uint32_t voices) { return std::make_unique<SilentOutput>(voices); }

}  // namespace engine
