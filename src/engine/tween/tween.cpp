/*
 * Carries out the calls on tween and sequence handles by looking up the node behind the handle and
 * changing it in the current world's TweenSystem. No node pointer is kept between calls, so each
 * call checks afresh and does nothing on a dead handle. Setters return the handle itself for
 * chaining. The sequence methods work out a start time and leave the insertion to
 * TweenSystem::Add.
 */
#include "engine/tween/tween.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {

// The world check comes first because TweenSystem::Current needs a current world; without one, a
// handle reads as inactive.
TweenSystem::Node* Find(const Tween& tween) {
    if (!World::HasCurrent()) return nullptr;
    return TweenSystem::Current().Find(tween);
}

}  // namespace

bool Tween::IsActive() const { return Find(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const TweenSystem::Node* node = Find(*this);
    return node && node->begun;
}

float Tween::Duration(bool withLoops) const {
    const TweenSystem::Node* node = Find(*this);
    if (!node) return 0;
    return withLoops ? TweenSystem::FullDuration(*node) : node->duration;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* node = Find(*this)) node->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* node = Find(*this)) node->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* node = Find(*this)) {
        // Any negative count is stored as -1, the endless marker.
        node->loops = loops < 0 ? -1 : loops;
        node->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* node = Find(*this)) node->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Only the id is kept, and the system resolves it again whenever it plays the tween.
    if (auto* node = Find(*this)) node->target = target.Id();
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    if (auto* node = Find(*this)) node->onStart = std::move(call);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    if (auto* node = Find(*this)) node->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (auto* node = Find(*this)) node->onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
    if (auto* node = Find(*this)) node->onKill = std::move(call);
    return *this;
}

void Tween::Kill(bool complete) {
    // TweenSystem::Kill takes a bare slot and compares no generation, so a stale handle must be
    // stopped here or it would kill the slot's next user.
    if (Find(*this)) TweenSystem::Current().Kill(m_Slot, complete);
}

Sequence& Sequence::Append(Tween tween) {
    // The current length is the start time: appending 1 s and then 2 s starts the second at 1 and
    // makes the length 3.
    if (auto* node = Find(*this)) TweenSystem::Current().Add(*this, tween, node->duration, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* node = Find(*this)) TweenSystem::Current().Add(*this, tween, node->lastStart, false);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (!Find(*this) || !Find(tween)) return *this;
    TweenSystem& system = TweenSystem::Current();
    // Shift before adding, or the new tween would move too. Prepending 2 s to children at 0 and 1
    // moves them to 2 and 3, then puts the new one at 0.
    system.Shift(*this, tween.Duration());
    system.Add(*this, tween, 0, true);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (Find(*this)) TweenSystem::Current().Add(*this, tween, time > 0 ? time : 0, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is a node with nothing to apply; its duration alone pushes the sequence's end
    // outwards.
    if (Find(*this)) Append(TweenSystem::Current().Make(TweenSystem::Kind::Interval, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Find(*this)) TweenSystem::Current().Shift(*this, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    // A callback counts as zero seconds long, so several appended in a row share one time and fire
    // in the order added.
    return InsertCallback(Duration(false), std::move(call));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> call) {
    if (!Find(*this)) return *this;
    TweenSystem& system = TweenSystem::Current();
    Tween made = system.Make(TweenSystem::Kind::Callback, 0);
    system.Find(made)->call = std::move(call);
    system.Add(*this, made, time > 0 ? time : 0, false);
    return *this;
}

}  // namespace engine
