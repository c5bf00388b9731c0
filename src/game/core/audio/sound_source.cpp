/*
 * Carries one sound through its life on an engine source. Take gives the channel an id, Play
 * starts the source or arms a delay, and Process then advances delay, follow and fade each frame.
 * StopNow is the shared ending for an immediate stop, a finished fade-out and a lost follow
 * target, and it sets the id back to -1. The source is looked up again in each step, since it may
 * be gone by then.
 */
#include "game/core/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

SoundSource::SoundSource(engine::AudioSource& source) : m_AudioSource(&source) {}

engine::AudioSource* SoundSource::Source() const { return m_AudioSource.Get(); }

void SoundSource::Take(int uniqueId) {
    m_UniqueId = uniqueId;
    // What the last sound left behind must not reach the next one: a mute
    // from switching sound off, or a fade that outlived its clip.
    m_FadeState = eFade::NONE;
    m_InitialFadeTime = 0;
    m_TargetFadeTime = 0;
    m_DelayTimer = -1;
    if (engine::AudioSource* source = Source()) source->SetMute(false);
}

void SoundSource::Play(float delay, float fadeIn) {
    engine::AudioSource* source = Source();
    if (!source) return;
    if (fadeIn > 0) {
        m_FadeState = eFade::FADE_IN;
        m_InitialFadeVolume = 0;
        // The present volume becomes the fade's goal, so it must be read before the source is set
        // to 0, and callers must set the wanted volume before Play.
        m_TargetFadeVolume = source->Volume();
        m_InitialFadeTime = 0;
        m_TargetFadeTime = fadeIn;
        source->SetVolume(0);
    }
    if (delay > 0)
        m_DelayTimer = delay;
    else
        source->Play();
}

void SoundSource::Stop(float fadeOutTime) {
    engine::AudioSource* source = Source();
    if (!source) return;
    // A sound still waiting for its start has nothing to fade, so it goes straight to StopNow,
    // which also cancels the delay.
    if (fadeOutTime > 0 && m_DelayTimer < 0) {
        m_FadeState = eFade::FADE_OUT;
        // Starting from the present volume lets a fade-out cut into a fade-in without a jump.
        m_InitialFadeVolume = source->Volume();
        m_TargetFadeVolume = 0;
        m_InitialFadeTime = 0;
        m_TargetFadeTime = fadeOutTime;
        return;
    }
    StopNow();
}

void SoundSource::StopNow() {
    if (engine::AudioSource* source = Source()) {
        // Take does not reset the loop flag, so it is cleared here.
        source->SetLoop(false);
        source->Stop();
    }
    FollowOff();
    m_UniqueId = -1;
    m_FadeState = eFade::NONE;
    m_DelayTimer = -1;
}

void SoundSource::FollowOff() {
    m_TransformToFollow = {};
    m_ShouldFollowTransform = false;
}

bool SoundSource::Process(float deltaTime) {
    engine::AudioSource* source = Source();
    if (!source) return false;
    if (!source->IsPlaying() && m_DelayTimer > 0) {
        m_DelayTimer -= deltaTime;
        // Returning true keeps a waiting channel counted as busy though its source is silent, and
        // leaves the fade untouched until the sound starts.
        if (m_DelayTimer > 0) return true;
        source->Play();
        m_DelayTimer = -1;
    }
    if (m_ShouldFollowTransform) {
        engine::Transform* target = m_TransformToFollow.Get();
        if (!target || !target->GetObject().ActiveInHierarchy()) {
            StopNow();
        } else if (!source->IsPlaying()) {
            m_TransformToFollow = {};
        } else {
            source->GetTransform().SetLocalPosition(target->Position());
        }
    }
    if (m_FadeState != eFade::NONE && m_TargetFadeTime > 0) {
        // The clamp makes the last step land on the target volume and lets the equality test below
        // succeed. Fading from 0 to 0.8 over 2 seconds gives t = 0.25 and volume 0.2 after half a
        // second.
        m_InitialFadeTime = std::min(m_InitialFadeTime + deltaTime, m_TargetFadeTime);
        const float t = m_InitialFadeTime / m_TargetFadeTime;
        source->SetVolume(m_InitialFadeVolume + (m_TargetFadeVolume - m_InitialFadeVolume) * t);
        if (m_InitialFadeTime == m_TargetFadeTime) {
            if (m_FadeState == eFade::FADE_OUT)
                StopNow();
            else
                m_FadeState = eFade::NONE;
        }
    }
    return source->IsPlaying();
}
