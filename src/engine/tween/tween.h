// Handles to running tweens and sequences. A handle is a slot and a
// generation, so one kept after its tween completed or was killed simply
// reads as inactive and ignores every call. Tweens start in the frame after
// they are made, read their start value when they begin, and by default ease
// out quadratically on scaled time.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class Object;

ENGINE_ENUM(LoopType, Restart, Yoyo)

class Tween {
public:
    Tween() = default;

    // Not yet completed or killed.
    bool IsActive() const;
    // Active and past its delay: its clock is moving its value.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    // Seconds of one loop, or with every loop and the delay; a sequence's
    // grows while it is being built. Infinite loops count once.
    float Duration(bool withLoops = true) const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    // The tween dies, without completing, with this object.
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnKill(std::function<void()> call);

    // With complete, jumps to the end first, so that its completion runs.
    void Kill(bool complete = false);

    uint32_t Slot() const { return m_Slot; }
    uint32_t Generation() const { return m_Generation; }
    bool operator==(const Tween&) const = default;

protected:
    friend class TweenSystem;
    Tween(uint32_t slot, uint32_t generation) : m_Slot(slot), m_Generation(generation) {}

    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;  // 0 is never a live tween's
};

// Tweens, callbacks and intervals laid on one time line. A tween added to a
// sequence is played by it and no longer on its own; sequences nest. The
// sequence's ease warps its whole time line.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(Tween tween);
    // At the same time as the last one appended, inserted or joined.
    Sequence& Join(Tween tween);
    // Before everything, which moves along.
    Sequence& Prepend(Tween tween);
    // At a time from the sequence's start; its length may grow.
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float time, std::function<void()> call);

private:
    friend class TweenSystem;
    Sequence(uint32_t slot, uint32_t generation) : Tween(slot, generation) {}
};

}  // namespace engine
