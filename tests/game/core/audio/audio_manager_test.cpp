/*
 * Steps a world around one cAudioManager and checks which id each play call returns, how the pool
 * of 64 channels is filled, stolen from and grown, and how mute, delay and fade behave over time.
 * The fixture reads the sound list from JSON while the object is inactive, then switches it on, so
 * the manager starts with its sounds in place. Tests hold a sound by its integer id and look the
 * channel up again when needed, because an id no longer resolves once its sound has been stopped
 * or stolen.
 */
#include "game/core/audio/audio_manager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "game/core/game_fixture.h"
#include "support/content_root.h"

namespace {

using Sound = cAudioManager::Sound;

class AudioManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object& object = engine::CreateObject("AudioManager");
        object.SetActive(false);
        m_Audio = &object.AddComponent<cAudioManager>();
        const engine::Json fields = engine::Json::parse(R"({"m_SoundsList": [
            {"m_SoundId": "MACHINE_GUN", "m_AudioClip": "sounds/shot"},
            {"m_SoundId": "TANK_ENGINE_LOOP", "m_AudioClip": "sounds/engine_loop"},
            {"m_SoundId": "SLOW_MOTION", "m_AudioClip": "sounds/slow_swell"},
            {"m_SoundId": "AMBIENT_DEFAULT", "m_AudioClip": "sounds/long_swell"},
            {"m_SoundId": "PICKUP", "m_AudioClip": "sounds/empty"}]})");
        // A fatal failure in SetUp leaves the function at once and gtest then skips the test body,
        // so no test runs against a half-filled sound list.
        engine::ReadContext context;
        ASSERT_TRUE(engine::ReadFields(engine::FieldTableOf<cAudioManager>(), fields, m_Audio, context));
        object.SetActive(true);
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) m_World.Frame(delta);
    }
    // Expects the id of a channel that is still in use, so call it before the sound ends or is
    // stopped.
    engine::AudioSource& SourceOf(int id) {
        const SoundSource* channel = m_Audio->FindChannel(id);
        EXPECT_NE(channel, nullptr) << id;
        return *channel->Source();
    }

    // Members are built before SetUp runs, so the content root is already in place when the sound
    // list is read.
    ScopedContentRoot m_Content{"game_core"};
    cAudioManager* m_Audio = nullptr;
};

TEST_F(AudioManagerTest, IdsGrowAndUnknownSoundsFail) {
    EXPECT_EQ(m_Audio->ChannelCount(), 64u);
    EXPECT_EQ(m_Audio->PlaySound2D(Sound::MACHINE_GUN), 0);
    EXPECT_EQ(m_Audio->PlaySound2D(Sound::MACHINE_GUN), 1);
    engine::log::Capture log;
    EXPECT_EQ(m_Audio->PlaySound2D(Sound::NOT_SET), -1);
    // HEADSHOT is a real id that the fixture's list leaves out, which is a different failure from
    // NOT_SET.
    EXPECT_EQ(m_Audio->PlaySound3D(Sound::HEADSHOT, {0, 0, 0}), -1);
    EXPECT_TRUE(log.Contains("Failed to play sound -> HEADSHOT. Check sounds list."));
    EXPECT_EQ(m_Audio->PlayAndFollow(Sound::TANK_ENGINE_LOOP, nullptr), -1);
    EXPECT_TRUE(log.Contains("Transform to follow is null."));
    // A sound asset without clips plays nothing.
    EXPECT_EQ(m_Audio->PlaySound2D(Sound::PICKUP), -1);
    // The four refused calls returned -1 and used up no id, so the count goes on from 0 and 1 to
    // 2.
    EXPECT_EQ(m_Audio->PlaySound2D(Sound::MACHINE_GUN), 2);
}

TEST_F(AudioManagerTest, ABusyPoolStealsTheOldestOneShot) {
    const int loop = m_Audio->PlayAndFollow(Sound::TANK_ENGINE_LOOP, &m_Audio->GetTransform());
    // The loop holds id 0 and these shots take ids 1 to 63, which fills all 64 channels. The next
    // shot must therefore take a channel away, and id 1 is the oldest that does not loop.
    for (int i = 0; i < 63; ++i) m_Audio->PlaySound2D(Sound::MACHINE_GUN);
    engine::log::Capture log;
    const int extra = m_Audio->PlaySound2D(Sound::MACHINE_GUN);
    EXPECT_TRUE(log.Contains("oldest non-looping sound was stopped"));
    EXPECT_EQ(m_Audio->ChannelCount(), 64u);
    EXPECT_NE(m_Audio->FindChannel(loop), nullptr);  // the loop was skipped
    EXPECT_EQ(m_Audio->FindChannel(1), nullptr);     // the first one-shot made way
    EXPECT_NE(m_Audio->FindChannel(extra), nullptr);
}

TEST_F(AudioManagerTest, AllLoopingGrowsThePool) {
    // With a loop on each of the 64 channels there is no one-shot to steal, so the pool has to
    // grow. Channel names count from 0, which makes the 65th Channel_64.
    for (int i = 0; i < 64; ++i) m_Audio->PlayAndFollow(Sound::TANK_ENGINE_LOOP, &m_Audio->GetTransform());
    engine::log::Capture log;
    m_Audio->PlaySound2D(Sound::MACHINE_GUN);
    EXPECT_TRUE(log.Contains("creating new channel"));
    EXPECT_EQ(m_Audio->ChannelCount(), 65u);
    EXPECT_NE(m_World.FindObject("Channel_64"), nullptr);
}

TEST_F(AudioManagerTest, AReusedChannelForgetsMuteAndFade) {
    // Every channel carries a sound that is muted and fading in far longer
    // than its clip lasts.
    std::vector<int> ids;
    ids.reserve(64);
    for (int i = 0; i < 64; ++i) ids.push_back(m_Audio->PlaySound2D(Sound::AMBIENT_DEFAULT));
    m_Audio->ToggleAudio(false);
    EXPECT_TRUE(SourceOf(ids[0]).Mute());
    m_Audio->ToggleAudio(true);
    m_Audio->ToggleAudio(false);
    Frames(40);  // the clips end; the channels go back to the free stack
    EXPECT_EQ(m_Audio->UsedChannelCount(), 0u);
    m_Audio->ToggleAudio(true);

    const int shot = m_Audio->PlaySound2D(Sound::MACHINE_GUN);
    engine::AudioSource& source = SourceOf(shot);
    EXPECT_FALSE(source.Mute());
    // A fade left over from the earlier sound would change the volume only when the channel is
    // stepped, hence one frame before the check.
    Frames(1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);  // not pulled back down by an old fade
    EXPECT_EQ(m_Audio->FindChannel(shot)->m_FadeState, SoundSource::eFade::NONE);
}

TEST_F(AudioManagerTest, DelaysAndFadesRunOnScaledTime) {
    const int id = m_Audio->PlaySound2D(Sound::SLOW_MOTION);  // 0.5 s delay, 1 s fade-in
    engine::AudioSource& source = SourceOf(id);
    EXPECT_FALSE(source.IsPlaying());
    engine::Time::SetScale(0);
    // Ten frames at scale 0 add no scaled time, so the 0.5 s delay is still whole when the scale
    // returns to 1.
    Frames(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.0f);
    engine::Time::SetScale(1);
    Frames(6);  // 0.6 s: the delay ran out in the last frame, which began the fade
    EXPECT_TRUE(source.IsPlaying());
    // The fade is linear: 0.1 s of 1 s gives 0.1, and two more frames bring it to 0.3.
    EXPECT_NEAR(source.Volume(), 0.1f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(source.Volume(), 0.3f, 1e-4f);
}

TEST_F(AudioManagerTest, StoppingADelayedSoundIsImmediate) {
    const int id = m_Audio->PlaySound2D(Sound::SLOW_MOTION);
    // Asks for a 2 s fade-out, but a sound still in its delay has nothing to fade, so its id stops
    // resolving without a frame in between.
    m_Audio->StopSound(id, 2.0f);
    EXPECT_EQ(m_Audio->FindChannel(id), nullptr);
    Frames(1);
    EXPECT_EQ(m_Audio->UsedChannelCount(), 0u);
}

TEST_F(AudioManagerTest, AFollowedObjectSwitchedOffStopsItsSound) {
    engine::Object& truck = engine::CreateObject("Truck");
    truck.GetTransform().SetLocalPosition({3, 0, 4});
    const int id = m_Audio->PlayAndFollow(Sound::TANK_ENGINE_LOOP, &truck.GetTransform());
    Frames(1);
    EXPECT_EQ(SourceOf(id).GetTransform().Position(), engine::Vec3(3, 0, 4));
    truck.SetActive(false);
    Frames(1);
    EXPECT_EQ(m_Audio->FindChannel(id), nullptr);
}

TEST_F(AudioManagerTest, SwitchesAreStoredInThePreferences) {
    m_Audio->ToggleAudio(false);
    m_Audio->ToggleMusicGlobal(false);
    // The fallback of 7 is a value the switches do not store, so reading 0 proves that the key was
    // written.
    EXPECT_EQ(engine::Preferences::Shared().GetInt(cAudioManager::PREFS_AUDIO_ENABLED, 7), 0);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(cAudioManager::PREFS_MUSIC_ENABLED, 7), 0);
    // Sound off: the channel is taken but nothing plays.
    const int id = m_Audio->PlaySound2D(Sound::MACHINE_GUN);
    EXPECT_FALSE(SourceOf(id).IsPlaying());
    Frames(1);
    EXPECT_EQ(m_Audio->UsedChannelCount(), 0u);
}

}  // namespace
