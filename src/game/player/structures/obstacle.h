// Cover and barriers of a stage (sandbags, crates, barricades) that enemies
// run into and attack, vehicles ram and, where allowed, the player's bullets
// wear down. A hit flashes it; at zero it either simply goes, or breaks into
// debris that flies apart.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine
class cDecal;
class cHP;

class cObstacle : public engine::Component {
    ENGINE_COMPONENT(cObstacle)
public:
    static void Describe(engine::Fields<cObstacle>& fields);

    // hitAnyway: a ram that breaks even indestructible cover.
    void Hit(int damage, bool hitAnyway, bool playerInflicted);
    void Destroy();
    bool IsIndestructible() const { return m_IsIndestructible; }
    bool IsDestroyed() const { return m_Destroyed; }
    cDecal* GetDecal() const;
    float EmissionValue() const { return m_EmissionValue; }
    // Bullets wear it down, and it falls into debris, under the same rule.
    bool BreaksIntoDebris() const;

    bool m_IsIndestructible = false;
    bool m_TakeDamageFromBullets = false;
    bool m_ForceTakeDamageFromBullets = false;
    int m_StartHP = 10;
    engine::Ref<cHP> m_HP;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDestroy;
    std::vector<engine::Ref<engine::Collider>> m_DisableCollidersOnDestroy;
    std::vector<engine::Ref<engine::Rigidbody>> m_DisableRBsOnDestroy;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDestroy;
    std::vector<engine::Ref<engine::Rigidbody>> m_ExplodeRBsOnDestroy;
    float m_ExplodeRBPower = 5;
    engine::Ref<cDecal> m_Decal;
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_Destroyed = false;
    engine::Color m_EmissionColor{0, 0, 0, 1};
    float m_EmissionValue = 0;
};
