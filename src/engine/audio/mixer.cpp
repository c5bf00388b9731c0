/*
 * Stores the groups in a flat list where each one names its parent by index, and works out gains
 * by walking from a group up to index 0, Master. Groups are only ever appended, so an index handed
 * out stays valid for the mixer's life. Exposed parameters map a name to such an index and share
 * the group's own volume. Volumes are kept in decibels and turned into linear gain when asked for.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

Mixer::Mixer() {
    // Must come first and be its own parent: Add puts groups under index 0 by default, and Gain
    // ends its walk there.
    m_Groups.push_back({"Master", 0, 0});
    Add("Music");
    Add("Effects");
    Add("UI");
}

MixerGroup Mixer::Add(std::string_view name, MixerGroup parent) {
    if (std::optional<MixerGroup> existing = Find(name)) {
        if (Parent(*existing) != parent) log::Warning("mixer group {} already exists under another parent", name);
        return *existing;
    }
    // A parent has to exist already, so its index is lower than the new group's. That rules out
    // cycles and lets the walk in Gain end.
    if (parent.index >= m_Groups.size()) {
        log::Error("mixer group {}: unknown parent, put under Master", name);
        parent = Master();
    }
    m_Groups.push_back({std::string(name), parent.index, 0});
    return {static_cast<uint16_t>(m_Groups.size() - 1)};
}

std::optional<MixerGroup> Mixer::Find(std::string_view name) const {
    for (size_t i = 0; i < m_Groups.size(); ++i) {
        if (m_Groups[i].name == name) return MixerGroup{static_cast<uint16_t>(i)};
    }
    return std::nullopt;
}

const Mixer::Group& Mixer::At(MixerGroup group) const {
    // A group from another mixer falls back to Master rather than reading past the end.
    return group.index < m_Groups.size() ? m_Groups[group.index] : m_Groups[0];
}

const std::string& Mixer::Name(MixerGroup group) const { return At(group).name; }
MixerGroup Mixer::Parent(MixerGroup group) const { return {At(group).parent}; }

void Mixer::SetVolumeDb(MixerGroup group, float db) {
    // Reads fall back to Master for an unknown group, but a write is dropped, so a bad index
    // cannot change the volume of everything.
    if (group.index >= m_Groups.size()) return;
    // NaN would pass through clamp unchanged, so it is turned into 0 dB first.
    m_Groups[group.index].db = std::clamp(std::isnan(db) ? 0.0f : db, kSilentDb, kMaxDb);
}

float Mixer::VolumeDb(MixerGroup group) const { return At(group).db; }
float Mixer::OwnGain(MixerGroup group) const { return DbToGain(At(group).db); }

// Multiplies linear gains, which equals adding decibels: Effects at -6 under Master at -6 gives
// about 0.5 * 0.5 = 0.25, or -12 dB. One silent group on the way makes the result 0.
float Mixer::Gain(MixerGroup group) const {
    float gain = 1;
    uint16_t index = group.index < m_Groups.size() ? group.index : 0;
    for (;;) {
        gain *= DbToGain(m_Groups[index].db);
        if (index == 0) return gain;
        index = m_Groups[index].parent;
    }
}

void Mixer::Expose(std::string_view parameter, MixerGroup group) {
    if (group.index >= m_Groups.size()) {
        log::Error("mixer parameter {}: unknown group", parameter);
        return;
    }
    // Exposing a name again points it at the new group.
    m_Parameters[std::string(parameter)] = group.index;
}

bool Mixer::SetParameter(std::string_view parameter, float db) {
    auto found = m_Parameters.find(std::string(parameter));
    if (found == m_Parameters.end()) {
        log::Error("mixer parameter {} is not exposed", parameter);
        return false;
    }
    SetVolumeDb({found->second}, db);
    return true;
}

std::optional<float> Mixer::GetParameter(std::string_view parameter) const {
    auto found = m_Parameters.find(std::string(parameter));
    if (found == m_Parameters.end()) {
        log::Error("mixer parameter {} is not exposed", parameter);
        return std::nullopt;
    }
    return m_Groups[found->second].db;
}

float Mixer::DbToGain(float db) {
    if (db <= kSilentDb) return 0;
    // 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10.
    return std::pow(10.0f, db / 20.0f);
}

float Mixer::GainToDb(float gain) {
    // Written as a negated comparison because every comparison with NaN is false, so NaN lands
    // here too.
    if (!(gain > 1e-4f)) return kSilentDb;  // -80 dB, and NaN
    return std::clamp(20.0f * std::log10(gain), kSilentDb, kMaxDb);
}

}  // namespace engine
