// The "new" badge on an item's card: shown while the item's preference says
// new and unseen, and cleared once the card has been fully on screen for two
// seconds in total, checked twice a second.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/upgrade_type.h"

namespace engine {
class RectTransform;
}

class cArmoryCardNewBadge : public engine::Component {
    ENGINE_COMPONENT(cArmoryCardNewBadge)
public:
    static constexpr float kCheckInterval = 0.5f;  // seconds

    static void Describe(engine::Fields<cArmoryCardNewBadge>& fields);

    void TryShow(Enums::eUpgradeType type, int itemId);
    // The seen rule after deltaTime more seconds; visible says whether the
    // card is fully on screen at this check.
    void Advance(float deltaTime, bool visible);

    engine::Ref<engine::RectTransform> m_CardBackground;
    float m_SeenAfterBeingVisibleFor = 2;
    std::string m_PrefsKey;
    float m_CheckTimer = 0;
    float m_VisibiliyTimer = 0;

private:
    void OnFrame() override;
    bool IsCardFullyVisible() const;
};
