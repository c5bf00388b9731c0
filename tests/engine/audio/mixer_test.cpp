/*
 * Tests the mixer's tree of volume groups without any audio device. Volumes are set in decibels,
 * either on a group or through an exposed parameter name, and are read back as linear gains
 * multiplied from the group up to Master. The last tests build the tree from JSON and check that a
 * bad description is refused with one error that names the file and the place in it.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {
namespace {

TEST(Mixer, DecibelsToGain) {
    struct Case {
        float db;
        float gain;
    };
    // Gain is 10^(dB / 20), so -20 gives 0.1 and 6.0206 doubles. From -80 down it is taken as
    // silence.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2}, Case{-80, 0}, Case{-200, 0}}) {
        SCOPED_TRACE(c.db);
        EXPECT_NEAR(Mixer::DbToGain(c.db), c.gain, 1e-4f);
    }
    // Zero gain has no finite decibel value, so the floor stands in for it.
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
    // The three groups on the path multiply: 0.5 * 0.5 * 0.1 = 0.025. Music has just Master above
    // it and stays at 0.5.
    EXPECT_NEAR(mixer.Gain(guns), 0.5f * 0.5f * 0.1f, 1e-5f);
    EXPECT_NEAR(mixer.Gain(mixer.Music()), 0.5f, 1e-5f);  // a sibling is untouched
    EXPECT_NEAR(mixer.OwnGain(guns), 0.1f, 1e-5f);

    // Any group at the floor silences everything below it.
    mixer.SetVolumeDb(mixer.Effects(), -120);
    // Volumes below the floor are stored as the floor, so -120 reads back as kSilentDb.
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
    // The failed set and the failed get log one error each.
    EXPECT_EQ(capture.Count(log::Level::Error), 2u);
}

TEST(Mixer, GroupsAreFoundByNameAndNotDuplicated) {
    Mixer mixer;
    // These four groups exist in a new mixer before anything is added.
    for (const char* name : {"Master", "Music", "Effects", "UI"}) EXPECT_TRUE(mixer.Find(name).has_value()) << name;
    MixerGroup ambience = mixer.Add("Ambience", mixer.Effects());
    // Adding a name again under the same parent hands back the existing group, so handles held
    // elsewhere stay valid.
    EXPECT_EQ(mixer.Add("Ambience", mixer.Effects()), ambience);
    EXPECT_EQ(*mixer.Find("Ambience"), ambience);
    EXPECT_EQ(mixer.Name(ambience), "Ambience");
    // Names are matched with regard to case.
    EXPECT_FALSE(mixer.Find("ambience").has_value());
}

TEST(Mixer, ConfiguresFromADescription) {
    Mixer mixer;
    Json description = Json::parse(R"({
        "groups": [
            { "name": "InGame", "parent": "Effects", "volume": -6.0206 },
            { "name": "Guns", "parent": "InGame" },
            { "name": "Music", "volume": -20 }
        ],
        "parameters": { "SFXVolume": "Effects", "InGameVolume": "InGame" }
    })");
    // InGame is listed before Guns, which names it as parent. Music exists already, so its entry
    // changes the volume of that group.
    EXPECT_TRUE(mixer.Configure(description, "mixer.json"));
    MixerGroup guns = *mixer.Find("Guns");
    EXPECT_EQ(mixer.Name(mixer.Parent(mixer.Parent(guns))), "Effects");
    EXPECT_NEAR(mixer.Gain(mixer.Music()), 0.1f, 1e-5f);
    EXPECT_TRUE(mixer.SetParameter("SFXVolume", -6.0206f));
    // InGame at 0.5 times Effects at 0.5 gives 0.25; Guns states no volume and adds no cut of its
    // own.
    EXPECT_NEAR(mixer.Gain(guns), 0.25f, 1e-4f);
}

TEST(Mixer, DescriptionErrorsNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* place;
    };
    // Unknown keys are errors too, as "colour" and "group" show. A bad value is reported at its
    // own key, but a missing name or an unknown key inside a group is reported at the group; "top"
    // stands for the whole document.
    const Case cases[] = {
        {R"({ "groups": [ { "name": "Guns", "parent": "Nowhere" } ] })", "groups[0].parent"},
        {R"({ "groups": [ { "parent": "Effects" } ] })", "groups[0]"},
        {R"({ "groups": [ { "name": "Guns", "volume": "loud" } ] })", "groups[0].volume"},
        {R"({ "groups": [ { "name": "Guns", "colour": 3 } ] })", "groups[0]"},
        {R"({ "parameters": { "SFXVolume": "Sfx" } })", "parameters.SFXVolume"},
        {R"({ "group": [] })", "group"},
        {R"([1, 2])", "top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new mixer and capture for each case keep groups and errors from carrying over.
        Mixer mixer;
        log::Capture capture;
        EXPECT_FALSE(mixer.Configure(Json::parse(c.json), "audio/mixer.json"));
        EXPECT_EQ(capture.Count(log::Level::Error), 1u);
        EXPECT_TRUE(capture.Contains(fmt::format("audio/mixer.json: {}:", c.place)));
    }
    log::Capture capture;
    Mixer mixer;
    EXPECT_FALSE(mixer.Load(std::string(HOLDFIRE_TEST_FIXTURES) + "/audio/no_mixer.json"));
    EXPECT_TRUE(capture.Contains("no_mixer.json"));
}

}  // namespace
}  // namespace engine
