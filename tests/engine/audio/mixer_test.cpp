#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

TEST(Mixer, DecibelsToGain) {
    struct Case {
        float db;
        float gain;
    };
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2}, Case{-80, 0}, Case{-200, 0}}) {
        SCOPED_TRACE(c.db);
        EXPECT_NEAR(Mixer::DbToGain(c.db), c.gain, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Mixer::GainToDb(0), Mixer::kSilentDb);
    EXPECT_NEAR(Mixer::GainToDb(0.5f), -6.0206f, 1e-3f);
    EXPECT_NEAR(Mixer::GainToDb(Mixer::DbToGain(-33)), -33, 1e-3f);
}

TEST(Mixer, GainMultipliesDownTheTree) {
    Mixer mixer;
    MixerGroup guns = mixer.Add("Guns", mixer.Effects());
    EXPECT_EQ(mixer.Parent(guns), mixer.Effects());
    EXPECT_EQ(mixer.Parent(mixer.Effects()), Mixer::Master());
    EXPECT_FLOAT_EQ(mixer.Gain(guns), 1);

    mixer.SetVolumeDb(Mixer::Master(), -6.0206f);
    mixer.SetVolumeDb(mixer.Effects(), -6.0206f);
    mixer.SetVolumeDb(guns, -20);
    EXPECT_NEAR(mixer.Gain(guns), 0.5f * 0.5f * 0.1f, 1e-5f);
    EXPECT_NEAR(mixer.Gain(mixer.Music()), 0.5f, 1e-5f);  // a sibling is untouched
    EXPECT_NEAR(mixer.OwnGain(guns), 0.1f, 1e-5f);

    // Any group at the floor silences everything below it.
    mixer.SetVolumeDb(mixer.Effects(), -120);
    EXPECT_FLOAT_EQ(mixer.VolumeDb(mixer.Effects()), Mixer::kSilentDb);
    EXPECT_EQ(mixer.Gain(guns), 0);
    EXPECT_GT(mixer.Gain(mixer.Ui()), 0);
}

TEST(Mixer, ExposedParametersSetGroupsByName) {
    Mixer mixer;
    mixer.Expose("MusicVolume", mixer.Music());
    mixer.Expose("SFXVolume", mixer.Effects());
    EXPECT_TRUE(mixer.SetParameter("MusicVolume", -80));
    EXPECT_EQ(mixer.Gain(mixer.Music()), 0);
    EXPECT_FLOAT_EQ(*mixer.GetParameter("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(mixer.Gain(mixer.Effects()), 1);

    log::Capture capture;
    EXPECT_FALSE(mixer.SetParameter("Nope", -10));
    EXPECT_FALSE(mixer.GetParameter("Nope").has_value());
    EXPECT_EQ(capture.Count(log::Level::Error), 2u);
}

TEST(Mixer, GroupsAreFoundByNameAndNotDuplicated) {
    Mixer mixer;
    for (const char* name : {"Master", "Music", "Effects", "UI"}) EXPECT_TRUE(mixer.Find(name).has_value()) << name;
    MixerGroup ambience = mixer.Add("Ambience", mixer.Effects());
    EXPECT_EQ(mixer.Add("Ambience", mixer.Effects()), ambience);
    EXPECT_EQ(*mixer.Find("Ambience"), ambience);
    EXPECT_EQ(mixer.Name(ambience), "Ambience");
    EXPECT_FALSE(mixer.Find("ambience").has_value());
}

}  // namespace
}  // namespace engine
