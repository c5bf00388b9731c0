/*
 * Burns the enemies that stand in a trigger volume. Enter and exit events keep a list of those
 * inside, and OnFrame takes hit points from each entry on it. Activate and Deactivate switch the
 * collider that feeds the list.
 */
#include "game/player/combat/flame_trigger.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/hp.h"

ENGINE_REGISTER_COMPONENT(cFlameTrigger)

namespace {
constexpr int kEnemyLayer = 10;
}

void cFlameTrigger::Describe(engine::Fields<cFlameTrigger>& fields) {
    fields.Add("m_Collider", &cFlameTrigger::m_Collider).Required();
    fields.Add("m_OnFireDamage", &cFlameTrigger::m_OnFireDamage);
}

void cFlameTrigger::Activate() {
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
}

void cFlameTrigger::Deactivate() {
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    // Emptied by hand so that the burning stops at once, without waiting for exit events.
    m_EnemiesInTrigger.clear();
}

void cFlameTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Layer() != kEnemyLayer) return;
    cEnemy* enemy = other.GetObject().GetComponent<cEnemy>();
    if (!enemy) return;
    // Entries are not merged: an enemy with two colliders inside is listed twice, and each exit
    // removes one entry.
    m_EnemiesInTrigger.emplace_back(enemy);
    enemy->SetOnFire();
}

void cFlameTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetObject().Layer() != kEnemyLayer) return;
    cEnemy* enemy = other.GetObject().GetComponent<cEnemy>();
    auto found = std::find_if(m_EnemiesInTrigger.begin(), m_EnemiesInTrigger.end(),
                              [enemy](const engine::Ref<cEnemy>& listed) { return listed.Get() == enemy; });
    if (found != m_EnemiesInTrigger.end()) m_EnemiesInTrigger.erase(found);
}

void cFlameTrigger::OnFrame() {
    // At 10 points per second, a frame of 0.02 s costs 0.2 points. The float overload of
    // DecreaseHP saves such fractions until they make a whole point.
    float damage = engine::Time::Delta() * float(m_OnFireDamage);
    for (const auto& listed : m_EnemiesInTrigger) {
        cEnemy* enemy = listed.Get();
        cHP* hp = enemy ? enemy->m_HP.Get() : nullptr;
        if (hp) hp->DecreaseHP(damage);
    }
}
