// Where voices are heard: OpenAL Soft on a real device, or a silent stand-in
// that keeps the same clock. The device's voice pool drives one of these by
// slot number; nothing outside the audio folder sees it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"

namespace engine {

class AudioClip;

class VoiceOutput {
public:
    virtual ~VoiceOutput() = default;

    virtual bool IsSilent() const = 0;
    // Voices this output can carry at once (OpenAL may grant fewer sources).
    virtual uint32_t Capacity() const = 0;

    virtual void Start(uint32_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop, float offset) = 0;
    virtual void Stop(uint32_t slot) = 0;
    virtual void SetPaused(uint32_t slot, bool paused) = 0;
    virtual void SetLoop(uint32_t slot, bool loop) = 0;
    // gain is final (mixer, volume, distance and mute applied); position is
    // in the game's space and only used by spatial voices, for panning.
    virtual void SetMix(uint32_t slot, float gain, float pitch, bool spatial, const Vec3& position) = 0;
    virtual float Tell(uint32_t slot) const = 0;
    virtual void Seek(uint32_t slot, float seconds) = 0;
    // True once a started, non-looping voice has played to its end.
    virtual bool HasEnded(uint32_t slot) const = 0;

    // Unscaled seconds; the silent output moves its voices on by this.
    virtual void Advance(float seconds) = 0;
    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;
    // While suspended nothing advances and nothing is heard; voices keep their state.
    virtual void SetSuspended(bool suspended) = 0;
    // The device went away (unplugged, taken by the system); voices on it are
    // stopped and the pool moves them to a silent output.
    virtual bool IsLost() const { return false; }
};

std::unique_ptr<VoiceOutput> MakeSilentOutput(uint32_t voices);
// Null, with the reason logged, when no device or context can be opened.
std::unique_ptr<VoiceOutput> MakeOpenAlOutput(uint32_t voices);

}  // namespace engine
