/*
 * Keeps a count of hit points and the bar that shows it. Each change made through damage, healing
 * or SetHP goes through RefreshVisuals, which sets the fill and decides whether the bar, or the
 * HUD for the player, shows it. Reaching zero by damage calls Die, which passes the death to the
 * first owner found. OnFrame shrinks the bar back after a hit and turns it along the camera's line
 * of sight.
 */
#include "game/player/combat/hp.h"

#include <algorithm>
#include <cmath>

#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"
#include "game/player/structures/obstacle.h"
#include "game/player/structures/structure.h"
#include "game/player/structures/weak_point.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cHP)

namespace {
constexpr float kPopScale = 1.4f;  // of the resting x scale, on every hit
constexpr float kPopRecovery = 1;  // scale units per second
}  // namespace

void cHP::Describe(engine::Fields<cHP>& fields) {
    fields.Add("m_Enemy", &cHP::m_Enemy);
    fields.Add("m_FillMinMax", &cHP::m_FillMinMax);
    fields.Add("m_Renderer", &cHP::m_Renderer);
    fields.Add("m_HideHPBar", &cHP::m_HideHPBar);
}

void cHP::OnCreate() {
    if (!m_Renderer) m_Renderer = GetObject().GetComponent<engine::MeshRenderer>();
}

void cHP::Spawn(int startHP) {
    m_MaxHP = m_HP = startHP;
    m_HPLossReminder = 0;
    RefreshVisuals();
    engine::Transform& bar = GetTransform();
    // A scale of 0 marks the first spawn. Later spawns keep the stored value, because the bar may
    // have been pooled in the middle of a pop and still be too wide.
    if (m_TargetScale.x == 0) m_TargetScale = bar.LocalScale();
    m_Scale = m_TargetScale;
    engine::Camera* camera = engine::Camera::Main();
    m_Camera = camera ? &camera->GetTransform() : nullptr;
    GetObject().SetActive(false);
}

void cHP::DecreaseHP(int amount) {
    if (m_HP <= 0) return;
    // An enemy waiting in its pool is out of play: a late chain hop or a
    // flame list must not kill it.
    cEnemy* enemy = m_Enemy.Get();
    if (enemy && !enemy->GetObject().ActiveInHierarchy()) return;
    m_HP = std::max(m_HP - amount, 0);
    RefreshVisuals();
    // A resting scale of 1 jumps to 1.4, and OnFrame brings it back at 1 unit per second, so the
    // pop lasts about 0.4 s.
    m_Scale.x = m_TargetScale.x * kPopScale;
    // The check for zero at the top lets this run once per life, however many hits follow.
    if (m_HP == 0) Die();
}

void cHP::DecreaseHP(float amount) {
    m_HPLossReminder += amount;
    // A remainder of 0.75 plus damage of 0.5 makes 1.25: one point is taken and 0.25 waits for the
    // next call.
    int whole = int(std::trunc(m_HPLossReminder));
    if (whole < 1) return;
    DecreaseHP(whole);
    m_HPLossReminder -= float(whole);
}

void cHP::IncreaseHP(int amount) {
    // Healing does not revive: at zero the owner has already been told to die.
    if (m_HP <= 0) return;
    m_HP = std::min(m_HP + amount, m_MaxHP);
    RefreshVisuals();
}

void cHP::SetHP(int hp) {
    m_HP = hp;
    RefreshVisuals();
}

void cHP::SetMaxHP(int hp) { m_MaxHP = m_HP = hp; }

float cHP::GetHPPercentage() const { return m_MaxHP == 0 ? 0.0f : float(m_HP) / float(m_MaxHP); }

void cHP::Die() {
    if (cEnemy* enemy = m_Enemy.Get()) {
        enemy->Death();
        return;
    }
    if (cStructure* structure = m_Structure.Get()) return structure->Destroy();
    if (cObstacle* obstacle = m_Obstacle.Get()) return obstacle->Destroy();
    if (cEngine* weakPoint = m_Engine.Get()) return weakPoint->Destroy(true);
    // An owner already gone takes nothing with it; no owner means the player.
    if (m_Obstacle.RawId() || m_Structure.RawId() || m_Engine.RawId()) return;
    if (cPlayer* player = Core::Player.Get()) player->Death();
}

void cHP::RefreshVisuals() {
    float fraction = m_MaxHP == 0 ? 0.0f : std::clamp(float(m_HP) / float(m_MaxHP), 0.0f, 1.0f);
    // With the default range of -2 to 2, 75 of 100 points give a fill of 1.
    m_Fill = m_FillMinMax.x + fraction * (m_FillMinMax.y - m_FillMinMax.x);
    if (engine::MeshRenderer* renderer = m_Renderer.Get()) renderer->Overrides().SetFloat("_Fill", m_Fill);
    // RawId is tested instead of Get so that a bar whose owner is gone still counts as owned and
    // does not write to the player's HUD.
    bool owned = m_Enemy.RawId() || m_Obstacle.RawId() || m_Structure.RawId() || m_Engine.RawId();
    if (!owned) {
        if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetHPBar(fraction);
        return;
    }
    // A bar at full health or at zero is hidden; the first damage brings it up.
    GetObject().SetActive(m_HP > 0 && m_HP < m_MaxHP && !m_HideHPBar);
}

void cHP::OnFrame() {
    engine::Transform& bar = GetTransform();
    if (m_Scale.x != m_TargetScale.x) {
        float step = engine::Time::Delta() * kPopRecovery;
        // The last step lands exactly on the target, since overshooting would make the scale swing
        // around it and this block would keep running.
        float x = std::abs(m_Scale.x - m_TargetScale.x) <= step
                      ? m_TargetScale.x
                      : m_Scale.x + (m_TargetScale.x > m_Scale.x ? step : -step);
        m_Scale = {x, x, x};
        bar.SetLocalScale(m_Scale);
    }
    if (engine::Transform* camera = m_Camera.Get()) {
        engine::Vec3 away = bar.Position() - camera->Position();
        // A bar at the camera's own position has no direction to face, so it keeps its old one.
        if (glm::dot(away, away) > 1e-8f) bar.SetForward(away);
    }
}
