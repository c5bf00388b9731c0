/*
 * Turns a sound id or asset into a playing channel and takes the channel back once the sound has
 * ended. OnCreate must run first: it publishes the manager in Core::AudioManager, indexes the
 * authored sounds and builds the channels and music sources that later calls draw on. A play ends
 * up in the three-argument PlaySound, which takes a channel, sets it up and returns a running id;
 * stopping and the pitch and volume setters find the channel again by that id among the used ones.
 * Each frame returns finished channels to the free stack, then advances the music fade and the
 * music queue.
 */
#include "game/core/audio/audio_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cAudioManager)

void cAudioManager::sSoundData::Describe(engine::Fields<sSoundData>& fields) {
    fields.Add("m_AudioClip", &sSoundData::m_AudioClip);
    fields.Add("m_SoundId", &sSoundData::m_SoundId);
}

void cAudioManager::cMusicClipInfo::Describe(engine::Fields<cMusicClipInfo>& fields) {
    fields.Add("name", &cMusicClipInfo::name);
    fields.Add("music", &cMusicClipInfo::music).Required();
    fields.Add("filePath", &cMusicClipInfo::filePath);
    fields.Add("clip", &cMusicClipInfo::clip).Required();
    fields.Add("looped", &cMusicClipInfo::looped);
    fields.Add("volume", &cMusicClipInfo::volume);
}

void cAudioManager::Describe(engine::Fields<cAudioManager>& fields) {
    fields.Add("m_MusicShouldFadeInOut", &cAudioManager::m_MusicShouldFadeInOut);
    fields.Add("m_MusicFadeTime", &cAudioManager::m_MusicFadeTime);
    fields.Add("m_HasMainAudioMixer", &cAudioManager::m_HasMainAudioMixer);
    fields.Add("m_MusicAudioMixerGroup", &cAudioManager::m_MusicAudioMixerGroup);
    fields.Add("m_SoundsList", &cAudioManager::m_SoundsList);
    fields.Add("m_MusicList", &cAudioManager::m_MusicList);
}

cAudioManager::cAudioManager() {
    // Room for the usual pool up front; a pool that grows past it only makes the vectors
    // reallocate.
    m_FreeChannels.reserve(AUDIO_CHANNELS);
    m_UsedChannels.reserve(AUDIO_CHANNELS);
}

cAudioManager::~cAudioManager() = default;

// The first manager wins. A later one asks for its own object's destruction and returns before it
// builds channels or replaces the shared reference.
void cAudioManager::OnCreate() {
    if (Core::AudioManager) {
        engine::Destroy(GetObject());
        return;
    }
    Core::AudioManager = engine::Ref<cAudioManager>(this);
    auto& world = engine::World::Current();
    // Only a root object is moved; one with a parent stays in its parent's scene.
    if (world.PersistentScene() != GetObject().Scene() && !GetTransform().Parent())
        world.MoveToScene(GetObject(), world.PersistentScene());

    for (const sSoundData& entry : m_SoundsList) {
        if (entry.m_SoundId == Sound::NOT_SET) continue;
        if (!entry.m_AudioClip) {
            Core::LogError(fmt::format("Sound {} has no asset", engine::EnumName(entry.m_SoundId)));
            continue;
        }
        // PlaySound reads the flags that Refresh derives, and they start as false. Without this
        // call a volume range of 0.8 to 1 would play at 0.8 every time.
        entry.m_AudioClip->Refresh();
        // emplace keeps the first entry for an id, so a second one is logged and dropped.
        if (!m_AvailableSounds.emplace(int(entry.m_SoundId), entry.m_AudioClip.Shared()).second)
            Core::LogError(fmt::format("Sound {} is listed twice", engine::EnumName(entry.m_SoundId)));
    }
    for (int i = 0; i < AUDIO_CHANNELS; ++i) m_FreeChannels.push_back(&CreateChannel());
    // Plain assignment, so here the last record for a track wins, unlike the sounds above.
    for (const cMusicClipInfo& info : m_MusicList) m_MusicClipInfo[info.music] = info;
    for (int i = 0; i < 2; ++i) {
        engine::Object& object = engine::CreateObject(fmt::format("Music_{}", i), &GetTransform());
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetPlayOnEnable(false);
        source.SetGroup(m_MusicAudioMixerGroup);
        m_MusicSource[size_t(i)] = engine::Ref<engine::AudioSource>(&source);
    }
    // A track without a record keeps an empty asset in its slot, and LoadTrack then hands that to
    // the source.
    for (int music = 0; music < int(Music::COUNT); ++music) {
        const auto found = m_MusicClipInfo.find(Music(music));
        if (found != m_MusicClipInfo.end()) m_Musiclips[size_t(music)] = found->second.clip;
    }
    const auto& prefs = engine::Preferences::Shared();
    // A player with no stored choice gets the default of 1, so sound and music start switched on.
    m_AudioEnabled = prefs.GetInt(PREFS_AUDIO_ENABLED, 1) == 1;
    m_MusicEnabled = prefs.GetInt(PREFS_MUSIC_ENABLED, 1) == 1;
}

// The comparison keeps a rejected second manager from clearing the reference to the one in
// service.
void cAudioManager::OnDestroy() {
    if (Core::AudioManager.Get() == this) Core::AudioManager = {};
}

// Makes a channel but puts it on neither list; the caller does that. The returned reference stays
// valid when m_Channels grows, because the vector holds pointers and the channels themselves do
// not move. The free and used lists rely on this for their raw pointers.
SoundSource& cAudioManager::CreateChannel() {
    const size_t number = m_Channels.size();
    engine::Object& object = engine::CreateObject(fmt::format("Channel_{}", number), &GetTransform());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetPlayOnEnable(false);
    m_Channels.push_back(std::make_unique<SoundSource>(source));
    return *m_Channels.back();
}

cAudioManagerClip* cAudioManager::FindSound(Sound sound) const {
    const auto found = m_AvailableSounds.find(int(sound));
    return found == m_AvailableSounds.end() ? nullptr : found->second.get();
}

// The request is counted before the play is tried, so it counts even when sound is switched off or
// the asset has no clips. An id that is not in the list is not counted.
int cAudioManager::PlaySound2D(Sound sound) {
    cAudioManagerClip* clip = FindSound(sound);
    if (!clip) {
        Core::LogError(fmt::format("Failed to play sound -> {}. Check sounds list.", engine::EnumName(sound)));
        return -1;
    }
    m_TimesPlayed[int(sound)]++;
    return PlaySound(*clip, nullptr, PlayMode::FORCE_2D);
}

int cAudioManager::PlaySound3D(Sound sound, const engine::Vec3& position) {
    cAudioManagerClip* clip = FindSound(sound);
    if (!clip) {
        Core::LogError(fmt::format("Failed to play sound -> {}. Check sounds list.", engine::EnumName(sound)));
        return -1;
    }
    // The asset is shared, but PlaySound reads the position within this same call, so a later play
    // at another place does not move this one.
    clip->Position = position;
    m_TimesPlayed[int(sound)]++;
    return PlaySound(*clip, nullptr, PlayMode::FORCE_3D);
}

int cAudioManager::PlayAndFollow(Sound sound, engine::Transform* transform) {
    cAudioManagerClip* clip = FindSound(sound);
    if (!clip) {
        Core::LogError(
            fmt::format("Failed to play and follow sound -> {}. Check sounds list.", engine::EnumName(sound)));
        return -1;
    }
    m_TimesPlayed[int(sound)]++;
    return PlayAndFollow(*clip, transform);
}

int cAudioManager::TimesPlayed(Sound sound) const {
    const auto found = m_TimesPlayed.find(int(sound));
    return found == m_TimesPlayed.end() ? 0 : found->second;
}

int cAudioManager::PlayAndFollow(cAudioManagerClip& clip, engine::Transform* transform) {
    // Reached after the id overload has counted the request, so a null transform returns -1 but
    // still shows in TimesPlayed.
    if (!transform) {
        Core::LogError(
            fmt::format("Failed to play and follow a sound -> {}. Transform to follow is null.", clip.AssetName()));
        return -1;
    }
    clip.Position = transform->Position();
    return PlaySound(clip, transform, PlayMode::FORCE_3D);
}

int cAudioManager::PlaySound(cAudioManagerClip& clip) { return PlaySound(clip, nullptr, PlayMode::DEFAULT); }

// Tries three sources in turn: a free channel, a one-shot cut short, a newly made channel. The
// result is therefore never null, and it is already at the back of the used list when the caller
// gets it.
SoundSource* cAudioManager::TakeChannel() {
    if (m_FreeChannels.empty()) {
        const int used = int(m_UsedChannels.size());
        // Looks at each used channel at most once, starting from the position of the last cut and
        // wrapping round. Loops are passed over: with a loop at 3 and a one-shot at 4, the cut
        // falls on 4.
        for (int examined = 0; examined < used; ++examined) {
            // The used list may have shrunk since the last cut, which can leave this index past
            // its end.
            if (m_LastChannelCut >= used) m_LastChannelCut = 0;
            SoundSource* channel = m_UsedChannels[size_t(m_LastChannelCut)];
            engine::AudioSource* source = channel->Source();
            if (source && !source->Loop()) {
                channel->StopNow();
                m_UsedChannels.erase(m_UsedChannels.begin() + m_LastChannelCut);
                m_FreeChannels.push_back(channel);
                Core::LogWarning(
                    "No free audio channels found (oldest non-looping sound was stopped), consider increasing the "
                    "number of audio channels...");
                break;
            }
            m_LastChannelCut = (m_LastChannelCut + 1) % used;
        }
    }
    // Still empty only when the scan found nothing to cut, for example when all 64 channels are
    // looping. The new channel stays in the pool for good, making 65.
    if (m_FreeChannels.empty()) {
        m_FreeChannels.push_back(&CreateChannel());
        Core::LogError(
            "No free audio channels found (creating new channel), consider increasing the number of audio "
            "channels...");
    }
    // A channel cut above was pushed last, so it is the one taken here.
    SoundSource* channel = m_FreeChannels.back();
    m_FreeChannels.pop_back();
    m_UsedChannels.push_back(channel);
    return channel;
}

int cAudioManager::PlaySound(cAudioManagerClip& clip, engine::Transform* transform, PlayMode mode) {
    // Checked before TakeChannel, so a sound with nothing to play cannot cut another one short.
    if (clip.m_AudioClips.empty()) {
        Core::LogError(fmt::format("Sound {} has no clips", clip.AssetName()));
        return -1;
    }
    SoundSource* channel = TakeChannel();
    engine::AudioSource* source = channel->Source();
    if (!source) return -1;
    // Ids count up from 0, so 0 is a valid id and only -1 means failure. The counter moves on at
    // the end, so a failed play uses up no id.
    const int id = m_SoundUniqueId;
    channel->Take(id);

    source->SetGroup(clip.m_AudioMixerGroup);
    const size_t index =
        clip.m_RandomiseClip ? size_t(engine::random::Cosmetic().Range(0, int(clip.m_AudioClips.size()))) : size_t(0);
    source->SetClip(clip.m_AudioClips[index]);
    // Without a range the minimum is the value itself, for pitch here and for volume below.
    source->SetPitch(clip.m_RandomisePitch ? clip.GetRandomPitch() : clip.m_MinPitch);
    source->SetVolume(clip.m_RandomiseVolume ? clip.GetRandomVolume() : clip.m_MinVolume);
    source->SetLoop(clip.m_Loop);

    // The forced modes override the asset; only DEFAULT looks at m_3DSound. A positional asset
    // played through PlaySound2D is thus flat.
    const bool flat = mode == PlayMode::FORCE_2D || (mode == PlayMode::DEFAULT && !clip.m_3DSound);
    source->SetSpatial(!flat);
    // A reused channel may still be tied to the transform of its earlier sound, so following is
    // switched off before this play decides on its own.
    channel->FollowOff();
    if (!flat) {
        if (transform) {
            source->GetTransform().SetLocalPosition(transform->Position());
            channel->m_TransformToFollow = engine::Ref<engine::Transform>(transform);
            channel->m_ShouldFollowTransform = true;
        } else {
            source->GetTransform().SetLocalPosition(clip.Position);
        }
    }
    // With sound switched off the channel is set up but not started, and the caller still gets an
    // ordinary id.
    if (m_AudioEnabled) channel->Play(clip.m_Delay, clip.m_FadeIn);
    ++m_SoundUniqueId;
    return id;
}

// Searches only channels in use. Once a sound's channel has been freed or given to another play,
// its id matches nothing, so stopping it or changing its pitch or volume does nothing.
SoundSource* cAudioManager::FindUsed(int id) const {
    for (SoundSource* channel : m_UsedChannels)
        if (channel->m_UniqueId == id) return channel;
    return nullptr;
}

const SoundSource* cAudioManager::FindChannel(int id) const { return FindUsed(id); }

void cAudioManager::StopSound(int id, float fadeOutTime) {
    if (SoundSource* channel = FindUsed(id)) channel->Stop(fadeOutTime);
}

void cAudioManager::SetSoundPitch(int id, float pitch) {
    if (SoundSource* channel = FindUsed(id))
        if (auto* source = channel->Source()) source->SetPitch(pitch);
}

void cAudioManager::SetSoundVolume(int id, float volume) {
    if (SoundSource* channel = FindUsed(id))
        if (auto* source = channel->Source()) source->SetVolume(volume);
}

// The fade runs before the queue, so a fade that finishes in this frame lets the next queued track
// start in the same frame.
void cAudioManager::OnFrame() {
    const float deltaTime = engine::Time::Delta();
    ProcessChannels(deltaTime);
    ProcessMusicFade(deltaTime);
    ProcessMusicQueue();
}

void cAudioManager::ProcessChannels(float deltaTime) {
    // Runs backwards so that an erase shifts only channels already processed. The erase keeps the
    // rest in order of play; swapping in the last element would break that order.
    for (int i = int(m_UsedChannels.size()) - 1; i >= 0; --i) {
        SoundSource* channel = m_UsedChannels[size_t(i)];
        if (channel->Process(deltaTime)) continue;
        m_UsedChannels.erase(m_UsedChannels.begin() + i);
        m_FreeChannels.push_back(channel);
    }
}

void cAudioManager::ToggleAudio(bool enabled) {
    if (enabled != m_AudioEnabled) {
        for (auto it = m_UsedChannels.rbegin(); it != m_UsedChannels.rend(); ++it)
            if (auto* source = (*it)->Source()) source->SetMute(!enabled);
    }
    m_AudioEnabled = enabled;
    // Written as 1 or 0, which OnCreate reads back by comparing with 1.
    engine::Preferences::Shared().SetInt(PREFS_AUDIO_ENABLED, enabled ? 1 : 0);
}

namespace {
// Unmuting sets 0 dB, which is unchanged gain, and not whatever level the parameter had before the
// mute.
void SetMixerParameter(const char* parameter, bool mute) {
    engine::Audio().GetMixer().SetParameter(parameter, mute ? engine::Mixer::kSilentDb : 0.0f);
}
}  // namespace

void cAudioManager::MuteSFX(bool mute) {
    // The flag records the request even without a mixer, so IsSfxMuted can be true while nothing
    // was silenced.
    m_IsSfxMuted = mute;
    if (m_HasMainAudioMixer) SetMixerParameter(PARAMETER_SFX_VOLUME, mute);
}

void cAudioManager::MuteMusic(bool mute) {
    m_IsMusicMuted = mute;
    if (m_HasMainAudioMixer) SetMixerParameter(PARAMETER_MUSIC_VOLUME, mute);
}

void cAudioManager::MuteInGame(bool mute) {
    if (m_HasMainAudioMixer) SetMixerParameter(PARAMETER_INGAME_SFX_VOLUME, mute);
}

namespace sfx {

// The play id is dropped, so a caller that has to stop the sound later must go through the manager
// instead.
void Play(cAudioManager::Sound sound) {
    if (cAudioManager* audio = Core::AudioManager.Get()) audio->PlaySound2D(sound);
}

void PlayAt(cAudioManager::Sound sound, const engine::Vec3& position) {
    if (cAudioManager* audio = Core::AudioManager.Get()) audio->PlaySound3D(sound, position);
}

}  // namespace sfx
