// The world's tweens: a pool of nodes (tweens, sequences, callbacks and
// intervals) addressed by slot and generation, played once a frame at the
// tween phase. Nodes are released only between passes, so a callback may
// kill or make tweens freely.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {

class World;

class TweenSystem {
public:
    enum class Kind : uint8_t { Tweener, Sequence, Callback, Interval };
    static constexpr uint32_t kNone = ~0u;

    struct Child {
        float start = 0;
        uint32_t slot = kNone;
        uint32_t generation = 0;  // a child killed on its own must not be mistaken for its slot's next user
    };

    struct Node {
        uint32_t generation = 0;
        bool alive = false;
        Kind kind = Kind::Tweener;
        float delay = 0;
        float duration = 0;  // one loop
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        ObjectId target;
        std::function<void()> begin;       // reads the start value
        std::function<void(float)> apply;  // eased progress, 0 at the start and 1 at the end
        std::function<void()> call;        // a callback node's
        std::function<void()> onStart, onUpdate, onComplete, onKill;
        std::vector<Child> children;  // by start time; equal starts in the order added
        float lastStart = 0;          // where Join puts the next one
        uint32_t parent = kNone;
        uint64_t madeFrame = 0;
        bool begun = false;
        bool completed = false;
        bool finishing = false;  // being killed with completion
        float elapsed = 0;
        float lastPosition = -1;  // a sequence's last time-line position; below every start at first
        int lastLoop = 0;
    };

    static TweenSystem& Of(World& world);
    static TweenSystem& Current();
    explicit TweenSystem(World& world);

    Tween Make(Kind kind, float duration);
    Sequence MakeSequence();
    // Null for a stale handle.
    Node* Find(const Tween& tween);
    const Node* Find(const Tween& tween) const;
    static float FullDuration(const Node& node);

    void Add(const Tween& sequence, const Tween& child, float start, bool prepend);
    void Shift(const Tween& sequence, float seconds);
    void Kill(uint32_t slot, bool complete);
    int KillTweensOf(ObjectId target, bool complete);

private:
    void Update();
    void Advance(uint32_t slot, float dt);
    void Render(uint32_t slot, float time);
    void RenderTimeline(uint32_t slot, float position);
    void FinishLoop(uint32_t slot);
    void Rewind(uint32_t slot);
    void Complete(uint32_t slot);
    bool TargetGone(const Node& node) const;
    Node* Live(const Child& child);
    void Release();

    World& m_World;
    std::deque<Node> m_Nodes;  // a deque keeps references stable while callbacks make more
    std::vector<uint32_t> m_Free;
    std::vector<uint32_t> m_Running;
    std::vector<uint32_t> m_Dead;
};

}  // namespace engine
