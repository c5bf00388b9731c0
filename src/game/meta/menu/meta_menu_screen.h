// The meta menu bar (META_MENU_SCREEN): the tabs at the bottom of the screen
// between levels, the chapter number, cash and gold, and the two shortcuts
// to the shop's cash and gold sections. The active tab is derived on every
// redraw from the meta page last opened.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/currency.h"
#include "game/meta/menu/meta_menu_button.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

class cMetaMenuScreen : public engine::Component, public IAwake, public IShowUI, public IRefresh {
    ENGINE_COMPONENT(cMetaMenuScreen)
public:
    static void Describe(engine::Fields<cMetaMenuScreen>& fields);

    // The shop section the shop page scrolls to when it next opens.
    static inline Enums::eCurrency m_ShortcutButtonCurrency = Enums::eCurrency::NONE;

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void OnRefresh() override;

    void ButtonPressed(cMetaMenuButton::eTitleButton type);
    void ClearNotifications(cMetaMenuButton::eTitleButton button);
    // Whether a screen position (pixels, y up from the bottom) is free of the bar.
    bool CheckInput(engine::Vec2 inputPos);
    void AddCashButtonPressed();
    void AddGoldButtonPressed();
    // The tab kind a redraw makes active, from the meta page last opened.
    static cMetaMenuButton::eTitleButton ActiveTabFromSourcePage();

    std::vector<engine::Ref<cMetaMenuButton>> m_Buttons;
    engine::Ref<engine::LayoutGroup> m_LayoutGroup;
    engine::Ref<engine::Text> m_CashText;
    engine::Ref<engine::Text> m_GoldText;
    engine::Ref<engine::Text> m_ChapterText;
    engine::Ref<engine::Button> m_AddCashButton;
    engine::Ref<engine::Button> m_AddGoldButton;
    std::vector<engine::RectTransform*> m_ButtonRect;
    bool m_ButtonRectTaken = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShortcutPressed(Enums::eCurrency currency);
    void SetUpTabs();
    int m_CashListener = 0;
    int m_GoldListener = 0;
    bool m_SetUp = false;
};
