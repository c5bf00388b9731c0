// The one audio service of the game. Sound effects, by id or by asset, play
// on a pool of pre-made channels (stealing the oldest one-shot when all are
// busy); music plays on two sources that cross-fade. It keeps the player's
// sound and music switches in the preferences. Delays and fades run on
// scaled time, so they stand still while play is frozen.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/audio/audio_manager_clip.h"
#include "game/core/audio/sound_source.h"

namespace engine {
class AudioSource;
}

class cAudioManager : public engine::Component {
    ENGINE_COMPONENT(cAudioManager)
public:
    ENGINE_NESTED_ENUM(Sound, NOT_SET = -1, MACHINE_GUN = 0, BUTTON_PRESS, BUTTON_LOCKED, BUTTON_UPGRADE, BULLET_FLY_BY,
                       EXPLOSION_BOMBER, EXPLOSION_DRONE, EXPLOSION_PLANE, EXPLOSION_ROCKET, EXPLOSION_TANK,
                       GUN_HELPER = 10, GUN_SNIPER, PICKUP, TANK_FIRE, PLANE_FIRE, DRONE_FIRE, PLANE_FLYING, DRONE_HIT,
                       ENEMY_HIT, ENEMY_ATTACK, ENEMY_HIT_LARGE = 20, PICKUP_HIT, PARACHUTE_HIT, HEADSHOT,
                       IMPACT_GRASS_FX, IMPACT_GROUND_FX, IMPACT_METAL_FX, IMPACT_WIRE_FX, IMPACT_ROCK_FX,
                       IMPACT_WOOD_FX, TANK_ENGINE_LOOP = 30, MENU_OPEN, MENU_CLOSE, IMPACT_CONCRETE_FX,
                       TITLE_GAME_START, TOWER_FALL, AMBIENT_DEFAULT, HELICOPTER_ENGINE_LOOP, HUMMER_ENGINE_LOOP,
                       DRONE_ENGINE_LOOP, PLANE_ENGINE_LOOP = 40, PLAYER_HELICOPTER_ENGINE_LOOP, RELOAD_AUTO,
                       RELOAD_LONG, RELOAD_SUCCESS, RELOAD_SUCCESS_2, RELOAD_OPEN, GUN_OUT_OF_AMMO, ENEMY_DEATH,
                       PLAYER_DEATH, PLAYER_GRUNT = 50, PLAYER_BREATHING, NOT_USED_05, SLOW_MOTION, SECONDARY_EQUIPPED,
                       ROCKET_LAUNCHED, EXPLOSION_VASE, SHOTGUN, GRENADE_LAUNCHER, FLARE_GUN, BURST_GUN = 60,
                       INFANTRY_RIFLE, AMMO_LOTTERY_CLICK, AMMO_LOTTERY_SELECTION, CRATE_DROP_CARD, CRATE_OPEN,
                       LOOTBOX_BAR_FILL, LOOTBOX_UNLOCK, EXP_REWARD_COLLECT, EXP_PROMOTION, EXP_SPAWN = 70,
                       EXP_TRANSFER, SCRAP_SPEND, SCRAP_REACHED_TARGET, DIORAMA_ITEM_COMPLETE, DIORAMA_COMPLETE,
                       HEADSHOTS_MILESTONE_REACHED = 76)
    ENGINE_NESTED_ENUM(Music, NOT_SET = -1, MAP = 0, RESULTS_COMPLETE = 1, RESULTS_FAILED = 2, LOOTBOX_OPENING = 3,
                       COUNT = 4)
    ENGINE_NESTED_ENUM(PlayMode, DEFAULT = 0, FORCE_2D = 1, FORCE_3D = 2)
    ENGINE_NESTED_ENUM(MusicSwitchState, FADE_OUT_THEN_IN = 0, FADE_IN = 1, FADE_OUT = 2, DONE = 3)

    static constexpr const char* PARAMETER_SFX_VOLUME = "SFXVolume";
    static constexpr const char* PARAMETER_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* PARAMETER_INGAME_SFX_VOLUME = "InGameVolume";
    static constexpr const char* PREFS_AUDIO_ENABLED = "AudioEnabled";
    static constexpr const char* PREFS_MUSIC_ENABLED = "MusicEnabled";
    static constexpr int AUDIO_CHANNELS = 64;

    struct sSoundData {
        engine::DataRef<cAudioManagerClip> m_AudioClip;
        Sound m_SoundId = Sound::NOT_SET;
        static void Describe(engine::Fields<sSoundData>& fields);
    };
    struct cMusicClipInfo {
        std::string name;
        Music music = Music::NOT_SET;
        std::string filePath;
        engine::Asset<engine::AudioClip> clip;
        bool looped = false;
        float volume = 1;
        static void Describe(engine::Fields<cMusicClipInfo>& fields);
    };
    struct sQueue {
        Music m_Music = Music::NOT_SET;
        bool m_OverrideFade = false;
        float m_FadeTime = 0;
        bool m_Fade = false;
        std::optional<float> m_FadeAfter;  // seconds into the playing track
    };

    cAudioManager();
    ~cAudioManager() override;
    static void Describe(engine::Fields<cAudioManager>& fields);

    // Sound effects: each returns the play id, or -1 when nothing played.
    int PlaySound2D(Sound sound);
    int PlaySound3D(Sound sound, const engine::Vec3& position);
    int PlayAndFollow(Sound sound, engine::Transform* transform);
    int PlayAndFollow(cAudioManagerClip& clip, engine::Transform* transform);
    int PlaySound(cAudioManagerClip& clip);
    int PlaySound(cAudioManagerClip& clip, engine::Transform* transform, PlayMode mode);
    void StopSound(int id, float fadeOutTime);
    // How many times a sound was asked for by its id since the manager was
    // made: what a listener heard, for playtest's checks.
    int TimesPlayed(Sound sound) const;
    void SetSoundPitch(int id, float pitch);
    void SetSoundVolume(int id, float volume);

    // Music.
    void PlayMusic(Music music, bool fade, float fadeTime);
    void PlayMusic(Music music);
    void StopMusic(bool fadeOut, float fadeOutTime, bool clearQueue);
    void StopMusic();
    void QueueMusic(Music music, std::optional<float> fadeAfter = std::nullopt);
    void QueueMusic(Music music, bool fade, float fadeTime, std::optional<float> fadeAfter = std::nullopt);
    void ClearQueue() { m_MusicQueue.clear(); }

    // The player's switches, kept in the preferences.
    void ToggleAudio(bool enabled);
    bool IsAudioEnabled() const { return m_AudioEnabled; }
    void ToggleMusicGlobal(bool enabled);
    bool IsMusicEnabled() const { return m_MusicEnabled; }
    void MuteSFX(bool mute);
    void MuteMusic(bool mute);
    void MuteInGame(bool mute);
    bool IsSfxMuted() const { return m_IsSfxMuted; }
    bool IsMusicMuted() const { return m_IsMusicMuted; }

    // For tests and the debug page.
    size_t ChannelCount() const { return m_FreeChannels.size() + m_UsedChannels.size(); }
    size_t UsedChannelCount() const { return m_UsedChannels.size(); }
    const SoundSource* FindChannel(int id) const;
    engine::AudioSource* MusicSource(int index) const;
    cAudioManagerClip* FindSound(Sound sound) const;
    // The authored lists, for the content rules.
    const std::vector<sSoundData>& SoundsList() const { return m_SoundsList; }
    const std::vector<cMusicClipInfo>& MusicList() const { return m_MusicList; }
    bool MusicShouldFadeInOut() const { return m_MusicShouldFadeInOut; }
    float MusicFadeTime() const { return m_MusicFadeTime; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    SoundSource& CreateChannel();
    SoundSource* TakeChannel();
    SoundSource* FindUsed(int id) const;
    void ProcessChannels(float deltaTime);
    void ProcessMusicFade(float deltaTime);
    void ProcessMusicQueue();
    void LoadTrack(int sourceIndex, Music music, float volume);

    // Authored.
    bool m_MusicShouldFadeInOut = true;
    float m_MusicFadeTime = 0.5f;
    bool m_HasMainAudioMixer = true;  // mute requests reach the mixer
    std::string m_MusicAudioMixerGroup = "Music";
    std::vector<sSoundData> m_SoundsList;
    std::vector<cMusicClipInfo> m_MusicList;

    std::map<int, std::shared_ptr<cAudioManagerClip>> m_AvailableSounds;
    bool m_AudioEnabled = true;
    bool m_MusicEnabled = true;
    std::vector<SoundSource*> m_FreeChannels;  // a stack: the back is taken first
    std::vector<SoundSource*> m_UsedChannels;  // in order of play
    std::vector<std::unique_ptr<SoundSource>> m_Channels;
    std::array<engine::Ref<engine::AudioSource>, 2> m_MusicSource;
    int m_CurrentMusicSource = 0;
    int m_SoundUniqueId = 0;
    std::map<int, int> m_TimesPlayed;
    Music m_CurrentMusic = Music::NOT_SET;
    MusicSwitchState m_MusicSwitchState = MusicSwitchState::DONE;
    float m_CurrentMusicFadeTime = 0;
    float m_MusicFadeTimer = 0;
    float m_MusicFadeStartVolume = 0, m_MusicFadeEndVolume = 0;
    std::array<engine::Asset<engine::AudioClip>, size_t(Music::COUNT)> m_Musiclips;
    std::map<Music, cMusicClipInfo> m_MusicClipInfo;
    std::vector<sQueue> m_MusicQueue;
    bool m_IsSfxMuted = false, m_IsMusicMuted = false;
    int m_LastChannelCut = 0;
};

// Fire-and-forget sound effects for code that holds no handle on the audio
// service: each plays through the game's audio manager when there is one
// (tests and tools run without), and does nothing otherwise.
namespace sfx {
void Play(cAudioManager::Sound sound);
void PlayAt(cAudioManager::Sound sound, const engine::Vec3& position);
}  // namespace sfx
