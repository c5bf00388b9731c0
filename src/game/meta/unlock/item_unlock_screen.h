// The item unlock page (ITEM_UNLOCK_SCREEN): announces an item that has just
// become available, with its icon and name. Input waits half a second so a
// tap meant for the previous page does not close it; closing returns to the
// meta pages, or to the diorama in diorama cohorts.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/upgrade_type.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cItemUnlockScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cItemUnlockScreen)
public:
    static void Describe(engine::Fields<cItemUnlockScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void ExitButtonPressed();

    static inline Enums::eUpgradeType m_UpgradeType = Enums::eUpgradeType::WEAPON;
    static inline int m_ItemId = 0;

    engine::Ref<engine::Text> m_ItemName;
    engine::Ref<engine::Object> m_TapToContinue;
    engine::Ref<engine::Image> m_ItemIcon;
    engine::Ref<engine::Button> m_ExitButton;
    float m_InputDelay = 0.5f;  // seconds of unscaled time

private:
    void OnFrame() override;
    bool m_Wired = false;
};
