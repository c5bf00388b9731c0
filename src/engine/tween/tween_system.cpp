/*
 * Plays the tweens of one world. Each frame Update advances the nodes that belong to no sequence;
 * Render turns a node's elapsed time into loop, progress and eased value, and a sequence passes
 * its position on to its children through RenderTimeline, which calls Render again for nested
 * nodes. User callbacks run in the middle of this, so the code checks `alive` again after them.
 * Kill only marks a node dead; Release recycles the slot after the pass.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Limits how many missed loops a sequence replays in one Render. Callbacks in loops beyond that
// are skipped.
constexpr int kMaxLoopsPerFrame = 64;

void Fire(const std::function<void()>& call) {
    if (call) call();
}

}  // namespace

// Creates the system on first use; its constructor then hooks Update into the world's tween phase.
TweenSystem& TweenSystem::Of(World& world) {
    if (TweenSystem* system = world.Service<TweenSystem>()) return *system;
    return world.SetService(std::make_unique<TweenSystem>(world));
}

TweenSystem& TweenSystem::Current() { return Of(World::Current()); }

TweenSystem::TweenSystem(World& world) : m_World(world) {
    world.AddSystem(Phase::Tween, [this] { Update(); });
}

Tween TweenSystem::Make(Kind kind, float duration) {
    uint32_t slot;
    if (!m_Free.empty()) {
        slot = m_Free.back();
        m_Free.pop_back();
    } else {
        slot = uint32_t(m_Nodes.size());
        m_Nodes.emplace_back();
    }
    Node& node = m_Nodes[slot];
    // Saved before the reset below wipes it. The first user of a slot gets 1, so a default handle
    // with generation 0 matches nothing.
    uint32_t generation = node.generation + 1;
    node = Node{};
    node.generation = generation;
    node.alive = true;
    node.kind = kind;
    node.duration = std::max(duration, 0.0f);
    node.madeFrame = Time::FrameCount();
    m_Running.push_back(slot);
    return Tween(slot, generation);
}

Sequence TweenSystem::MakeSequence() {
    Tween made = Make(Kind::Sequence, 0);
    return Sequence(made.m_Slot, made.m_Generation);
}

TweenSystem::Node* TweenSystem::Find(const Tween& tween) {
    if (tween.m_Slot >= m_Nodes.size()) return nullptr;
    Node& node = m_Nodes[tween.m_Slot];
    return node.alive && node.generation == tween.m_Generation ? &node : nullptr;
}

const TweenSystem::Node* TweenSystem::Find(const Tween& tween) const {
    return const_cast<TweenSystem*>(this)->Find(tween);
}

float TweenSystem::FullDuration(const Node& node) {
    // A delay of 0.5 with three loops of 2 s gives 6.5. Endless loops give infinity, which Advance
    // never reaches; with zero duration they end after the delay, since no time would ever pass in
    // them.
    if (node.kind == Kind::Callback) return 0;
    if (node.loops < 0) return node.duration > 0 ? kInfinity : node.delay;
    return node.delay + node.duration * float(node.loops);
}

void TweenSystem::Add(const Tween& sequence, const Tween& child, float start, bool prepend) {
    Node* owner = Find(sequence);
    Node* added = Find(child);
    if (!owner || !added || owner == added) return;
    // Children are placed before play starts, because RenderTimeline walks the list by index and
    // compares against the last position.
    if (owner->begun) {
        log::Warning("tween: a sequence cannot take more once it has begun");
        return;
    }
    if (added->parent != kNone || added->begun) {
        log::Warning("tween: a tween that already plays or belongs to a sequence cannot join another");
        return;
    }
    if (added->loops < 0) added->loops = 1;  // a time line needs an end
    added->parent = sequence.m_Slot;
    auto& children = owner->children;
    // Keeps children sorted by start. Normally the new one goes behind equal starts, with prepend
    // in front of them: adding at 1 to starts 0, 1, 2 puts it just before 2.
    auto later = [start](const Child& c) { return c.start > start; };
    auto notEarlier = [start](const Child& c) { return c.start >= start; };
    auto at = prepend ? std::find_if(children.begin(), children.end(), notEarlier)
                      : std::find_if(children.begin(), children.end(), later);
    children.insert(at, Child{start, child.m_Slot, child.m_Generation});
    owner->lastStart = start;
    // Grows only when the child sticks out: 3 s inserted at 1 into a 2 s sequence makes it 4.
    owner->duration = std::max(owner->duration, start + FullDuration(*added));
}

void TweenSystem::Shift(const Tween& sequence, float seconds) {
    Node* owner = Find(sequence);
    if (!owner || owner->begun || seconds <= 0) return;
    for (Child& child : owner->children) child.start += seconds;
    owner->lastStart += seconds;
    owner->duration += seconds;
}

void TweenSystem::Kill(uint32_t slot, bool complete) {
    Node& node = m_Nodes[slot];
    if (!node.alive || node.finishing) return;  // the jump to the end under way kills it after
    if (complete && !node.completed) {
        node.finishing = true;
        float end = node.loops < 0 ? node.delay + node.duration : FullDuration(node);
        Render(slot, end);
        if (!node.alive) return;
        Complete(slot);
        if (!node.alive) return;
    }
    // Dead and renumbered before any further callback runs, so in onKill the handle already reads
    // inactive and a second Kill returns at once. The node's contents stay until Release, which
    // keeps the running onKill valid.
    node.alive = false;
    ++node.generation;
    m_Dead.push_back(slot);
    for (const Child& child : node.children)
        if (Live(child)) Kill(child.slot, false);
    Fire(node.onKill);
}

int TweenSystem::KillTweensOf(ObjectId target, bool complete) {
    int killed = 0;
    // Walks by index with the size read again each time, since callbacks can make new nodes.
    // Tweens inside a sequence are left out, even when bound to the target.
    for (uint32_t slot = 0; slot < m_Nodes.size(); ++slot) {
        Node& node = m_Nodes[slot];
        if (!node.alive || node.parent != kNone || node.target != target) continue;
        Kill(slot, complete);
        ++killed;
    }
    return killed;
}

TweenSystem::Node* TweenSystem::Live(const Child& child) {
    Node& node = m_Nodes[child.slot];
    return node.alive && node.generation == child.generation ? &node : nullptr;
}

bool TweenSystem::TargetGone(const Node& node) const { return node.target && !m_World.Resolve(node.target); }

void TweenSystem::Update() {
    uint64_t frame = Time::FrameCount();
    // Tweens made during this pass are appended and wait for the next frame.
    for (size_t i = 0; i < m_Running.size(); ++i) {
        uint32_t slot = m_Running[i];
        const Node& node = m_Nodes[slot];
        // Skipping the current frame also covers tweens made earlier in the frame, before this
        // pass.
        if (!node.alive || node.parent != kNone || node.madeFrame == frame) continue;
        Advance(slot, node.unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    // Clears entries before their slots can be handed out again; a leftover one would advance the
    // slot's next user twice a frame.
    std::erase_if(m_Running, [this](uint32_t slot) {
        const Node& node = m_Nodes[slot];
        return !node.alive || node.parent != kNone;
    });
    Release();
}

void TweenSystem::Release() {
    for (uint32_t slot : m_Dead) {
        Node& node = m_Nodes[slot];
        uint32_t generation = node.generation;
        // Also destroys the stored functions and whatever they captured.
        node = Node{};
        node.generation = generation;
        m_Free.push_back(slot);
    }
    m_Dead.clear();
}

void TweenSystem::Advance(uint32_t slot, float dt) {
    Node& node = m_Nodes[slot];
    if (TargetGone(node)) {
        Kill(slot, false);
        return;
    }
    node.elapsed += dt;
    float full = FullDuration(node);
    Render(slot, std::min(node.elapsed, full));
    // A callback in Render may have killed the node. Otherwise onComplete fires while the handle
    // is still active, and onKill follows.
    if (!node.alive || node.elapsed < full) return;
    Complete(slot);
    Kill(slot, false);
}

void TweenSystem::Complete(uint32_t slot) {
    Node& node = m_Nodes[slot];
    if (node.completed) return;
    // Set before firing, so a callback that kills its own tween with completion does not fire it
    // twice.
    node.completed = true;
    Fire(node.onComplete);
}

// `time` counts from the node's start, its delay included.
void TweenSystem::Render(uint32_t slot, float time) {
    Node& node = m_Nodes[slot];
    if (!node.alive || TargetGone(node)) return;
    // Once begun, an earlier time is still rendered, so a sequence playing backward can bring a
    // child back to its start value.
    if (time < node.delay && !node.begun) return;
    if (!node.begun) {
        node.begun = true;
        // Reads the start value before onStart can change it.
        Fire(node.begin);
        Fire(node.onStart);
        if (!node.alive) return;
    }
    float local = std::max(time - node.delay, 0.0f);
    float length = node.duration;
    float progress = 1;
    int loop = 0;
    if (length > 0) {
        bool finite = node.loops >= 0;
        float total = finite ? length * float(node.loops) : kInfinity;
        // With three loops of 2 s, 5 s is loop 2 at 1 s, progress 0.5. At 6 s plain division would
        // give loop 3 at 0, so the end is pinned to loop 2 at full length.
        loop = finite && local >= total ? node.loops - 1 : int(std::floor(local / length));
        float inLoop = finite && local >= total ? length : local - float(loop) * length;
        // Odd loops run backward: 0.5 s into one of 2 s gives 1.5 / 2 = 0.75.
        bool backward = node.loopType == LoopType::Yoyo && loop % 2 == 1;
        progress = (backward ? length - inLoop : inLoop) / length;
    }
    float eased = Evaluate(node.ease, progress);
    if (node.kind == Kind::Tweener && node.apply) node.apply(eased);
    if (node.kind == Kind::Sequence) {
        if (loop - node.lastLoop > kMaxLoopsPerFrame) node.lastLoop = loop - kMaxLoopsPerFrame;
        while (node.alive && node.lastLoop < loop) FinishLoop(slot);
        if (!node.alive) return;
        // Sequences start with the OutQuad default as well: halfway through 4 s the eased value is
        // 0.75, so the time line stands at 3 s, not 2.
        RenderTimeline(slot, eased * length);
    }
    if (node.alive) Fire(node.onUpdate);
}

// Plays a sequence to the end of its current loop before the next begins,
// so that every callback on the way fires.
void TweenSystem::FinishLoop(uint32_t slot) {
    Node& node = m_Nodes[slot];
    bool backward = node.loopType == LoopType::Yoyo && node.lastLoop % 2 == 1;
    RenderTimeline(slot, backward ? 0 : Evaluate(node.ease, 1) * node.duration);
    ++node.lastLoop;
    // A yoyo keeps its position, because the next loop travels back from there.
    if (node.loopType == LoopType::Restart) Rewind(slot);
}

void TweenSystem::Rewind(uint32_t slot) {
    Node& node = m_Nodes[slot];
    // Below every start, so callbacks at time 0 fire again. `begun` stays set, so children neither
    // read their start value nor fire onStart a second time.
    node.lastPosition = -1;
    for (const Child& child : node.children) {
        Node* inner = Live(child);
        if (!inner) continue;
        inner->completed = false;
        if (inner->kind != Kind::Sequence) continue;
        inner->lastLoop = 0;
        Rewind(child.slot);
    }
}

void TweenSystem::RenderTimeline(uint32_t slot, float position) {
    Node& node = m_Nodes[slot];
    float previous = node.lastPosition;
    node.lastPosition = position;
    bool forward = position >= previous;
    size_t count = node.children.size();
    for (size_t k = 0; k < count && node.alive; ++k) {
        // Visits children in the direction of travel, so when two write the same value, the one
        // reached last wins.
        Child child = node.children[forward ? k : count - 1 - k];
        Node* live = Live(child);
        if (!live) continue;
        Node& inner = *live;
        if (inner.kind == Kind::Callback) {
            // One end of the step is open, so a callback exactly on a frame's position fires once:
            // at 1.0 it fires in the step 0.9 to 1.0, not in 1.0 to 1.1.
            bool passed = forward ? previous < child.start && child.start <= position
                                  : position < child.start && child.start <= previous;
            if (passed) Fire(inner.call);
            continue;
        }
        float end = child.start + FullDuration(inner);
        if (forward) {
            // A child jumped over still gets a last render. For one from 1 to 3, a step from 2.5
            // to 4 renders its end and completes it; the next step skips it.
            if (position < child.start || (inner.completed && previous >= end)) continue;
            Render(child.slot, position - child.start);
            if (position >= end && inner.alive) Complete(child.slot);
        } else {
            if (previous < child.start || position > end) continue;
            // Lets the child complete again when play next moves forward over it.
            inner.completed = false;
            // Clamped to 0, so a child passed in one step lands on its start value.
            Render(child.slot, std::max(position - child.start, 0.0f));
        }
    }
}

}  // namespace engine
