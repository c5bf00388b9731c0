/*
 * Checks how AudioClip turns Vorbis files, raw bytes and PCM samples into playable clips, and how
 * it refuses bad input. Good fixtures are measured for format, length and loudness. Bad input must
 * give a null clip and a logged error, which a log capture opened just before the call picks up.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "audio_test_support.h"
#include "engine/base/file.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using testing_audio::Fixture;

// Samples are widened to int before abs, because -32768 has no positive counterpart in 16 bits. A
// clip without samples gives 0.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(AudioClip, DecodesMonoAndStereoVorbis) {
    struct Case {
        const char* file;
        int channels;
        int rate;
    };
    for (const Case& c : {Case{"tone_mono.ogg", 1, 44100}, Case{"tone_stereo_48k.ogg", 2, 48000}}) {
        SCOPED_TRACE(c.file);
        std::shared_ptr<const AudioClip> clip = AudioClip::Load(Fixture(c.file));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_NEAR(clip->Length(), 0.2f, 0.002f);
        // Samples are interleaved, so a stereo clip holds two for each frame.
        EXPECT_EQ(clip->Samples().size(), clip->Frames() * static_cast<size_t>(c.channels));
        // Made at -6 dB: loud, but not clipped.
        EXPECT_GT(Peak(*clip), 10000);
        EXPECT_LT(Peak(*clip), 20000);
    }
}

// Works on its own copy and inverts every seventh byte in [from, to), with the end clamped to the
// size. Inverting always changes a byte, so the last 400 bytes get 58 certain errors.
std::string Damaged(std::string bytes, size_t from, size_t to) {
    for (size_t i = from; i < std::min(bytes.size(), to); i += 7) bytes[i] = static_cast<char>(~bytes[i]);
    return bytes;
}

TEST(AudioClip, BrokenFilesLogAnErrorNamingTheFile) {
    std::string good = *file::Read(Fixture("tone_mono.ogg"));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.ogg", ""},
        {"text.ogg", "this is not a sound at all"},
        {"header_only.ogg", good.substr(0, 60)},
        {"cut_short.ogg", good.substr(0, good.size() / 3)},
        {"bad_codebooks.ogg", Damaged(good, 200, 3000)},
        // The only audio page fails its checksum: headers but no sound.
        {"bad_audio.ogg", Damaged(good, good.size() - 400, good.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts the count at zero, so exactly one error has to come
        // from this decode.
        log::Capture capture;
        EXPECT_EQ(AudioClip::Decode(c.bytes, c.name), nullptr);
        EXPECT_EQ(capture.Count(log::Level::Error), 1u);
        EXPECT_TRUE(capture.Contains(c.name));
    }
    log::Capture capture;
    EXPECT_EQ(AudioClip::Load(Fixture("missing.ogg")), nullptr);
    EXPECT_TRUE(capture.Contains("missing.ogg"));
}

TEST(AudioClip, RejectsPcmItCannotPlay) {
    log::Capture capture;
    // Twelve samples divide evenly into six channels, so the channel count alone is what gets
    // refused. Next, three samples leave half a stereo frame, and then the rate is zero.
    EXPECT_EQ(AudioClip::FromPcm("six", std::vector<int16_t>(12), 6, 44100), nullptr);
    EXPECT_EQ(AudioClip::FromPcm("odd", std::vector<int16_t>(3), 2, 44100), nullptr);
    EXPECT_EQ(AudioClip::FromPcm("rateless", std::vector<int16_t>(4), 1, 0), nullptr);
    EXPECT_EQ(capture.Count(log::Level::Error), 3u);
    std::shared_ptr<const AudioClip> clip = AudioClip::FromPcm("ok", std::vector<int16_t>(48000), 2, 48000);
    ASSERT_NE(clip, nullptr);
    // 48000 samples in two channels are 24000 frames, half a second at 48 kHz.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

}  // namespace
}  // namespace engine
