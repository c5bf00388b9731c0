// The hit points of everything that can be worn down: the player, enemies,
// obstacles, structures and engine weak points. It sits on the owner's
// floating bar, pops the bar on every hit and, at zero, tells its owner to
// die. The player's bar stays hidden; the HUD shows those points instead.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
}
class cEnemy;
class cObstacle;
class cStructure;
class cEngine;

class cHP : public engine::Component {
    ENGINE_COMPONENT(cHP)
public:
    static void Describe(engine::Fields<cHP>& fields);

    void Spawn(int startHP);
    void DecreaseHP(int amount);
    // Damage over time: whole points are taken, the fraction is carried on.
    void DecreaseHP(float amount);
    void IncreaseHP(int amount);
    void SetHP(int hp);
    // Sets both maximum and current points without refreshing the bar.
    void SetMaxHP(int hp);

    float GetHPPercentage() const;
    int GetHP() const { return m_HP; }
    int GetMaxHP() const { return m_MaxHP; }
    bool IsMaxHP() const { return m_HP >= m_MaxHP; }
    float GetHPLossReminder() const { return m_HPLossReminder; }

    // The owner; with none set the points are the player's.
    engine::Ref<cEnemy> m_Enemy;
    engine::Ref<cObstacle> m_Obstacle;
    engine::Ref<cStructure> m_Structure;
    engine::Ref<cEngine> m_Engine;

private:
    void OnCreate() override;
    void OnFrame() override;
    void RefreshVisuals();
    void Die();

    int m_MaxHP = 0;
    int m_HP = 0;
    float m_HPLossReminder = 0;
    engine::Vec2 m_FillMinMax{-2, 2};
    float m_Fill = 0;
    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Vec3 m_TargetScale{0, 0, 0};
    engine::Vec3 m_Scale{1, 1, 1};
    engine::Ref<engine::Transform> m_Camera;
    bool m_HideHPBar = false;
};
