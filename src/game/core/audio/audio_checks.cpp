// Rules on the authored sounds and music that would otherwise fail quietly:
// a sound played by id that has no asset, a loop that nobody stops.
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/audio/audio_manager.h"

namespace {

using Sound = cAudioManager::Sound;

// Callers stop these by id; every other sound must end by itself.
const std::set<Sound> kLooping = {
    Sound::TANK_ENGINE_LOOP,  Sound::HELICOPTER_ENGINE_LOOP, Sound::HUMMER_ENGINE_LOOP,
    Sound::DRONE_ENGINE_LOOP, Sound::PLANE_ENGINE_LOOP,      Sound::PLAYER_HELICOPTER_ENGINE_LOOP,
    Sound::AMBIENT_DEFAULT,   Sound::PLAYER_BREATHING,       Sound::LOOTBOX_BAR_FILL};

// Works in two passes: the first checks each authored entry and counts it by id, the second walks
// the enum itself, so a sound that nobody listed is found too.
void CheckSounds(const cAudioManager& audio, engine::content::CheckReport& report) {
    std::map<Sound, int> listed;
    for (const auto& entry : audio.SoundsList()) {
        const std::string_view name = engine::EnumName(entry.m_SoundId);
        // Counted before the asset check, so an entry without an asset fails once for that and not
        // a second time as listed 0 times.
        listed[entry.m_SoundId]++;
        if (!entry.m_AudioClip) {
            report.Fail(fmt::format("core/audio_manager: {} has no sound asset", name));
            continue;
        }
        const cAudioManagerClip& clip = *entry.m_AudioClip;
        if (clip.m_AudioClips.empty()) report.Fail(fmt::format("core/audio_manager: {} has no clips", name));
        for (const auto& each : clip.m_AudioClips)
            if (!each) report.Fail(fmt::format("core/audio_manager: {} has a clip that does not load", name));
        // Fails in both directions. TANK_ENGINE_LOOP with m_Loop off is told it must loop; PICKUP
        // with m_Loop on is told it must not, since nobody would stop it and it would hold its
        // channel.
        if (clip.m_Loop != (kLooping.count(entry.m_SoundId) != 0))
            report.Fail(fmt::format("core/audio_manager: {} {} loop", name, clip.m_Loop ? "must not" : "must"));
        // Equal bounds pass: they mean a fixed value, and Refresh then leaves the randomising flag
        // off.
        if (clip.m_MinVolume > clip.m_MaxVolume || clip.m_MinPitch > clip.m_MaxPitch)
            report.Fail(fmt::format("core/audio_manager: {} has a range whose minimum is above its maximum", name));
    }
    for (const auto& [member, value] : EnumInfoOf(Sound{}).Members()) {
        const Sound sound = Sound(value);
        // These two ids stand for no sound, so neither has to be listed.
        if (sound == Sound::NOT_SET || sound == Sound::NOT_USED_05) continue;
        const int count = listed.count(sound) ? listed[sound] : 0;
        if (count != 1) report.Fail(fmt::format("core/audio_manager: {} is listed {} times, not once", member, count));
    }
}

void CheckMusic(const cAudioManager& audio, engine::content::CheckReport& report) {
    std::set<cAudioManager::Music> tracks;
    for (const auto& info : audio.MusicList()) {
        // The insert runs first and fails on a repeated track. NOT_SET or COUNT also lands in the
        // set, but has then already been reported here.
        if (!tracks.insert(info.music).second || info.music == cAudioManager::Music::NOT_SET ||
            info.music == cAudioManager::Music::COUNT)
            report.Fail(fmt::format("core/audio_manager: music {} is not a track or is listed twice",
                                    engine::EnumName(info.music)));
        if (!info.clip) report.Fail(fmt::format("core/audio_manager: music {} has no clip", info.name));
    }
    // The tracks are numbered from 0, so COUNT is also how many there are: 4.
    if (tracks.size() != size_t(cAudioManager::Music::COUNT))
        report.Fail("core/audio_manager: every one of the four tracks needs a music record");
    if (!audio.MusicShouldFadeInOut() || audio.MusicFadeTime() <= 0)
        report.Fail("core/audio_manager: music changes must fade, over a time above 0");
}

// The constant exists for its initialiser, which adds the rule during static initialisation; its
// value is not read here.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("audio", [](engine::content::CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype("core/audio_manager");
    const cAudioManager* audio = prototype ? prototype->GetComponent<cAudioManager>() : nullptr;
    // The return matters: everything below dereferences both the prototype and the component.
    if (!audio) {
        report.Fail("core/audio_manager: the template with cAudioManager is missing");
        return;
    }
    // Channels sit at the manager's local positions, which stand for world ones.
    const engine::Transform& transform = prototype->GetTransform();
    // PlaySound writes world positions into the channels as local ones. With the manager at x =
    // 10, a sound meant for x = 5 would be heard at x = 15.
    if (transform.LocalPosition() != engine::Vec3(0) || transform.LocalScale() != engine::Vec3(1) ||
        transform.LocalRotation() != engine::Quat(1, 0, 0, 0))
        report.Fail("core/audio_manager: the audio manager must sit at the origin, unrotated, at scale 1");
    // Both checks read the authored lists through the prototype, so they need no running manager.
    CheckSounds(*audio, report);
    CheckMusic(*audio, report);
});

}  // namespace
