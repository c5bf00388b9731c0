// The weak point of an enemy vehicle or of the boss plane: only hits on its
// own collider wear it down, and each hit also reaches the owner as a
// zero-damage hit, so the owner can react when an engine is lost.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class cEnemy;
class cHP;

class cEngine : public engine::Component {
    ENGINE_COMPONENT(cEngine)
public:
    static void Describe(engine::Fields<cEngine>& fields);

    void Spawn();
    void Hit(int damage, bool playerInflicted);
    // playFX false restores a dead engine silently (a revive snapshot).
    void Destroy(bool playFX);
    bool IsDead() const { return m_Dead; }

    engine::Ref<cEnemy> m_Enemy;
    engine::Ref<cHP> m_HP;
    int m_StartHP = 1;
    engine::Ref<engine::Collider> m_Collider;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDestroy;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDestroy;
    std::vector<engine::Ref<engine::Rigidbody>> m_ResetRBsOnDestroy;
    engine::Ref<engine::Object> m_Outline;
    engine::Ref<engine::Object> m_Target;

private:
    void OnCreate() override;

    bool m_Dead = false;
};
