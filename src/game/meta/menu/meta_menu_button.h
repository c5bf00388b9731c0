// One tab of the meta menu bar: it knows the page it opens, shows a lock
// with the level at which it opens, widens while active, and carries the
// armory's new and upgrade badges or the league's reward badge.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace engine
class cMetaMenuScreen;

class cMetaMenuButton : public engine::Component, public IAwake, public IRefresh {
    ENGINE_COMPONENT(cMetaMenuButton)
public:
    ENGINE_NESTED_ENUM(eTitleButton, NOT_SET = -1, SHOP = 0, ARMORY = 1, MAP = 2, DIORAMA = 3, LEAGUE = 4)
    ENGINE_NESTED_ENUM(eAlternativeButton, NOT_SET = -1, PLAY = 0)

    static constexpr float DEFAULT_WIDTH = 260;
    static constexpr float kWidthSpeed = 7;  // a width change takes 1/7 s

    static void Describe(engine::Fields<cMetaMenuButton>& fields);

    void OnAwake() override;
    void OnRefresh() override { RefreshNotifications(); }
    void SetActive(bool active);
    bool IsActive() const;
    void ButtonPressed();
    void ClearNotifications();
    void RefreshNotifications();
    // Whether the tab's opening level is still ahead; fills the level shown.
    bool IsLocked(int& levelShown) const;

    engine::Ref<cMetaMenuScreen> m_TitleMenuScreen;
    engine::Ref<engine::LayoutElement> m_Element;
    engine::Ref<engine::Object> m_ActiveOverlay;
    engine::Ref<engine::Button> m_Button;
    cPage::ePage m_RelatedPage = cPage::ePage::NOT_SET;
    engine::Ref<engine::Image> m_Icon;
    std::string m_LockIcon;  // sprite
    engine::Ref<engine::Object> m_AlternativeOverlay;
    eAlternativeButton m_AlternativeButton = eAlternativeButton::NOT_SET;
    engine::Ref<engine::Image> m_NotificationIcon;
    engine::Ref<engine::Object> m_CTANewBadge;
    engine::Ref<engine::Object> m_LockedState;
    engine::Ref<engine::Text> m_LockedText;
    engine::Ref<engine::Object> m_ButtonName;
    eTitleButton m_Type = eTitleButton::NOT_SET;
    float m_LargeWidth = 0;
    float m_Timer = 1;
    float m_SourceWidth = DEFAULT_WIDTH;
    float m_TargetWidth = DEFAULT_WIDTH;
    bool m_ButtonUsed = true;
    engine::Ref<engine::RectTransform> m_RectTransform;

private:
    void OnActivate() override { RefreshNotifications(); }
    void OnFrame() override;
    void StartWidth(float target);
    int m_ClickListener = 0;
    bool m_Awake = false;
};
