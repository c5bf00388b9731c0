// The mixer: a tree of named groups, each with a volume in decibels. A voice
// is routed to one group and is heard at the product of the gains from its
// group up to Master. Exposed parameters give a group's volume a second name,
// so that settings code can say "MusicVolume" without knowing the tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/json.h"

namespace engine {

// Index of a mixer group; Master is always 0.
struct MixerGroup {
    uint16_t index = 0;
    bool operator==(const MixerGroup&) const = default;
};

class Mixer {
public:
    // At or below this a group is silent (its gain is exactly 0).
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Makes Master, with Music, Effects and UI beneath it.
    Mixer();

    static MixerGroup Master() { return {}; }
    MixerGroup Music() const { return *Find("Music"); }
    MixerGroup Effects() const { return *Find("Effects"); }
    MixerGroup Ui() const { return *Find("UI"); }

    // A new group under `parent`; a name already taken returns that group,
    // with a warning when the parent differs.
    MixerGroup Add(std::string_view name, MixerGroup parent = Master());
    std::optional<MixerGroup> Find(std::string_view name) const;
    const std::string& Name(MixerGroup group) const;
    MixerGroup Parent(MixerGroup group) const;

    // Clamped to kSilentDb..kMaxDb.
    void SetVolumeDb(MixerGroup group, float db);
    float VolumeDb(MixerGroup group) const;
    // Linear gain of the group alone, and of the group with all its parents.
    float OwnGain(MixerGroup group) const;
    float Gain(MixerGroup group) const;

    // Exposes a group's volume under another name. Setting or reading an
    // unknown parameter logs an error and does nothing.
    void Expose(std::string_view parameter, MixerGroup group);
    bool SetParameter(std::string_view parameter, float db);
    std::optional<float> GetParameter(std::string_view parameter) const;

    // Adds groups and parameters from a description such as
    //   { "groups": [ { "name": "InGame", "parent": "Effects", "volume": -3 } ],
    //     "parameters": { "SFXVolume": "Effects" } }
    // Groups come in order, parents first; naming an existing group sets its
    // volume. Every problem is logged with the file and the place, and the
    // rest is still applied; false when there was any.
    bool Configure(const Json& description, const std::string& origin);
    bool Load(const std::string& path);

    static float DbToGain(float db);
    static float GainToDb(float gain);

private:
    struct Group {
        std::string name;
        uint16_t parent = 0;
        float db = 0;
    };
    const Group& At(MixerGroup group) const;

    std::vector<Group> m_Groups;
    std::unordered_map<std::string, uint16_t> m_Parameters;
};

}  // namespace engine
