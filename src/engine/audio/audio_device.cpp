#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_space.h"
#include "engine/audio/voice_output.h"
#include "engine/base/log.h"

namespace engine {
namespace {

bool EnvironmentAsksSilence() {
    const char* silent = std::getenv("HOLDFIRE_SILENT");
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Only the exact text "1" asks for silence; other values of that variable are ignored.
    return (silent && std::strcmp(silent, "1") == 0) || (driver && std::strcmp(driver, "dummy") == 0);
}

// std::clamp lets a NaN through, so values are made finite first. An infinite volume thus becomes
// 0, not 1, and an infinite pitch becomes 1.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

float AudioDevice::ClampVolume(float volume) { return std::clamp(Finite(volume, 0), 0.0f, 1.0f); }
// Beyond this range OpenAL Soft either refuses the pitch or resamples badly.
float AudioDevice::ClampPitch(float pitch) { return std::clamp(Finite(pitch, 1), 0.05f, 4.0f); }

AudioDevice::AudioDevice(const Options& options) {
    bool tryDevice = options.output == Output::Device || (options.output == Output::Auto && !EnvironmentAsksSilence());
    if (tryDevice) m_Output = MakeOpenAlOutput(options.voices);
    // Reached when silence was chosen and also when no OpenAL output could be made, so m_Output is
    // set either way.
    if (!m_Output) m_Output = MakeSilentOutput(options.voices);
    Init();
}

AudioDevice::AudioDevice(std::unique_ptr<VoiceOutput> output) : m_Output(std::move(output)) { Init(); }

void AudioDevice::Init() {
    m_Voices.resize(m_Output->Capacity());
    // Pushed from the highest down because slots are taken from the back: with 3 voices the list
    // is 2, 1, 0 and slot 0 goes out first.
    for (uint32_t slot = Capacity(); slot-- > 0;) m_Free.push_back(slot);
    m_Output->SetListener(m_ListenerPosition, math::Identity());
}

// Defined here, where VoiceOutput is a complete type, as destroying a unique_ptr to it requires.
AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsSilent() const { return m_Output->IsSilent(); }

VoiceHandle AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    if (!clip) return {};
    uint32_t slot = 0;
    if (!FreeSlot(&slot, params.priority)) {
        log::Warning("all {} voices are busy with sounds above priority {}: {} not played", Capacity(), params.priority,
                     clip->Name());
        return {};
    }
    Voice& voice = m_Voices[slot];
    voice.alive = true;
    voice.paused = false;
    // A rising play number, by which FreeSlot tells the older of two voices.
    voice.started = ++m_Plays;
    voice.clip = std::move(clip);
    voice.params = params;
    voice.params.volume = ClampVolume(params.volume);
    voice.params.pitch = ClampPitch(params.pitch);
    ++m_Active;
    // The mix is set before Start, so the sound does not begin with the gain or place of the
    // slot's previous one.
    ApplyMix(slot);
    m_Output->Start(slot, voice.clip, voice.params.loop, std::max(0.0f, Finite(params.startTime, 0)));
    return {slot, voice.generation};
}

// Takes a free slot, or else cuts off the voice of lowest priority, the oldest among equals.
// Voices above the given priority are spared; equal ones are not. For a new sound of priority 2
// against priorities 3, 1, 1 with play numbers 5, 7, 6, the first is skipped and the third is cut.
bool AudioDevice::FreeSlot(uint32_t* slot, int priority) {
    if (!m_Free.empty()) {
        *slot = m_Free.back();
        m_Free.pop_back();
        return true;
    }
    const Voice* victim = nullptr;
    for (const Voice& voice : m_Voices) {
        if (voice.params.priority > priority) continue;
        bool lower = victim && voice.params.priority < victim->params.priority;
        bool older = victim && voice.params.priority == victim->params.priority && voice.started < victim->started;
        if (!victim || lower || older) victim = &voice;
    }
    if (!victim) return false;
    *slot = static_cast<uint32_t>(victim - m_Voices.data());
    log::Warning("all {} voices are busy: {} cut short", Capacity(), victim->clip->Name());
    Release(*slot);
    // Release has just pushed this slot onto the back of the free list, so this takes it out again
    // for the caller.
    m_Free.pop_back();
    return true;
}

// Call it only for a living voice: a second call would list the slot as free twice and lower
// m_Active too far.
void AudioDevice::Release(uint32_t slot) {
    Voice& voice = m_Voices[slot];
    m_Output->Stop(slot);
    voice.alive = false;
    voice.clip.reset();
    // The new generation makes old handles to this slot fail in Find, even after another sound has
    // moved in. On overflow it goes back to 1, passing over 0.
    voice.generation = voice.generation == UINT32_MAX ? 1 : voice.generation + 1;
    m_Free.push_back(slot);
    --m_Active;
}

AudioDevice::Voice* AudioDevice::Find(VoiceHandle handle) {
    if (handle.IsNull() || handle.slot >= m_Voices.size()) return nullptr;
    Voice& voice = m_Voices[handle.slot];
    return voice.alive && voice.generation == handle.generation ? &voice : nullptr;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceHandle handle) const {
    return const_cast<AudioDevice*>(this)->Find(handle);
}

void AudioDevice::Stop(VoiceHandle handle) {
    if (Find(handle)) Release(handle.slot);
}

// A paused voice keeps its slot and stays alive, so it can still be cut off by FreeSlot.
void AudioDevice::Pause(VoiceHandle handle) {
    Voice* voice = Find(handle);
    if (!voice || voice->paused) return;
    voice->paused = true;
    m_Output->SetPaused(handle.slot, true);
}

void AudioDevice::Resume(VoiceHandle handle) {
    Voice* voice = Find(handle);
    if (!voice || !voice->paused) return;
    voice->paused = false;
    m_Output->SetPaused(handle.slot, false);
}

bool AudioDevice::IsPlaying(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice && !voice->paused;
}

bool AudioDevice::IsPaused(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice && voice->paused;
}

bool AudioDevice::IsAlive(VoiceHandle handle) const { return Find(handle) != nullptr; }

float AudioDevice::Time(VoiceHandle handle) const { return Find(handle) ? m_Output->Tell(handle.slot) : 0; }

void AudioDevice::SetTime(VoiceHandle handle, float seconds) {
    if (Find(handle)) m_Output->Seek(handle.slot, std::max(0.0f, Finite(seconds, 0)));
}

// Points into the voice slot itself, so do not keep it: once the sound ends, the same place may
// describe another one.
const VoiceParams* AudioDevice::Params(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice ? &voice->params : nullptr;
}

float AudioDevice::AudibleGain(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice ? GainOf(*voice) : 0;
}

// Volume times group gain, then times the distance rolloff for a spatial voice. Volume 0.5 in a
// group at 0.8 gives 0.4, and a rolloff of 0.5 brings that to 0.2.
float AudioDevice::GainOf(const Voice& voice) const {
    const VoiceParams& params = voice.params;
    if (params.muted) return 0;
    float gain = params.volume * m_Mixer.Gain(params.group);
    if (!params.spatial) return gain;
    float distance = math::Distance(params.position, m_ListenerPosition);
    return gain * LinearRolloff(distance, params.minDistance, params.maxDistance);
}

void AudioDevice::ApplyMix(uint32_t slot) {
    const Voice& voice = m_Voices[slot];
    m_Output->SetMix(slot, GainOf(voice), voice.params.pitch, voice.params.spatial, voice.params.position);
}

void AudioDevice::SetListener(const Vec3& position, const Quat& rotation) {
    m_ListenerPosition = position;
    m_Output->SetListener(position, rotation);
}

void AudioDevice::SetBackground(bool background) {
    if (background == m_Background) return;
    m_Background = background;
    m_Output->SetSuspended(background);
}

void AudioDevice::Update(float seconds) {
    // Comes first so that the rest of the update already talks to the new output.
    if (m_Output->IsLost()) FallBackToSilence();
    if (!m_Background) m_Output->Advance(std::max(0.0f, Finite(seconds, 0)));
    for (uint32_t slot = 0; slot < m_Voices.size(); ++slot) {
        if (!m_Voices[slot].alive) continue;
        if (m_Output->HasEnded(slot)) {
            Release(slot);
        } else {
            // Repeated each update because the listener, the group gains or the voice's parameters
            // may have changed since.
            ApplyMix(slot);
            // Noted while the output still works; FallBackToSilence restarts from this time, as a
            // lost device can no longer be relied on to tell it.
            m_Voices[slot].lastTime = m_Output->Tell(slot);
        }
    }
}

void AudioDevice::FallBackToSilence() {
    log::Warning("the sound device was lost: running silent");
    // Made with the same capacity, and voices keep their slots and generations, so handles held by
    // callers stay valid.
    m_Output = MakeSilentOutput(Capacity());
    for (uint32_t slot = 0; slot < m_Voices.size(); ++slot) {
        const Voice& voice = m_Voices[slot];
        if (!voice.alive) continue;
        m_Output->Start(slot, voice.clip, voice.params.loop, voice.lastTime);
        if (voice.paused) m_Output->SetPaused(slot, true);
        ApplyMix(slot);
    }
    // Passed on directly, since SetBackground would return early on an unchanged value and the new
    // output would not hear of it.
    m_Output->SetSuspended(m_Background);
}

}  // namespace engine
