/*
 * Tests AudioSource as a component: its object's activation, position and destruction have to show
 * up in the voice it plays. The fixture installs a silent audio device on a World, and each test
 * sets up a source, steps frames and then compares the source with what the device reports for its
 * voice handle. The later tests add a content root and read sources and the mixer from data.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/scene/world.h"
#include "support/content_root.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public testing::Test {
protected:
    // The silent output needs no sound hardware, and its voices advance only as the world's frames
    // are stepped.
    void SetUp() override { InstallAudio(m_World, {AudioDevice::Output::Silent}); }
    void TearDown() override { Time::SetScale(1); }

    // The small slack absorbs rounding in t, so that 0.5 s is 30 frames and not 31.
    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) m_World.Frame(kFrame);
    }
    // A source on a fresh object, set up while inactive, then switched on.
    AudioSource& MakeSource(const std::function<void(AudioSource&)>& setUp, Vec3 position = {0, 0, 0}) {
        Object& object = CreateObject("Source");
        object.GetTransform().SetPosition(position);
        // Switched off before the component is added, so that enabling happens after setUp has run
        // and play-on-enable finds its clip and settings.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        setUp(source);
        object.SetActive(true);
        return source;
    }

    World m_World;
};

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsWhenSwitchedOff) {
    AudioSource& source = MakeSource([](AudioSource& s) {
        s.SetClip(testing_audio::Tone(1));
        s.SetPlayOnEnable(true);
    });
    EXPECT_TRUE(source.IsPlaying());
    Frames(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 0.02f);

    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.GetObject().SetActive(true);  // each activation starts it afresh
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    // The handle is copied out because the source goes away with its object; the device can still
    // be asked about it afterwards.
    VoiceHandle voice = source.Voice();
    Destroy(source.GetObject());
    // Destruction is given a frame to take effect before the voice is checked.
    m_World.Frame(kFrame);
    EXPECT_FALSE(Audio().IsAlive(voice));
}

TEST_F(AudioSourceTest, RunsOnRealTimeWhateverTheTimeScale) {
    AudioSource& source = MakeSource([](AudioSource& s) { s.SetClip(testing_audio::Tone(1)); });
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Time::SetScale(0);
    // 0.9 s is inside the one-second clip and the next 0.2 s takes it past the end, all with the
    // time scale at zero.
    Frames(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    Frames(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SettingsReachThePlayingVoice) {
    AudioSource& source = MakeSource([](AudioSource& s) { s.SetClip(testing_audio::Tone(1)); });
    // Playing comes first, so each setting below has to reach a voice that is already running.
    source.Play();
    source.SetVolume(0.25f);
    source.SetMute(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Audio().AudibleGain(source.Voice()), 0);
    source.SetMute(false);
    EXPECT_FLOAT_EQ(Audio().AudibleGain(source.Voice()), 0.25f);
    Audio().GetMixer().SetVolumeDb(Audio().GetMixer().Effects(), -6.0206f);  // sources default to Effects
    // -6.0206 dB halves the gain: 0.25 * 0.5 = 0.125. Moving to Music, which is still at full
    // volume, brings back 0.25.
    EXPECT_NEAR(Audio().AudibleGain(source.Voice()), 0.125f, 1e-4f);
    source.SetGroup("Music");
    EXPECT_FLOAT_EQ(Audio().AudibleGain(source.Voice()), 0.25f);

    source.SetLoop(true);
    source.SetPitch(2);
    Frames(1.25f);  // 2.5 s of clip at double speed
    EXPECT_TRUE(source.IsPlaying());
    // 2.5 s into a looping one-second clip is 0.5 s into its third pass.
    EXPECT_NEAR(source.Time(), 0.5f, 0.04f);
    source.SetTime(0.1f);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-4f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SpatialSourcesFollowTheirObjectAndTheListener) {
    Object& ears = CreateObject("Camera");
    ears.AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Current(), ears.GetComponent<AudioListener>());
    AudioSource& source = MakeSource(
        [](AudioSource& s) {
            s.SetClip(testing_audio::Tone(1));
            s.SetLoop(true);
            s.SetSpatial(true);
            s.SetDistances(1, 21);
            s.SetPlayOnEnable(true);
        },
        {0, 0, 11});
    m_World.Frame(kFrame);
    // Between the distances 1 and 21 the gain falls in a straight line: at 11 it is (21 - 11) / 20
    // = 0.5.
    EXPECT_NEAR(Audio().AudibleGain(source.Voice()), 0.5f, 1e-4f);
    source.GetTransform().SetPosition({0, 0, 30});
    m_World.Frame(kFrame);
    EXPECT_EQ(Audio().AudibleGain(source.Voice()), 0);
    ears.GetTransform().SetPosition({0, 0, 25});
    m_World.Frame(kFrame);
    // The listener moved this time: 5 away gives (21 - 5) / 20 = 0.8.
    EXPECT_NEAR(Audio().AudibleGain(source.Voice()), 0.8f, 1e-4f);

    // A second listener takes over; when it goes, the first is heard again.
    Object& other = CreateObject("Other");
    other.GetTransform().SetPosition({0, 0, 100});
    other.AddComponent<AudioListener>();
    m_World.Frame(kFrame);
    // The new listener is 70 away from the source, far beyond the maximum of 21.
    EXPECT_EQ(Audio().AudibleGain(source.Voice()), 0);
    Destroy(other);
    m_World.Frame(kFrame);
    m_World.Frame(kFrame);
    EXPECT_NEAR(Audio().AudibleGain(source.Voice()), 0.8f, 1e-4f);
}

class AudioContentTest : public AudioSourceTest {
protected:
    // Built before SetUp runs, so the content root is already in place when the fixture installs
    // the audio.
    ScopedContentRoot m_Content{"audio"};
};

TEST_F(AudioContentTest, SourcesLoadFromTemplates) {
    Object* siren = Instantiate("siren");
    ASSERT_NE(siren, nullptr);
    auto* source = siren->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Channels(), 1);
    // No frame has been run: the source already plays when Instantiate returns.
    EXPECT_TRUE(source->IsPlaying());
    const VoiceParams* params = Audio().Params(source->Voice());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->group, Audio().GetMixer().Ui());
    EXPECT_FLOAT_EQ(params->volume, 0.5f);
    EXPECT_FLOAT_EQ(params->pitch, 2);
    EXPECT_TRUE(params->loop);
    EXPECT_TRUE(params->spatial);
    EXPECT_FLOAT_EQ(params->maxDistance, 30);
}

TEST_F(AudioContentTest, TheWorldsMixerComesFromContent) {
    AudioDevice& audio = InstallAudio(m_World, {AudioDevice::Output::Silent});
    ASSERT_TRUE(audio.GetMixer().Find("InGame").has_value());
    EXPECT_TRUE(audio.GetMixer().SetParameter("InGameVolume", -80));
    // -80 dB is the mixer's floor and gives a gain of exactly zero, hence the exact comparison.
    EXPECT_EQ(audio.GetMixer().Gain(*audio.GetMixer().Find("InGame")), 0);
}

TEST_F(AudioContentTest, AMissingSoundIsAnErrorNamingIt) {
    log::Capture capture;
    Object* object = Instantiate("mistuned");
    EXPECT_TRUE(capture.Contains("no_such_sound"));
    EXPECT_GE(capture.Count(log::Level::Error), 1u);
    // One sound that cannot be found fails the whole template, and no half-made object is
    // returned.
    EXPECT_EQ(object, nullptr);
}

}  // namespace
}  // namespace engine
