#include "game/meta/meta.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cMeta)

using Enums::eCrate;
using Enums::eUpgradeType;

void cMeta::Describe(engine::Fields<cMeta>& fields) {
    fields.Add("m_MaxWeaponLevel", &cMeta::m_MaxWeaponLevel);
    fields.Add("m_MaxSeconadryWeaponLevel", &cMeta::m_MaxSeconadryWeaponLevel);
    fields.Add("m_MaxCrewLevel", &cMeta::m_MaxCrewLevel);
    fields.Add("m_MaxDroneLevel", &cMeta::m_MaxDroneLevel);
    fields.Add("m_ExpSystem", &cMeta::m_ExpSystem);
    fields.Add("m_LeagueSystem", &cMeta::m_LeagueSystem);
    fields.Add("m_Data", &cMeta::m_Data);
}

void cMeta::OnCreate() { Core::Meta = this; }

void cMeta::InitialiseData() {
    // SKELETON
}

void cMeta::PrepareUpgradePrice(std::vector<cUpgrade>&, int) {
    // SKELETON
}

std::vector<cMeta::cUpgrade>* cMeta::GetUpgradesList(eUpgradeType) const {
    return nullptr;  // SKELETON
}

cMeta::cUpgrade* cMeta::TryGetUpgradeData(eUpgradeType, int) const {
    return nullptr;  // SKELETON
}

int cMeta::GetUpgradeMaxLevel(eUpgradeType) const {
    return 0;  // SKELETON
}

int cMeta::GetUpgradesCount(eUpgradeType) const {
    return 0;  // SKELETON
}

const cMeta::cCrate* cMeta::GetCrate(eCrate) const {
    return nullptr;  // SKELETON
}
