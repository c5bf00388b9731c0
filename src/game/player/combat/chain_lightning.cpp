/*
 * Spreads lightning damage outward from one struck enemy in delayed rings. Initialise marks that
 * enemy as reached and collects the first ring; OnFrame waits out the delay; RunHop then damages
 * the collected ring and searches around its members for the next one. The set of reached ids
 * lasts for the whole chain, while the two source lists hold one ring each. When the strengths run
 * out, the controller goes back to its pool.
 */
#include "game/player/combat/chain_lightning.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/pooled_objects.h"

ENGINE_REGISTER_COMPONENT(cChainLightning)

namespace {
constexpr engine::LayerMask kEnemyMask = 1u << 10;

// The settings' values, or their defaults when there are no settings.
float Delay() {
    const cSettings* settings = Core::Settings.Get();
    return settings ? settings->m_ElectricBulletDelay : 0.4f;
}
float Radius() {
    const cSettings* settings = Core::Settings.Get();
    return settings ? settings->m_ElectricBulletRadius : 3.0f;
}
const std::vector<float>& Strengths() {
    static const std::vector<float> kDefault{1, 0.8f, 0.5f};
    const cSettings* settings = Core::Settings.Get();
    return settings ? settings->m_ElectricBulletTargets : kDefault;
}
}  // namespace

void cChainLightning::Initialise(engine::Transform& sourceTarget, int damage) {
    m_Damage = float(damage);
    m_Delay = Delay();
    m_TargetsAffected.clear();
    m_CurrentSource.clear();
    m_NextSource.clear();
    GetObject().SetActive(true);
    m_CurrentModifier = 0;
    // The first enemy has already taken the bullet's own damage, so it is marked before the search
    // to keep the chain from striking it again.
    m_TargetsAffected.insert(sourceTarget.GetObject().Id());
    CheckForTargets(sourceTarget);
}

bool cChainLightning::Affected(const engine::Transform& target) const {
    return m_TargetsAffected.count(target.GetObject().Id()) != 0;
}

void cChainLightning::CheckForTargets(engine::Transform& target) {
    float radius = Radius();
    engine::Vec3 from = target.Position();
    int count = engine::Physics().SphereCastAll(from, radius, engine::math::kForward, radius, kEnemyMask, m_Hit,
                                                engine::QueryTriggers::Ignore);
    for (int i = 0; i < count; ++i) {
        const engine::SceneHit& hit = m_Hit[size_t(i)];
        if (!hit.collider) continue;
        engine::Object& struck = hit.rigidbody ? hit.rigidbody->GetObject() : hit.collider->GetObject();
        // A failed insert means that this object was reached before, by an earlier ring, a
        // neighbour's search or another of its own colliders. Each object thus joins the chain
        // once.
        if (!m_TargetsAffected.insert(struck.Id()).second) continue;
        m_NextSource.emplace_back(&struck.GetTransform());
        // The bolt shows as soon as the target is found; the damage follows one delay later, in
        // RunHop.
        if (engine::Object* fx = combat::PopObject(Enums::eObjectType::CHAIN_LIGHTNING_FX)) {
            fx->GetTransform().SetPosition(from);
            fx->GetTransform().LookAt(struck.GetTransform().Position());
            fx->SetActive(true);
        }
    }
}

void cChainLightning::OnFrame() {
    if (m_Delay > 0) {
        m_Delay -= engine::Time::Delta();
        return;
    }
    RunHop();
}

void cChainLightning::RunHop() {
    const std::vector<float>& strengths = Strengths();
    // With the default strengths, a damage of 5 gives hops of 5, 4 and 3, as 2.5 is rounded up.
    float strength = size_t(m_CurrentModifier) < strengths.size() ? strengths[size_t(m_CurrentModifier)] : 0.0f;
    m_CurrentSource.clear();
    for (const auto& ref : m_NextSource) {
        // A target can disappear during the delay, so each reference is resolved again here.
        engine::Transform* target = ref.Get();
        if (!target) continue;
        if (cEnemy* enemy = target->GetObject().GetComponent<cEnemy>())
            enemy->Hit(int(std::ceil(m_Damage * strength)), false, true);
        m_CurrentSource.push_back(ref);
    }
    ++m_CurrentModifier;
    // With three strengths the third hop ends the chain here, before a search whose targets could
    // not be damaged.
    if (size_t(m_CurrentModifier) >= strengths.size()) {
        combat::PushObject(GetObject(), Enums::eObjectType::CHAIN_LIGHTNING_CONTROLLER);
        return;
    }
    // CheckForTargets appends to m_NextSource, so the finished ring must be cleared first and the
    // loop has to walk the copy in m_CurrentSource.
    m_NextSource.clear();
    for (const auto& ref : m_CurrentSource)
        if (engine::Transform* source = ref.Get()) CheckForTargets(*source);
    m_Delay = Delay();
}
