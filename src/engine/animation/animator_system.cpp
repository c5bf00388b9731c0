/*
 * Advances the active animators once a frame, in the order they joined. Each animator carries its
 * own index in the list, so leaving needs no search. Leaving during the walk only puts a null in
 * its place, and the gaps are closed afterwards so that no index shifts under the loop.
 */
#include "engine/animation/animator_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : m_World(world) {
    // The callback captures this, so it must be removed before the system dies, which the
    // destructor does.
    m_SystemId = world.AddSystem(Phase::Animate, [this] { Run(); });
}

AnimatorSystem::~AnimatorSystem() { m_World.RemoveSystem(m_SystemId); }

AnimatorSystem& AnimatorSystem::Of(World& world) {
    if (AnimatorSystem* system = world.Service<AnimatorSystem>()) return *system;
    return world.SetService(std::make_unique<AnimatorSystem>(world));
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.m_SystemSlot >= 0) return;
    animator.m_SystemSlot = int32_t(m_Animators.size());
    m_Animators.push_back(&animator);
    ++m_Count;
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator.m_SystemSlot < 0) return;
    m_Animators[size_t(animator.m_SystemSlot)] = nullptr;
    animator.m_SystemSlot = -1;
    --m_Count;
    m_HasGaps = true;
    if (!m_Walking) Compact();
}

// Keeps the order and rewrites the slots to match: [A, null, C] becomes [A, C], and C's slot goes
// from 2 to 1.
void AnimatorSystem::Compact() {
    size_t kept = 0;
    for (Animator* animator : m_Animators) {
        if (!animator) continue;
        animator->m_SystemSlot = int32_t(kept);
        m_Animators[kept++] = animator;
    }
    m_Animators.resize(kept);
    m_HasGaps = false;
}

void AnimatorSystem::Run() {
    m_Walking = true;
    // Animators that join during the walk wait for the next frame.
    size_t count = m_Animators.size();
    // Walked by index because an Add made inside Advance may reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = m_Animators[i];
        if (!animator) continue;
        bool unscaled = animator->UpdateMode() == eAnimatorUpdateMode::UNSCALED_TIME;
        animator->Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    m_Walking = false;
    if (m_HasGaps) Compact();
}

}  // namespace engine
