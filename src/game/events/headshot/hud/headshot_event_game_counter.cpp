/*
 * Keeps a medal total on screen and plays additions to it one after another. OnActivate loads the
 * starting total from the save; after that AddHeadshot queues an amount, and TryAnimate takes it
 * off the queue when no sequence is running. The end of a sequence calls TryAnimate again, so the
 * queue drains itself. The counter label brings in the new total while animCounter carries the old
 * one away.
 */
#include "game/events/headshot/hud/headshot_event_game_counter.h"

#include "engine/base/format.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventGameCounter)

using C = cHeadshotEventGameCounter;

void cHeadshotEventGameCounter::Describe(engine::Fields<cHeadshotEventGameCounter>& fields) {
    fields.Add("counter", &C::counter).Required();
    fields.Add("animCounter", &C::animCounter).Required();
    fields.Add("hidePos", &C::hidePos);
    fields.Add("staticPos", &C::staticPos);
    fields.Add("showPos", &C::showPos);
    fields.Add("animMoveDuration", &C::animMoveDuration);
    fields.Add("colorDuration", &C::colorDuration);
    fields.Add("fromColor", &C::fromColor);
    fields.Add("toColor", &C::toColor);
    fields.Add("milestoneSize", &C::milestoneSize);
}

namespace {

engine::RectTransform* RectOf(engine::Text* text) {
    return text ? text->GetComponent<engine::RectTransform>() : nullptr;
}

// Slides a label's anchored position to end over duration.
engine::Tween MoveTo(engine::Text* text, engine::Vec2 end, float duration) {
    // The tween holds a Ref, not the raw pointer, so the label may be destroyed mid-slide: the
    // getter then gives zero and the setter does nothing.
    engine::Ref<engine::RectTransform> rect(RectOf(text));
    return engine::tween::To(
        [rect] {
            return rect ? rect->AnchoredPosition() : engine::Vec2{0, 0};
        },
        [rect](const engine::Vec2& value) {
            if (rect) rect->SetAnchoredPosition(value);
        },
        end, duration);
}

engine::Tween ColorTo(engine::Text* text, engine::Color end, float duration) {
    engine::Ref<engine::Text> label(text);
    return engine::tween::To([label] { return label ? label->GetColor() : engine::Color{}; },
                             [label](const engine::Color& value) {
                                 if (label) label->SetColor(value);
                             },
                             end, duration);
}

}  // namespace

void cHeadshotEventGameCounter::OnActivate() {
    // Amounts left from an earlier activation are dropped, because the total is read again from
    // the save.
    _headshotQueue.clear();
    if (engine::Text* old = animCounter.Get()) old->GetObject().SetActive(false);
    _headshotsCount = 0;
    if (auto* saves = Core::SaveDataManager.Get()) {
        const auto& player = saves->SaveData().headshotEventSaveData.player;
        // Cached medals count too: 120 medals and 5 cached start the counter at 125.
        _headshotsCount = player.medals + player.cachedMedals;
    }
    if (engine::Text* text = counter.Get()) {
        text->SetText(engine::Format("{0}", _headshotsCount));
        // OnDeactivate can stop a slide or flash partway, so place and colour are set again here.
        if (engine::RectTransform* rect = RectOf(text)) rect->SetAnchoredPosition(staticPos);
        text->SetColor(toColor);
    }
}

void cHeadshotEventGameCounter::OnDeactivate() {
    _seq.Kill(false);
    _seq = {};
}

void cHeadshotEventGameCounter::AddHeadshot(int count) {
    _headshotQueue.push_back(count);
    TryAnimate();
}

void cHeadshotEventGameCounter::TryAnimate() {
    // A sequence made this frame has not begun to play, but it is running.
    if (_headshotQueue.empty() || _seq.IsActive()) return;
    // The total moves on before the slide starts, so ShownCount already includes this amount. With
    // 41 shown and 1 and 2 queued, this pass slides 41 out and 42 in; the next goes from 42 to 44.
    const int old = _headshotsCount;
    _headshotsCount += _headshotQueue.front();
    _headshotQueue.pop_front();
    engine::Text* current = counter.Get();
    engine::Text* previous = animCounter.Get();
    if (previous) {
        previous->GetObject().SetActive(true);
        if (engine::RectTransform* rect = RectOf(previous)) rect->SetAnchoredPosition(staticPos);
        previous->SetText(engine::Format("{0}", old));
    }
    if (current) {
        if (engine::RectTransform* rect = RectOf(current)) rect->SetAnchoredPosition(showPos);
        current->SetText(engine::Format("{0}", _headshotsCount));
    }

    _seq = engine::tween::NewSequence();
    _seq.Insert(0, MoveTo(previous, hidePos, animMoveDuration));
    _seq.Insert(0, MoveTo(current, staticPos, animMoveDuration));
    // Only an exact multiple counts, and the size is tested first because a remainder by zero is
    // undefined.
    const bool milestone = milestoneSize > 0 && _headshotsCount % milestoneSize == 0;
    if (milestone && current) {
        engine::Ref<engine::Text> label(current);
        const engine::Color flash = fromColor;
        _seq.InsertCallback(0, [label, flash] {
            if (label) label->SetColor(flash);
        });
        engine::Transform& t = current->GetTransform();
        // With the default durations the slide ends at 0.25 s, the growth at 0.35 with the sound,
        // the colour change at 0.45 and the shrinking at 0.55.
        _seq.Append(engine::tween::Scale(t, engine::Vec3(2), colorDuration));
        _seq.AppendCallback([] {
            if (cAudioManager* audio = Core::AudioManager.Get())
                audio->PlaySound2D(cAudioManager::Sound::HEADSHOTS_MILESTONE_REACHED);
        });
        _seq.Append(ColorTo(current, toColor, colorDuration));
        _seq.Append(engine::tween::Scale(t, engine::Vec3(1), colorDuration));
    }
    _seq.SetTarget(GetObject());
    _seq.OnComplete([this] {
        // _seq is emptied first, since TryAnimate returns while it is active and the next amount
        // would stay queued.
        _seq = {};
        TryAnimate();
    });
}
