// The music half of the audio manager: two sources, one carrying the
// current track, cross-fading through the other on a change of track.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "game/core/audio/audio_manager.h"

namespace {
// Does not clamp t; the fade timer is kept at 1 or below before it gets here.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

engine::AudioSource* cAudioManager::MusicSource(int index) const {
    return index == 0 || index == 1 ? m_MusicSource[size_t(index)].Get() : nullptr;
}

// Prepares a source without starting it. A value outside the tracks, such as NOT_SET at -1, gives
// the source an empty clip and no loop.
void cAudioManager::LoadTrack(int sourceIndex, Music music, float volume) {
    engine::AudioSource* source = MusicSource(sourceIndex);
    if (!source) return;
    const int index = int(music);
    source->SetClip(index >= 0 && index < int(Music::COUNT) ? m_Musiclips[size_t(index)]
                                                            : engine::Asset<engine::AudioClip>());
    const auto info = m_MusicClipInfo.find(music);
    source->SetLoop(info != m_MusicClipInfo.end() && info->second.looped);
    source->SetVolume(volume);
}

void cAudioManager::PlayMusic(Music music) {
    // Ignores tracks without a record. This also covers NOT_SET, which ToggleMusicGlobal passes
    // when no track was ever chosen.
    if (!m_MusicClipInfo.count(music)) return;
    PlayMusic(music, m_MusicShouldFadeInOut, m_MusicFadeTime);
}

void cAudioManager::PlayMusic(Music music, bool fade, float fadeTime) {
    engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
    if (!current) return;
    const bool hasClip = bool(current->Clip());
    // Asking for the track that already plays leaves it alone, but only once it is audible and no
    // fade is running.
    if (music == m_CurrentMusic && hasClip && current->IsPlaying() && current->Volume() != 0 &&
        m_MusicSwitchState == MusicSwitchState::DONE)
        return;
    const auto info = m_MusicClipInfo.find(music);
    const float trackVolume = info != m_MusicClipInfo.end() ? info->second.volume : 1.0f;

    if (!fade) {
        if (hasClip && m_MusicEnabled) current->Stop();
        // The track is remembered and loaded even while music is off, so that ToggleMusicGlobal
        // can start it later.
        m_CurrentMusic = music;
        LoadTrack(m_CurrentMusicSource, music, trackVolume);
        if (m_MusicEnabled) current->Play();
        return;
    }
    m_CurrentMusicFadeTime = fadeTime;
    m_MusicFadeTimer = 0;
    m_MusicFadeEndVolume = trackVolume;
    m_CurrentMusic = music;
    // Nothing is sounding, so there is nothing to fade out: the same source takes the track at
    // volume 0 and only fades in.
    if (!hasClip || !current->IsPlaying()) {
        LoadTrack(m_CurrentMusicSource, music, 0);
        if (m_MusicEnabled) current->Play();
        m_MusicSwitchState = MusicSwitchState::FADE_IN;
        m_MusicFadeStartVolume = 0;
        return;
    }
    // The other source is loaded silently and not yet started; ProcessMusicFade starts it once the
    // old track is down. The fades run one after the other, so a fadeTime of 0.5 takes about 1
    // second in all.
    LoadTrack(1 - m_CurrentMusicSource, music, 0);
    m_MusicSwitchState = MusicSwitchState::FADE_OUT_THEN_IN;
    // Starts from the volume heard now, so a track caught halfway through its fade-in at 0.4 goes
    // down from 0.4 without a jump.
    m_MusicFadeStartVolume = current->Volume();
}

// Leaves m_CurrentMusic as it is, so switching music off and on again brings back the stopped
// track. Queued tracks stay too unless clearQueue is set, and the next one starts once the source
// is idle.
void cAudioManager::StopMusic(bool fadeOut, float fadeOutTime, bool clearQueue) {
    m_CurrentMusicFadeTime = fadeOutTime;
    if (engine::AudioSource* current = MusicSource(m_CurrentMusicSource)) {
        if (fadeOut) {
            m_MusicFadeStartVolume = current->Volume();
            m_MusicFadeTimer = 0;
            m_MusicSwitchState = MusicSwitchState::FADE_OUT;
        } else {
            current->Stop();
        }
    }
    if (clearQueue) ClearQueue();
}

void cAudioManager::StopMusic() { StopMusic(m_MusicShouldFadeInOut, m_MusicFadeTime, false); }

void cAudioManager::QueueMusic(Music music, std::optional<float> fadeAfter) {
    // Without the override flag the fade values here are unused; the authored fade settings apply
    // when the entry is played.
    m_MusicQueue.push_back({music, false, 0, false, fadeAfter});
}

void cAudioManager::QueueMusic(Music music, bool fade, float fadeTime, std::optional<float> fadeAfter) {
    // Filled by position: sQueue holds the fade time before the fade flag, the reverse of the
    // parameters.
    m_MusicQueue.push_back({music, true, fadeTime, fade, fadeAfter});
}

void cAudioManager::ToggleMusicGlobal(bool enabled) {
    if (enabled != m_MusicEnabled) {
        // Must be set before PlayMusic, which starts the source only while music is enabled.
        m_MusicEnabled = enabled;
        if (enabled) {
            PlayMusic(m_CurrentMusic);
        } else {
            for (auto& music : m_MusicSource)
                if (engine::AudioSource* source = music.Get(); source && source->Clip()) source->Stop();
        }
    }
    m_MusicEnabled = enabled;
    engine::Preferences::Shared().SetInt(PREFS_MUSIC_ENABLED, enabled ? 1 : 0);
}

// Moves a fraction from 0 to 1, whatever the fade's length: with a fade time of 0.5, a frame of
// 0.1 seconds adds 0.2, so five frames finish it. While music is off the fade stands still.
void cAudioManager::ProcessMusicFade(float deltaTime) {
    engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
    if (!m_MusicEnabled || m_MusicSwitchState == MusicSwitchState::DONE || !current) return;
    // A fade time of 0 ends the fade at once instead of dividing by it.
    m_MusicFadeTimer =
        m_CurrentMusicFadeTime > 0 ? std::min(m_MusicFadeTimer + deltaTime / m_CurrentMusicFadeTime, 1.0f) : 1.0f;
    switch (m_MusicSwitchState) {
        case MusicSwitchState::FADE_OUT_THEN_IN:
            current->SetVolume(Lerp(m_MusicFadeStartVolume, 0, m_MusicFadeTimer));
            if (m_MusicFadeTimer >= 1) {
                current->Stop();
                // The second half needs a fresh timer and a start from 0; the end volume was
                // already set by PlayMusic. From here on the other source is the current one.
                m_MusicFadeTimer = 0;
                m_MusicFadeStartVolume = 0;
                m_CurrentMusicSource = 1 - m_CurrentMusicSource;
                m_MusicSwitchState = MusicSwitchState::FADE_IN;
                if (engine::AudioSource* next = MusicSource(m_CurrentMusicSource)) next->Play();
            }
            break;
        case MusicSwitchState::FADE_IN:
            current->SetVolume(Lerp(m_MusicFadeStartVolume, m_MusicFadeEndVolume, m_MusicFadeTimer));
            if (m_MusicFadeTimer >= 1) m_MusicSwitchState = MusicSwitchState::DONE;
            break;
        case MusicSwitchState::FADE_OUT:
            current->SetVolume(Lerp(m_MusicFadeStartVolume, 0, m_MusicFadeTimer));
            if (m_MusicFadeTimer >= 1) {
                current->Stop();
                m_MusicSwitchState = MusicSwitchState::DONE;
            }
            break;
        case MusicSwitchState::DONE:
            break;
    }
}

// Starts at most one entry, the front one, and never during a fade, so a queued track cannot
// interrupt a change under way.
void cAudioManager::ProcessMusicQueue() {
    if (m_MusicQueue.empty() || m_MusicSwitchState != MusicSwitchState::DONE) return;
    // A copy, because the element is erased before its values are used.
    const sQueue entry = m_MusicQueue.front();
    engine::AudioSource* current = MusicSource(m_CurrentMusicSource);
    const bool idle = !current || !current->IsPlaying();
    // With m_FadeAfter at 30, the change begins once the current track is past 30 seconds. Without
    // it the entry waits for the source to go idle, which a looping track does not do until it is
    // stopped.
    const bool passed = entry.m_FadeAfter && current && current->Time() > *entry.m_FadeAfter;
    if (!idle && !passed) return;
    // The entry is gone even if PlayMusic then ignores its track, so an unknown track cannot block
    // the ones behind it.
    m_MusicQueue.erase(m_MusicQueue.begin());
    if (entry.m_OverrideFade)
        PlayMusic(entry.m_Music, entry.m_Fade, entry.m_FadeTime);
    else
        PlayMusic(entry.m_Music);
}
