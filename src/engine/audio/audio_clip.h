// A sound held in memory as 16-bit PCM, ready to be played by any number of
// voices at once. Clips are shared: a voice keeps its clip alive while it
// plays, so a clip dropped by its owner mid-sound finishes cleanly.
// Music is decoded whole too: the tracks are short loops (about 10 MB a
// minute of stereo), and a whole buffer loops without a seam and seeks
// exactly, which a stream would have to work for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Content names sounds by path under content/, without ".ogg": "sounds/pickup".
    static constexpr const char* kAssetKind = "sound";

    // Decodes a whole Ogg Vorbis file (mono or stereo, any rate). A missing
    // or broken file logs an error naming it and returns null. Never changed
    // once made, so one clip is shared by every voice that plays it.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Decodes Ogg Vorbis bytes already in memory; `origin` names them in errors.
    static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& origin);
    // Interleaved samples made in code (test tones, generated effects).
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> samples, int channels,
                                              int sampleRate);

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    // Sample frames (one sample per channel each).
    size_t Frames() const { return m_Samples.size() / static_cast<size_t>(m_Channels); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(m_SampleRate); }
    const std::vector<int16_t>& Samples() const { return m_Samples; }

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

private:
    std::string m_Name;
    std::vector<int16_t> m_Samples;
    int m_Channels = 1;
    int m_SampleRate = 44100;
};

}  // namespace engine
