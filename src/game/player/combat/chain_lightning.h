// Carries an electric bullet's damage from the enemy it hit to the enemies
// around it, ring after ring, in timed hops at falling strength. Pooled as
// CHAIN_LIGHTNING_CONTROLLER.
#pragma once

#include <array>
#include <unordered_set>
#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/ref.h"

class cChainLightning : public engine::Component {
    ENGINE_COMPONENT(cChainLightning)
public:
    static void Describe(engine::Fields<cChainLightning>&) {}

    void Initialise(engine::Transform& sourceTarget, int damage);
    void CheckForTargets(engine::Transform& target);

    bool Affected(const engine::Transform& target) const;
    int CurrentModifier() const { return m_CurrentModifier; }

private:
    void OnFrame() override;
    void RunHop();

    std::unordered_set<engine::ObjectId> m_TargetsAffected;
    std::vector<engine::Ref<engine::Transform>> m_CurrentSource;
    std::vector<engine::Ref<engine::Transform>> m_NextSource;
    int m_CurrentModifier = 0;
    std::array<engine::SceneHit, 16> m_Hit;
    float m_Delay = 0;
    float m_Damage = 0;
};
