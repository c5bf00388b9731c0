/*
 * Gives one part of an enemy its own points, apart from those of the enemy that owns it. Spawn
 * puts the part in its intact state and fills the bar, Hit lowers the bar and then calls the
 * owner's Hit with a damage of 0, and Destroy swaps the intact parts for the broken ones. The dead
 * flag that Destroy sets, and not the points, is what stops later hits until the next Spawn.
 */
#include "game/player/structures/weak_point.h"

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/enemies/enemy.h"
#include "game/flow/waves/wave_context.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cEngine)

namespace {
constexpr float kExplosionScale = 4;

void SetActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::Object* object = ref.Get()) object->SetActive(active);
}
}  // namespace

void cEngine::Describe(engine::Fields<cEngine>& fields) {
    fields.Add("m_Enemy", &cEngine::m_Enemy).Required();
    fields.Add("m_HP", &cEngine::m_HP).Required();
    fields.Add("m_StartHP", &cEngine::m_StartHP);
    fields.Add("m_Collider", &cEngine::m_Collider);
    fields.Add("m_DisableOnDestroy", &cEngine::m_DisableOnDestroy);
    fields.Add("m_EnableOnDestroy", &cEngine::m_EnableOnDestroy);
    fields.Add("m_ResetRBsOnDestroy", &cEngine::m_ResetRBsOnDestroy);
    fields.Add("m_Outline", &cEngine::m_Outline);
    fields.Add("m_Target", &cEngine::m_Target);
}

void cEngine::OnCreate() {
    // The bar must know its owner from the start: without one its points
    // would be the player's.
    if (cHP* hp = m_HP.Get()) hp->m_Engine = this;
}

// Undoes the switches made by Destroy, so the same part can be used again: the collider, outline
// and marker come back on and the two object lists trade places. The points are filled last.
void cEngine::Spawn() {
    m_Dead = false;
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    SetActive(m_DisableOnDestroy, true);
    SetActive(m_EnableOnDestroy, false);
    if (engine::Object* outline = m_Outline.Get()) outline->SetActive(true);
    if (engine::Object* marker = m_Target.Get()) marker->SetActive(true);
    if (cHP* hp = m_HP.Get()) {
        hp->m_Engine = this;
        hp->Spawn(m_StartHP);
    }
}

void cEngine::Hit(int damage, bool playerInflicted) {
    // Leaves before the HUD, sound and haptics, so shots into a dead part give no feedback and do
    // not reach the owner.
    if (m_Dead) return;
    if (playerInflicted)
        if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->TargetHit();
    sfx::Play(cAudioManager::Sound::DRONE_HIT);
    if (playerInflicted)
        engine::haptics::Play(wave_context::IsABActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION)
                                  ? engine::haptics::Pattern::HeavyImpact
                                  : engine::haptics::Pattern::MediumImpact);
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    // The owner hears of the hit after the points fell, so it sees an engine
    // that this hit killed as dead already.
    if (cEnemy* owner = m_Enemy.Get()) owner->Hit(0, false, playerInflicted);
}

// With playFX false the part ends in the same dead state, only without the explosion and its
// sound.
void cEngine::Destroy(bool playFX) {
    m_Dead = true;
    // Switched off with the part, so the wreck no longer catches shots through this collider.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    SetActive(m_DisableOnDestroy, false);
    SetActive(m_EnableOnDestroy, true);
    for (const auto& ref : m_ResetRBsOnDestroy)
        if (engine::Rigidbody* body = ref.Get()) {
            // Puts each listed body back at its parent's origin and stops it, so whatever position
            // and speed it had gathered do not carry over into the broken state.
            body->GetTransform().SetLocalPosition({0, 0, 0});
            body->SetVelocity({0, 0, 0});
        }
    if (engine::Object* outline = m_Outline.Get()) outline->SetActive(false);
    if (engine::Object* marker = m_Target.Get()) marker->SetActive(false);
    if (!playFX) return;
    combat::ShowEffect(Enums::eObjectType::DRONE_EXPLOSION, GetTransform().Position(), kExplosionScale);
    sfx::Play(cAudioManager::Sound::EXPLOSION_ROCKET);
}
