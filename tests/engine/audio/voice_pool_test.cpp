// The voice pool on the silent output: the same clock as a real device,
// driven frame by frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio_test_support.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/voice_output.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using testing_audio::Tone;

// One frame at 60 per second. Times read after stepping are compared with some tolerance, since a
// clip's end need not fall on a tick.
constexpr float kTick = 1.0f / 60.0f;

// The device is returned as a temporary and so is built directly in the caller's variable, with no
// copy or move.
AudioDevice Silent(uint32_t voices = 128) { return AudioDevice({AudioDevice::Output::Silent, voices}); }

// Steps in whole ticks, as a game loop would. The slack in the condition keeps rounding in t from
// adding a tick: 0.1 s is 6 ticks.
void Advance(AudioDevice& audio, float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += kTick) audio.Update(kTick);
}

TEST(VoicePool, AOneSecondClipPlaysForOneSecond) {
    AudioDevice audio = Silent();
    ASSERT_TRUE(audio.IsSilent());
    VoiceHandle once = audio.Play(Tone(1), {});
    VoiceHandle loop = audio.Play(Tone(1), {.loop = true});
    // At double pitch the one-second clip lasts 0.5 s; the checks at 0.45 and 0.55 s stand on
    // either side of that end.
    VoiceHandle fast = audio.Play(Tone(1), {.pitch = 2});
    EXPECT_TRUE(audio.IsPlaying(once));  // before any update
    EXPECT_EQ(audio.ActiveVoices(), 3u);

    Advance(audio, 0.45f);
    EXPECT_TRUE(audio.IsPlaying(fast));
    Advance(audio, 0.1f);
    EXPECT_FALSE(audio.IsPlaying(fast));
    Advance(audio, 0.4f);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_NEAR(audio.Time(once), 0.95f, 0.02f);
    Advance(audio, 0.1f);
    EXPECT_FALSE(audio.IsPlaying(once));
    // A voice that reaches its end frees its slot without a call to Stop, so its handle is dead
    // and not merely idle.
    EXPECT_FALSE(audio.IsAlive(once));

    Advance(audio, 2.2f);
    EXPECT_TRUE(audio.IsPlaying(loop));
    // 3.25 s have passed in all, three full loops and a quarter.
    EXPECT_NEAR(audio.Time(loop), 0.25f, 0.02f);
    EXPECT_EQ(audio.ActiveVoices(), 1u);
}

TEST(VoicePool, PlaybackPositionReadsAndSets) {
    AudioDevice audio = Silent();
    VoiceHandle once = audio.Play(Tone(1), {.startTime = 0.25f});
    VoiceHandle loop = audio.Play(Tone(1), {.loop = true});
    EXPECT_FLOAT_EQ(audio.Time(once), 0.25f);

    audio.SetTime(once, 0.5f);
    audio.SetTime(loop, 1.75f);  // wraps
    EXPECT_FLOAT_EQ(audio.Time(once), 0.5f);
    EXPECT_FLOAT_EQ(audio.Time(loop), 0.75f);
    Advance(audio, 0.25f);
    EXPECT_NEAR(audio.Time(once), 0.75f, 1e-3f);
    // 0.75 + 0.25 is one whole length, which a looping voice reads as 0 and not as 1.
    EXPECT_NEAR(audio.Time(loop), 0.0f, 1e-3f);

    audio.SetTime(once, 5);  // past the end: it ends on the next frame
    audio.Update(kTick);
    EXPECT_FALSE(audio.IsPlaying(once));
    // The voice is gone by now, and a dead handle reports time 0.
    EXPECT_EQ(audio.Time(once), 0);
}

TEST(VoicePool, MutedPausedAndBackgroundVoices) {
    AudioDevice audio = Silent();
    VoiceHandle muted = audio.Play(Tone(1), {.muted = true});
    VoiceHandle paused = audio.Play(Tone(1), {});
    EXPECT_TRUE(audio.IsPlaying(muted));
    EXPECT_EQ(audio.AudibleGain(muted), 0);
    audio.Pause(paused);
    EXPECT_FALSE(audio.IsPlaying(paused));
    EXPECT_TRUE(audio.IsPaused(paused));

    Advance(audio, 0.5f);
    EXPECT_NEAR(audio.Time(muted), 0.5f, 0.02f);  // a muted voice still moves on
    EXPECT_EQ(audio.Time(paused), 0);

    audio.SetBackground(true);
    // Three seconds is longer than either clip, so a clock that kept running would have ended the
    // muted voice.
    Advance(audio, 3);
    EXPECT_TRUE(audio.IsPlaying(muted));
    EXPECT_NEAR(audio.Time(muted), 0.5f, 0.02f);  // nothing advances while away
    audio.SetBackground(false);

    audio.Resume(paused);
    audio.SetMuted(muted, false);
    EXPECT_FLOAT_EQ(audio.AudibleGain(muted), 1);
    Advance(audio, 0.75f);
    // The muted voice stood at 0.5 s, and 0.75 s more takes it past its end. The paused one starts
    // from 0 and gets only to 0.75 s.
    EXPECT_FALSE(audio.IsAlive(muted));
    EXPECT_TRUE(audio.IsPlaying(paused));
}

TEST(VoicePool, StaleHandlesAreEmpty) {
    // With a single slot the second voice has to reuse the first one's, which is what makes the
    // old handle stale.
    AudioDevice audio = Silent(1);
    VoiceHandle first = audio.Play(Tone(1), {.volume = 0.5f});
    audio.Stop(first);
    EXPECT_FALSE(audio.IsAlive(first));
    VoiceHandle second = audio.Play(Tone(1), {.volume = 0.5f});
    ASSERT_EQ(second.slot, first.slot);  // the one slot, a new generation
    // The slots are equal, so it is the generation that tells the two handles apart.
    EXPECT_NE(second, first);

    // Nothing done through the old handle reaches the new voice.
    audio.Stop(first);
    audio.SetVolume(first, 1);
    audio.Pause(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FLOAT_EQ(audio.Params(second)->volume, 0.5f);
    EXPECT_EQ(audio.Params(first), nullptr);
    EXPECT_FALSE(audio.IsPlaying(VoiceHandle{}));
    EXPECT_FALSE(audio.IsPlaying(VoiceHandle{7, 1}));  // a slot that does not exist
    // Playing no clip gives a null handle, which the other calls accept as a dead voice.
    EXPECT_TRUE(audio.Play(nullptr, {}).IsNull());
}

TEST(VoicePool, FullPoolCutsTheOldestOfTheLowestPriority) {
    AudioDevice audio = Silent(64);
    ASSERT_EQ(audio.Capacity(), 64u);
    std::vector<VoiceHandle> voices;
    // Voices start in index order, so a lower index is an older voice. Number 10 alone has
    // priority 0.
    for (int i = 0; i < 64; ++i) voices.push_back(audio.Play(Tone(1), {.priority = i == 10 ? 0 : 5}));
    for (VoiceHandle voice : voices) ASSERT_TRUE(audio.IsPlaying(voice));

    log::Capture capture;
    // The one low-priority voice goes first, though it is not the oldest.
    VoiceHandle a = audio.Play(Tone(1), {.priority = 5});
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.IsAlive(voices[10]));
    // Then the oldest of equal priority.
    VoiceHandle b = audio.Play(Tone(1), {.priority = 5});
    // With number 10 gone all voices have priority 5, so age decides and number 0 is cut.
    EXPECT_FALSE(audio.IsAlive(voices[0]));
    EXPECT_TRUE(audio.IsAlive(voices[1]));
    // A lower-priority sound never cuts a higher one: it is refused.
    VoiceHandle refused = audio.Play(Tone(1), {.priority = 1});
    EXPECT_TRUE(refused.IsNull());
    EXPECT_TRUE(audio.IsPlaying(b));
    EXPECT_EQ(audio.ActiveVoices(), 64u);
    // Two cuts and one refusal, each with its own warning.
    EXPECT_EQ(capture.Count(log::Level::Warning), 3u);
}

TEST(VoicePool, DefaultPoolHoldsMoreThanTheGamesChannels) {
    // Silent, so that this process leaves OpenAL untouched for the wave-file tests.
    AudioDevice audio({AudioDevice::Output::Silent});
    std::vector<VoiceHandle> voices;
    // They loop so that none could end and free its slot while the pool is being filled.
    for (int i = 0; i < 66; ++i) voices.push_back(audio.Play(Tone(0.5f), {.loop = true}));
    for (VoiceHandle voice : voices) EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_GE(audio.Capacity(), 66u);
}

// A device that can be unplugged: until then it is the silent output; after,
// like OpenAL, it reports every voice stopped at position 0.
class UnpluggableOutput final : public VoiceOutput {
public:
    // The flag is borrowed, not copied: the owner flips it later to pull the plug, and it has to
    // outlive this output.
    explicit UnpluggableOutput(const bool* unplugged) : m_Unplugged(unplugged) {}
    // Claims to be a real device although silence does the work, so that the AudioDevice's later
    // switch to silent can be seen.
    bool IsSilent() const override { return false; }
    uint32_t Capacity() const override { return m_Inner->Capacity(); }
    void Start(uint32_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop, float offset) override {
        m_Inner->Start(slot, clip, loop, offset);
    }
    void Stop(uint32_t slot) override { m_Inner->Stop(slot); }
    void SetPaused(uint32_t slot, bool paused) override { m_Inner->SetPaused(slot, paused); }
    void SetLoop(uint32_t slot, bool loop) override { m_Inner->SetLoop(slot, loop); }
    void SetMix(uint32_t slot, float gain, float pitch, bool spatial, const Vec3& position) override {
        m_Inner->SetMix(slot, gain, pitch, spatial, position);
    }
    // After the loss the true position can no longer be read here, so whoever takes over needs one
    // remembered from before.
    float Tell(uint32_t slot) const override { return *m_Unplugged ? 0 : m_Inner->Tell(slot); }
    void Seek(uint32_t slot, float seconds) override { m_Inner->Seek(slot, seconds); }
    // Reports every voice as ended once unplugged. The caller has to look at IsLost before
    // believing this, or it would drop all voices instead of moving them.
    bool HasEnded(uint32_t slot) const override { return *m_Unplugged || m_Inner->HasEnded(slot); }
    void Advance(float seconds) override { m_Inner->Advance(seconds); }
    void SetListener(const Vec3&, const Quat&) override {}
    void SetSuspended(bool suspended) override { m_Inner->SetSuspended(suspended); }
    bool IsLost() const override { return *m_Unplugged; }

private:
    const bool* m_Unplugged;
    std::unique_ptr<VoiceOutput> m_Inner = MakeSilentOutput(8);
};

TEST(VoicePool, VoicesCarryOnSilentlyWhenTheDeviceIsLost) {
    // Declared before the device, and so destroyed after the output that points at it.
    bool unplugged = false;
    AudioDevice audio(std::make_unique<UnpluggableOutput>(&unplugged));
    ASSERT_FALSE(audio.IsSilent());
    VoiceHandle once = audio.Play(Tone(1), {});
    VoiceHandle loop = audio.Play(Tone(1), {.loop = true});
    VoiceHandle paused = audio.Play(Tone(1), {});
    audio.Pause(paused);
    Advance(audio, 0.5f);

    unplugged = true;
    log::Capture capture;
    // The loss is noticed inside Update, and this one call also moves the voices over to silent
    // output.
    audio.Update(kTick);
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_TRUE(capture.Contains("lost"));
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPaused(paused));
    // The lost output now answers 0, so a value near 0.5 shows that the position was carried over.
    EXPECT_NEAR(audio.Time(once), 0.5f, 0.03f);
    Advance(audio, 0.5f);
    EXPECT_FALSE(audio.IsAlive(once));  // it still ends on time
    EXPECT_TRUE(audio.IsPlaying(loop));
    // It was paused before the first tick and must come through the change still paused and still
    // at the start.
    EXPECT_EQ(audio.Time(paused), 0);
}

// Each setting alone keeps the device closed, though OpenAL's null backend,
// which always opens, is offered.
TEST(VoicePool, TheEnvironmentCanAskForSilence) {
    // Keeps whether the variable was set as well as its value, since unset and empty are different
    // things. The value is copied because a later setenv may invalidate the pointer that getenv
    // returned.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
    for (const char* name : {"HOLDFIRE_SILENT", "SDL_AUDIODRIVER", "ALSOFT_DRIVERS"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? value : "", value != nullptr});
    }
    const std::pair<const char*, const char*> cases[] = {{"HOLDFIRE_SILENT", "1"}, {"SDL_AUDIODRIVER", "dummy"}};
    for (auto [name, value] : cases) {
        SCOPED_TRACE(name);
        ::unsetenv("HOLDFIRE_SILENT");
        ::unsetenv("SDL_AUDIODRIVER");
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        ::setenv(name, value, 1);
        // Made with default options, so nothing but the environment can be what asks for silence.
        AudioDevice audio;
        EXPECT_TRUE(audio.IsSilent());
        // Silence is no failure: sounds are still accepted and count as playing.
        EXPECT_TRUE(audio.IsPlaying(audio.Play(Tone(0.1f), {})));
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow.
    // The checks above are EXPECTs, which do not return early, so a failure still gets here.
    for (const Saved& s : saved) s.set ? ::setenv(s.name, s.value.c_str(), 1) : ::unsetenv(s.name);
}

TEST(VoicePool, SpatialVoicesFadeLinearlyWithDistance) {
    AudioDevice audio = Silent();
    Mixer& mixer = audio.GetMixer();
    mixer.SetVolumeDb(mixer.Effects(), -6.0206f);
    // Effects at 0.5 times the volume 0.8 makes 0.4 the loudest this voice can be.
    VoiceParams params{.group = mixer.Effects(), .volume = 0.8f, .spatial = true, .minDistance = 2, .maxDistance = 12};
    struct Case {
        float z;
        float gain;
    };
    // Up to 2 away nothing is lost, from 12 on nothing is heard, and between them the factor is
    // (12 - distance) / 10. At 7 that is 0.5, giving 0.2; at -9.5 the distance is 9.5 and the
    // factor 0.25, giving 0.1.
    for (Case c : {Case{0, 0.4f}, Case{2, 0.4f}, Case{7, 0.2f}, Case{-9.5f, 0.1f}, Case{12, 0}, Case{40, 0}}) {
        SCOPED_TRACE(c.z);
        params.position = {0, 0, c.z};
        VoiceHandle voice = audio.Play(Tone(1), params);
        EXPECT_NEAR(audio.AudibleGain(voice), c.gain, 1e-4f);
        audio.Stop(voice);
    }

    params.position = {7, 0, 0};
    VoiceHandle voice = audio.Play(Tone(1), params);
    VoiceHandle flat = audio.Play(Tone(1), {.group = mixer.Effects(), .position = {100, 0, 0}});
    // Seven along x gives the same 0.2 as seven along z: distance counts, not direction.
    EXPECT_NEAR(audio.AudibleGain(voice), 0.2f, 1e-4f);
    EXPECT_NEAR(audio.AudibleGain(flat), 0.5f, 1e-4f);  // a 2D voice ignores distance
    audio.SetListener({5, 0, 0}, math::Identity());
    // The listener is now 2 away, just at the minimum distance, so the gain is back at its full
    // 0.4.
    EXPECT_NEAR(audio.AudibleGain(voice), 0.4f, 1e-4f);
    mixer.SetVolumeDb(Mixer::Master(), -80);
    EXPECT_EQ(audio.AudibleGain(voice), 0);
    // Silencing Master makes the voice inaudible but does not end it.
    EXPECT_TRUE(audio.IsPlaying(voice));
}

}  // namespace
}  // namespace engine
