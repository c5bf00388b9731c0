// The game's sound: a pool of voices, the mixer they are routed through and
// the listener they are heard by. It plays through OpenAL Soft when a device
// opens, and otherwise runs silent with the same clock: voices still last
// their length, report "playing" and end, so the game behaves the same
// without a sound card. Voices run on real time, not the game's time scale;
// the game pauses what it wants paused.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/voice.h"
#include "engine/base/math.h"

namespace engine {

class AudioClip;
class VoiceOutput;

class AudioDevice {
public:
    enum class Output : uint8_t {
        Auto,    // silent when HOLDFIRE_SILENT=1 or SDL_AUDIODRIVER=dummy, else the device
        Silent,  // never opens a device
        Device,  // tries the device whatever the environment says (silent if that fails)
    };
    struct Options {
        Output output = Output::Auto;
        // The game's manager keeps 64 channels and may grow past them, plus
        // music; the pool leaves room for that.
        uint32_t voices = 128;
    };

    explicit AudioDevice(const Options& options);
    AudioDevice() : AudioDevice(Options{}) {}
    // On an output of one's own (tools, tests); its capacity sets the pool's.
    explicit AudioDevice(std::unique_ptr<VoiceOutput> output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    uint32_t Capacity() const { return static_cast<uint32_t>(m_Voices.size()); }
    uint32_t ActiveVoices() const { return m_Active; }
    Mixer& GetMixer() { return m_Mixer; }
    const Mixer& GetMixer() const { return m_Mixer; }

    // Starts a voice; it is playing at once. When every voice is busy the
    // oldest of the lowest priority not above params.priority is cut short;
    // when there is none, nothing plays and the handle is null.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);

    // All of these ignore a null or stale handle.
    void Stop(VoiceHandle voice);
    void Pause(VoiceHandle voice);
    void Resume(VoiceHandle voice);
    void SetVolume(VoiceHandle voice, float volume);
    void SetPitch(VoiceHandle voice, float pitch);
    void SetLoop(VoiceHandle voice, bool loop);
    void SetMuted(VoiceHandle voice, bool muted);
    void SetGroup(VoiceHandle voice, MixerGroup group);
    void SetSpatial(VoiceHandle voice, bool spatial);
    void SetPosition(VoiceHandle voice, const Vec3& position);
    void SetDistances(VoiceHandle voice, float minDistance, float maxDistance);
    // Seconds into the clip; a looping voice wraps, others stop at the end.
    void SetTime(VoiceHandle voice, float seconds);

    // True from Play until the voice ends or is stopped, also while muted or
    // in the background; false while paused.
    bool IsPlaying(VoiceHandle voice) const;
    bool IsPaused(VoiceHandle voice) const;
    // The voice still exists (playing or paused).
    bool IsAlive(VoiceHandle voice) const;
    float Time(VoiceHandle voice) const;
    // Null for a stale handle.
    const VoiceParams* Params(VoiceHandle voice) const;
    // Linear gain the voice is heard at now: volume, mixer groups, distance
    // from the listener; 0 while muted.
    float AudibleGain(VoiceHandle voice) const;

    // Left-handed game space; the listener hears along rotation's +z.
    void SetListener(const Vec3& position, const Quat& rotation);
    // The app went to the background (or came back): the device is paused,
    // nothing advances, and every voice keeps its state.
    void SetBackground(bool background);
    bool InBackground() const { return m_Background; }

    // Once a frame, with unscaled seconds: advances and ends voices, and
    // applies mixer and listener changes.
    void Update(float seconds);

private:
    struct Voice {
        uint32_t generation = 1;
        bool alive = false;
        bool paused = false;
        uint64_t started = 0;  // play order, for stealing the oldest
        float lastTime = 0;    // as of the last update, to carry on after losing the device
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
    };

    void Init();
    static float ClampVolume(float volume);  // 0..1
    static float ClampPitch(float pitch);    // 0.05..4
    Voice* Find(VoiceHandle handle);
    const Voice* Find(VoiceHandle handle) const;
    bool FreeSlot(uint32_t* slot, int priority);
    void Release(uint32_t slot);
    void ApplyMix(uint32_t slot);
    void FallBackToSilence();
    template <typename Change>
    void Edit(VoiceHandle handle, Change change);  // changes the params, then remixes
    float GainOf(const Voice& voice) const;

    std::unique_ptr<VoiceOutput> m_Output;
    std::vector<Voice> m_Voices;
    std::vector<uint32_t> m_Free;  // a stack of idle slots
    uint32_t m_Active = 0;
    uint64_t m_Plays = 0;
    Mixer m_Mixer;
    Vec3 m_ListenerPosition{0, 0, 0};
    bool m_Background = false;
};

}  // namespace engine
