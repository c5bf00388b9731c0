/*
 * Deals area damage through a trigger collider that is live for a short time after Spawn. Spawn
 * sets the size, damage and origin of the blast, switches the collider on and starts two timers:
 * one disarms the volume, the other returns it to the pool. OnTriggerEnter passes the damage on
 * according to the layer of what was touched.
 */
#include "game/player/combat/explosion_trigger.h"

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/enemies/enemy.h"
#include "game/flow/level/level.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/structures/structure.h"

ENGINE_REGISTER_COMPONENT(cExplosionTrigger)

namespace {
constexpr float kArmedSeconds = 0.2f;
constexpr float kShownSeconds = 3;
constexpr int kPlayerLayer = 9;
constexpr int kEnemyLayer = 10;
constexpr int kStructureLayer = 25;
}  // namespace

void cExplosionTrigger::Describe(engine::Fields<cExplosionTrigger>& fields) {
    fields.Add("m_Collider", &cExplosionTrigger::m_Collider).Required();
}

void cExplosionTrigger::Spawn(float size, int damage, bool playerInflicted, int ally) {
    GetTransform().SetLocalScale({size, size, size});
    m_Damage = damage;
    m_Ally = ally;
    // The last use left the collider off when its armed time ran out, so a reused volume has to
    // switch it on again.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    m_PlayerInflicted = playerInflicted;
    GetObject().SetActive(true);
    // Disarming at 0.2 s comes well before pooling at 3 s, so something that walks into the fading
    // blast is not hurt.
    Invoke("DisableCollider", kArmedSeconds, [this] { DisableCollider(); });
    Invoke("PushToPool", kShownSeconds, [this] { PushToPool(); });
}

void cExplosionTrigger::DisableCollider() {
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
}

void cExplosionTrigger::PushToPool() { combat::PushObject(GetObject(), Enums::eObjectType::EXPLOSION_TRIGGER); }

void cExplosionTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Collider* own = m_Collider.Get();
    if (!own || !own->Enabled()) return;
    switch (other.GetObject().Layer()) {
        case kPlayerLayer:
            if (m_PlayerInflicted) break;  // the player's own blasts never hurt the player
            if (cPlayer* player = other.GetObject().GetComponentInParent<cPlayer>()) player->Hit(m_Damage, this);
            break;
        case kEnemyLayer:
            if (cEnemy* enemy = other.GetObject().GetComponentInParent<cEnemy>()) {
                // Read before the hit, so that a blast touching an enemy already dead does not
                // credit the ally with a kill.
                const bool wasAlive = enemy->IsAlive();
                enemy->Hit(m_Damage, false, m_PlayerInflicted);
                // An m_Ally of -1 means that no crew member threw the blast; kinds count from 0,
                // so 0 is a valid ally.
                if (wasAlive && !enemy->IsAlive() && m_Ally >= 0)
                    if (cLevel* level = Core::Level.Get()) level->RegisterAllyKill(Enums::eIncrementalUpgrade(m_Ally));
            }
            break;
        case kStructureLayer:
            if (cStructure* structure = other.GetObject().GetComponentInParent<cStructure>())
                structure->Hit(m_Damage, m_PlayerInflicted);
            break;
        default:
            // Obstacles pass unharmed.
            break;
    }
}
