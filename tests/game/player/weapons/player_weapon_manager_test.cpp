/*
 * Checks how the weapon manager finds gun templates by id and what it reports as equipped when
 * nothing was saved. The fixture gives it three templates from the test content, with gun_c first,
 * so that a match by id cannot be mistaken for a match by position.
 */
#include "game/player/weapons/player_weapon_manager.h"

#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/player/weapons/player_weapon.h"
#include "support/content_root.h"

namespace {

class PlayerWeaponManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        // Adding the component also enters the manager in its Core slot, so the slots must be
        // emptied before this and not after.
        m_Manager = &engine::CreateObject("Weapons").AddComponent<cPlayerWeaponManager>();
        m_Manager->m_PlayerWeapons = {engine::TemplateRef("gun_c"), engine::TemplateRef("gun_a"),
                                      engine::TemplateRef("gun_b")};
    }
    void TearDown() override { Core::ClearSlots(); }

    // Declared before the world, so the content root is set before the world is built and outlives
    // it.
    ScopedContentRoot m_Content{"game_player"};
    engine::World m_World;
    cPlayerWeaponManager* m_Manager = nullptr;
};

TEST_F(PlayerWeaponManagerTest, LookupsTakeTheFirstTemplateWithTheId) {
    EXPECT_EQ(Core::PlayerWeaponManager.Get(), m_Manager);
    EXPECT_EQ(m_Manager->GetPlayerWeaponTemplate(Enums::ePlayerWeapon::GATLING).Name(), "gun_a");
    EXPECT_EQ(m_Manager->GetPlayerWeaponTemplate(Enums::ePlayerWeapon::SHOTGUN).Name(), "gun_c");
    const cPlayerWeapon* gatling = m_Manager->GetPlayerWeapon(Enums::ePlayerWeapon::GATLING);
    ASSERT_NE(gatling, nullptr);
    EXPECT_EQ(gatling->GetObject().Name(), "gun_a");
    // An id that no listed template has gives null, not some other gun.
    EXPECT_EQ(m_Manager->GetPlayerWeapon(Enums::ePlayerWeapon::BURST), nullptr);
}

TEST_F(PlayerWeaponManagerTest, WithoutASaveNothingButTheFirstGunIsEquipped) {
    // The main weapon falls back to index 0, while -1 stands for no choice in the other three.
    EXPECT_EQ(m_Manager->EquippedWeaponType(), 0);
    EXPECT_EQ(m_Manager->EquippedSecondaryWeaponType(), -1);
    EXPECT_EQ(m_Manager->GetEquippedCrewMemberType(), -1);
    EXPECT_EQ(m_Manager->GetEquippedDroneHelperType(), -1);
    EXPECT_NE(m_Manager->GetEquippedPlayerWeapon(), nullptr);
}

}  // namespace
