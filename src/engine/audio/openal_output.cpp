/*
 * Plays voices through OpenAL, with the slot number indexing m_Sources and m_Lengths alike.
 * MakeOpenAlOutput runs Open first and hands out an output only if at least one source was
 * granted. Start fetches a clip's buffer through BufferFor, which fills m_Buffers, and Advance
 * sweeps that map for clips that have died. A slot must be below Capacity(), since nothing here
 * checks it. The AL calls act on the current context, which Open sets.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_space.h"
#include "engine/audio/voice_output.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// One OpenAL source per voice slot, all made up front, and one buffer per
// clip, made on the clip's first play and deleted once the clip is gone.
// Distance fading is done by the voice pool (so that silent and real output
// agree); OpenAL only pans, hence no distance model.
class OpenAlOutput final : public VoiceOutput {
public:
    bool Open(uint32_t voices);
    ~OpenAlOutput() override;

    bool IsSilent() const override { return false; }
    uint32_t Capacity() const override { return static_cast<uint32_t>(m_Sources.size()); }

    void Start(uint32_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop, float offset) override {
        ALuint source = m_Sources[slot];
        // OpenAL refuses to change the buffer of a playing or paused source, so the slot is
        // stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Seek clamps against this length, so it must be stored before the call below.
        m_Lengths[slot] = clip->Length();
        alSourcePlay(source);
        Seek(slot, offset);
    }
    void Stop(uint32_t slot) override {
        alSourceStop(m_Sources[slot]);
        alSourcei(m_Sources[slot], AL_BUFFER, 0);  // frees the buffer to be deleted
    }
    void SetPaused(uint32_t slot, bool paused) override {
        paused ? alSourcePause(m_Sources[slot]) : alSourcePlay(m_Sources[slot]);
    }
    void SetLoop(uint32_t slot, bool loop) override { alSourcei(m_Sources[slot], AL_LOOPING, loop); }
    void SetMix(uint32_t slot, float gain, float pitch, bool spatial, const Vec3& position) override {
        ALuint source = m_Sources[slot];
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        // A 2D voice sits at zero relative to the listener, so it stays centred wherever the
        // listener goes; a 3D one has a world position and pans.
        alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        Vec3 at = spatial ? ToOpenAlSpace(position) : Vec3(0, 0, 0);
        alSource3f(source, AL_POSITION, at.x, at.y, at.z);
    }
    float Tell(uint32_t slot) const override {
        ALfloat seconds = 0;
        alGetSourcef(m_Sources[slot], AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    void Seek(uint32_t slot, float seconds) override {
        // OpenAL refuses an offset at or past the end; stop just short of it.
        float last = std::max(0.0f, m_Lengths[slot] - 1e-4f);
        alSourcef(m_Sources[slot], AL_SEC_OFFSET, std::clamp(seconds, 0.0f, last));
    }
    // Only AL_STOPPED counts: a paused source, or one never played, is in another state and reads
    // as not ended.
    bool HasEnded(uint32_t slot) const override {
        ALint state = AL_STOPPED;
        alGetSourcei(m_Sources[slot], AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

    void Advance(float) override { DropUnusedBuffers(); }
    void SetListener(const Vec3& position, const Quat& rotation) override {
        // The listener goes through the same conversion as the voice positions in SetMix; if one
        // changed alone, panning would come out wrong.
        Vec3 at = ToOpenAlSpace(position);
        Vec3 forward = ToOpenAlSpace(rotation * math::kForward);
        Vec3 up = ToOpenAlSpace(rotation * math::kUp);
        ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
        alListener3f(AL_POSITION, at.x, at.y, at.z);
        alListenerfv(AL_ORIENTATION, orientation);
    }
    void SetSuspended(bool suspended) override;
    bool IsLost() const override {
        // Stays true when the extension is missing, as ALC_CONNECTED may be asked only where
        // ALC_EXT_disconnect exists.
        ALCint connected = ALC_TRUE;
        if (m_CanDisconnect) alcGetIntegerv(m_Device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_FALSE;
    }

private:
    struct Buffer {
        // Weak, so the cache never keeps a clip alive; its expiry is the sign to delete the
        // buffer.
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void DropUnusedBuffers();

    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    std::vector<ALuint> m_Sources;
    std::vector<float> m_Lengths;
    // Keyed by address, which may outlive its clip; the key is only compared, never followed.
    std::unordered_map<const AudioClip*, Buffer> m_Buffers;
    LPALCDEVICEPAUSESOFT m_Pause = nullptr;
    LPALCDEVICERESUMESOFT m_Resume = nullptr;
    bool m_CanDisconnect = false;
};

bool OpenAlOutput::Open(uint32_t voices) {
    m_Device = alcOpenDevice(nullptr);
    if (!m_Device) {
        log::Warning("no sound device could be opened: running silent");
        return false;
    }
    m_Context = alcCreateContext(m_Device, nullptr);
    if (!m_Context || !alcMakeContextCurrent(m_Context)) {
        log::Warning("the sound device gave no context: running silent");
        return false;
    }
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    for (uint32_t i = 0; i < voices; ++i) {
        ALuint source = 0;
        // The error flag holds until it is read, so an older error would otherwise look like a
        // refused source.
        alGetError();
        alGenSources(1, &source);
        // Fewer voices are accepted: if the 33rd of 64 is refused, i is 32 and Capacity() becomes
        // 32.
        if (alGetError() != AL_NO_ERROR) {
            log::Warning("the sound device grants {} voices of the {} asked for", i, voices);
            break;
        }
        alSourcef(source, AL_MAX_GAIN, 10);  // room for groups set above 0 dB
        m_Sources.push_back(source);
    }
    m_Lengths.assign(m_Sources.size(), 0);
    if (alcIsExtensionPresent(m_Device, "ALC_SOFT_pause_device")) {
        m_Pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_Device, "alcDevicePauseSOFT"));
        m_Resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_Device, "alcDeviceResumeSOFT"));
    }
    m_CanDisconnect = alcIsExtensionPresent(m_Device, "ALC_EXT_disconnect");
    const ALCchar* name = alcGetString(m_Device, ALC_DEVICE_SPECIFIER);
    log::Info("sound device {} with {} voices", name ? name : "(unnamed)", m_Sources.size());
    return !m_Sources.empty();
}

// Also cleans up after an Open that failed half way, so it tests what exists. Sources go before
// buffers because OpenAL will not delete a buffer still attached to one, and the context is
// released and destroyed before its device closes.
OpenAlOutput::~OpenAlOutput() {
    if (m_Context) {
        for (ALuint source : m_Sources) alSourceStop(source);
        if (!m_Sources.empty()) alDeleteSources(static_cast<ALsizei>(m_Sources.size()), m_Sources.data());
        for (auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    if (m_Device) alcCloseDevice(m_Device);
}

// Without ALC_SOFT_pause_device both pointers stay null and this does nothing.
void OpenAlOutput::SetSuspended(bool suspended) {
    if (suspended && m_Pause) m_Pause(m_Device);
    if (!suspended && m_Resume) m_Resume(m_Device);
}

ALuint OpenAlOutput::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    Buffer& buffer = m_Buffers[clip.get()];
    if (buffer.id && !buffer.clip.expired()) return buffer.id;
    // A dead clip's buffer under a reused address: no source holds it any more.
    if (buffer.id) alDeleteBuffers(1, &buffer.id);
    alGenBuffers(1, &buffer.id);
    const std::vector<int16_t>& samples = clip->Samples();
    // alBufferData copies the samples and takes a size in bytes: one second of stereo at 44100 Hz
    // is 88200 samples, so 176400 bytes. Any channel count but 2 is read as mono.
    alBufferData(buffer.id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    buffer.clip = clip;
    return buffer.id;
}

void OpenAlOutput::DropUnusedBuffers() {
    for (auto it = m_Buffers.begin(); it != m_Buffers.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        alDeleteBuffers(1, &it->second.id);
        // erase returns the next entry, so only the branch that keeps an entry steps on by itself.
        it = m_Buffers.erase(it);
    }
}

}  // namespace

std::unique_ptr<VoiceOutput> MakeOpenAlOutput(uint32_t voices) {
    auto output = std::make_unique<OpenAlOutput>();
    if (!output->Open(voices)) return nullptr;
    return output;
}

}  // namespace engine
