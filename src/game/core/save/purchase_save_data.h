// shop.sav: what the player unlocked outside the card progression (so far,
// the drone bought with a watched video).
#pragma once

#include "engine/content/fields.h"
#include "game/common/upgrade_type.h"
#include "game/core/save/save_data_module.h"

namespace SaveData {

class cPurchaseSaveData : public cSaveDataModule {
public:
    static constexpr std::string_view kTypeName = "cPurchaseSaveData";
    static void Describe(engine::Fields<cPurchaseSaveData>& fields);

    std::string GetFileName() const override { return "shop.sav"; }

    // Saves shop.sav at once, so the unlock survives a crash.
    void SetDroneUnlockAdWatched(bool watched);
    bool WasUpgradePurchased(Enums::eUpgradeType type, int itemId) const;

protected:
    void ToJson(engine::Json& json) const override;
    bool FromJson(const engine::Json& json, const std::string& origin) override;

private:
    bool m_DroneUnlockAdWatched = false;
};

}  // namespace SaveData
