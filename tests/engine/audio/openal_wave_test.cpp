// Real output: OpenAL Soft mixes into its wave-file writer, and the file
// shows what a listener would hear. OpenAL reads its configuration once per
// process, so every test here shares one config that points at one file;
// each test opens and closes its own device, which rewrites that file.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "audio_test_support.h"
#include "engine/audio/audio_device.h"
#include "engine/base/file.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Loudness {
    double left = 0;
    double right = 0;
};

class OpenAlWave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Folder = std::filesystem::temp_directory_path() / fmt::format("holdfire_audio_{}", ::getpid());
        std::filesystem::create_directories(s_Folder);
        std::ofstream conf(s_Folder / "alsoft.conf");
        conf << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\nhrtf = false\n"
             << "[wave]\nfile = " << (s_Folder / "out.wav").string() << "\n";
        conf.close();
        ::setenv("ALSOFT_CONF", (s_Folder / "alsoft.conf").c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_Folder); }

    // Plays until the voice ends (or `limit` of wall time passes), updating
    // like a game frame loop does; returns the seconds it took.
    static float PlayToEnd(AudioDevice& audio, VoiceHandle voice, float limit = 3) {
        Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        while (audio.IsAlive(voice) && Clock::now() - start < std::chrono::duration<float>(limit)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Clock::time_point now = Clock::now();
            audio.Update(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return std::chrono::duration<float>(Clock::now() - start).count();
    }

    // RMS of each channel of the 16-bit stereo file the writer left behind.
    static std::optional<Loudness> Measure() {
        std::optional<std::string> bytes = file::Read((s_Folder / "out.wav").string());
        if (!bytes || bytes->size() < 44 || bytes->compare(0, 4, "RIFF") != 0) return std::nullopt;
        size_t at = 12;
        uint16_t channels = 0, bits = 0;
        while (at + 8 <= bytes->size()) {
            uint32_t size = 0;
            std::memcpy(&size, bytes->data() + at + 4, 4);
            std::string id = bytes->substr(at, 4);
            if (id == "fmt ") {
                std::memcpy(&channels, bytes->data() + at + 10, 2);
                std::memcpy(&bits, bytes->data() + at + 22, 2);
            }
            if (id == "data") break;
            at += 8 + size + (size & 1);
        }
        if (channels != 2 || bits != 16 || at + 8 > bytes->size()) return std::nullopt;
        size_t frames = (bytes->size() - at - 8) / 4;
        const char* data = bytes->data() + at + 8;
        Loudness loudness;
        for (size_t i = 0; i < frames; ++i) {
            int16_t pair[2];
            std::memcpy(pair, data + i * 4, 4);
            loudness.left += double(pair[0]) * pair[0];
            loudness.right += double(pair[1]) * pair[1];
        }
        loudness.left = std::sqrt(loudness.left / std::max<size_t>(frames, 1));
        loudness.right = std::sqrt(loudness.right / std::max<size_t>(frames, 1));
        return loudness;
    }

    static AudioDevice::Options Device() { return {AudioDevice::Output::Device, 128}; }

    static inline std::filesystem::path s_Folder;
};

TEST_F(OpenAlWave, AToneReachesTheMixerAndEndsOnTime) {
    float took = 0;
    {
        AudioDevice audio(Device());
        ASSERT_FALSE(audio.IsSilent()) << "OpenAL Soft's wave writer did not open";
        EXPECT_GE(audio.Capacity(), 64u);
        VoiceHandle voice = audio.Play(testing_audio::Tone(0.3f), {});
        EXPECT_TRUE(audio.IsPlaying(voice));
        took = PlayToEnd(audio, voice);
        EXPECT_FALSE(audio.IsAlive(voice));
    }
    EXPECT_GT(took, 0.25f);
    EXPECT_LT(took, 1.0f);
    std::optional<Loudness> heard = Measure();
    ASSERT_TRUE(heard.has_value());
    EXPECT_GT(heard->left, 500);
    EXPECT_NEAR(heard->left / heard->right, 1, 0.05);  // a 2D voice sits in the middle
}

TEST_F(OpenAlWave, BackgroundHoldsVoicesWithoutEndingThem) {
    AudioDevice audio(Device());
    ASSERT_FALSE(audio.IsSilent());
    VoiceHandle voice = audio.Play(testing_audio::Tone(0.2f), {});
    audio.SetBackground(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    audio.Update(0.4f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.SetBackground(false);
    EXPECT_GT(PlayToEnd(audio, voice), 0.1f);
    EXPECT_FALSE(audio.IsAlive(voice));
}

// The game's space is left-handed (+x right, +z ahead); a sound to the right
// of the listener must come out of the right channel, also once it turns.
TEST_F(OpenAlWave, SpatialVoicesPanToTheirSide) {
    struct Case {
        const char* name;
        Vec3 source;
        float listenerYaw;  // degrees about +y
        bool rightLouder;
    };
    const Case cases[] = {
        {"right of a listener looking ahead", {5, 0, 0}, 0, true},
        {"left of a listener looking ahead", {-5, 0, 0}, 0, false},
        {"ahead of a listener turned right", {0, 0, 5}, 90, false},
        {"right of a listener turned round", {5, 0, 0}, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            AudioDevice audio(Device());
            ASSERT_FALSE(audio.IsSilent());
            audio.SetListener({0, 0, 0}, math::Euler(0, c.listenerYaw, 0));
            VoiceParams params{.spatial = true, .position = c.source, .maxDistance = 50};
            PlayToEnd(audio, audio.Play(testing_audio::Tone(0.2f), params));
        }
        std::optional<Loudness> heard = Measure();
        ASSERT_TRUE(heard.has_value());
        double ratio = heard->right / std::max(heard->left, 1.0);
        EXPECT_TRUE(c.rightLouder ? ratio > 2 : ratio < 0.5) << "right/left = " << ratio;
    }
}

}  // namespace
}  // namespace engine
