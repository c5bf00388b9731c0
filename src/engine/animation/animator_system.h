// The list of active animators, run once a frame at the animation phase. An
// animator joins on activation and leaves on deactivation, so the list only
// ever holds live, active ones; leaving during the walk is safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Animator;
class World;

class AnimatorSystem {
public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // The world's system, made on first use.
    static AnimatorSystem& Of(World& world);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Run();
    size_t Count() const { return m_Count; }

private:
    void Compact();

    World& m_World;
    int m_SystemId = 0;
    std::vector<Animator*> m_Animators;  // null where one left during a walk
    size_t m_Count = 0;
    bool m_Walking = false;
    bool m_HasGaps = false;
};

}  // namespace engine
