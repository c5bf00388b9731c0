/*
 * Stores one flag, the drone unlocked by a watched video, and answers purchase questions from it
 * and from fixed rules. Changing the flag writes the module out in the same call.
 */
#include "game/core/save/purchase_save_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace SaveData {

void cPurchaseSaveData::Describe(engine::Fields<cPurchaseSaveData>& fields) {
    fields.Add("m_DroneUnlockAdWatched", &cPurchaseSaveData::m_DroneUnlockAdWatched);
}

void cPurchaseSaveData::SetDroneUnlockAdWatched(bool watched) {
    m_DroneUnlockAdWatched = watched;
    Save();
}

bool cPurchaseSaveData::WasUpgradePurchased(Enums::eUpgradeType type, int itemId) const {
    // Drone item 0 is the one case that depends on saved state.
    if (type == Enums::eUpgradeType::DRONE && itemId == 0) return m_DroneUnlockAdWatched;
    if (type == Enums::eUpgradeType::WEAPON && itemId == 2) return true;  // always available
    // Any other pair is logged and counts as not purchased.
    engine::log::Error("NOT IMPLEMENTED!");
    return false;
}

void cPurchaseSaveData::ToJson(engine::Json& json) const { engine::WriteStruct(*this, json); }

bool cPurchaseSaveData::FromJson(const engine::Json& json, const std::string& origin) {
    return ReadOverFresh(*this, json, origin);
}

}  // namespace SaveData
