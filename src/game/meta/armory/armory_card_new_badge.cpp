/*
 * Shows a card's badge from a stored preference and marks the item as seen after enough time on
 * screen. TryShow picks the preference key and sets the object's visibility; until a key exists,
 * the frame hook does nothing but add up time. After that, OnFrame gathers time and hands each due
 * check to Advance, which adds up visible time and finally updates both the item's preference and
 * the shared count of new items.
 */
#include "game/meta/armory/armory_card_new_badge.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/effects/renderer_extensions.h"
#include "game/meta/meta.h"

ENGINE_REGISTER_COMPONENT(cArmoryCardNewBadge)

void cArmoryCardNewBadge::Describe(engine::Fields<cArmoryCardNewBadge>& fields) {
    fields.Add("m_CardBackground", &cArmoryCardNewBadge::m_CardBackground);
    fields.Add("m_SeenAfterBeingVisibleFor", &cArmoryCardNewBadge::m_SeenAfterBeingVisibleFor);
}

void cArmoryCardNewBadge::TryShow(Enums::eUpgradeType type, int itemId) {
    if (m_PrefsKey.empty()) m_PrefsKey = cMeta::GetNewUpgradePrefsKey(type, itemId);
    const engine::Preferences& prefs = engine::Preferences::Shared();
    // A missing key means the item was never announced as new, so nothing shows; a stored 0 shows
    // the badge and 1 hides it.
    const bool show = prefs.HasKey(m_PrefsKey) && prefs.GetInt(m_PrefsKey) <= 0;
    GetObject().SetActive(show);
    if (show) m_CheckTimer = 0;
}

bool cArmoryCardNewBadge::IsCardFullyVisible() const {
    const engine::RectTransform* rect = m_CardBackground.Get();
    return rect && RendererExtensions::IsFullyVisibleFrom(*rect);
}

void cArmoryCardNewBadge::OnFrame() {
    m_CheckTimer += engine::Time::Delta();
    // The visibility test is made only when a check is due, not on each frame.
    if (m_CheckTimer < kCheckInterval || m_PrefsKey.empty()) return;
    // The frame's time is already in m_CheckTimer, so 0 is passed to avoid counting it twice.
    Advance(0, IsCardFullyVisible());
}

void cArmoryCardNewBadge::Advance(float deltaTime, bool visible) {
    m_CheckTimer += deltaTime;
    if (m_CheckTimer < kCheckInterval || m_PrefsKey.empty()) return;
    if (visible) {
        // The whole time since the last check is credited, and checks that find the card hidden do
        // not reset the sum. With checks 0.5 s apart and a threshold of 2, the fourth visible one
        // marks the item as seen.
        m_VisibiliyTimer += m_CheckTimer;
        if (m_VisibiliyTimer >= m_SeenAfterBeingVisibleFor) {
            engine::Preferences& prefs = engine::Preferences::Shared();
            if (prefs.HasKey(m_PrefsKey)) {
                const int count = prefs.GetInt(cMeta::PREFS_KEY_ARMORY_NEW_CTA, 0);
                // The shared count is kept from going below zero.
                prefs.SetInt(cMeta::PREFS_KEY_ARMORY_NEW_CTA, std::max(0, count - 1));
                prefs.SetInt(m_PrefsKey, 1);
                prefs.Flush();
            }
            // Disabling the component ends the checks, so one item cannot lower the shared count
            // twice.
            SetEnabled(false);
        }
    }
    m_CheckTimer = 0;
}
