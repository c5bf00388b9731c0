#include "game/meta/menu/meta_menu_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/meta/menu/meta_menu_screen.h"

ENGINE_REGISTER_COMPONENT(cMetaMenuButton)

void cMetaMenuButton::Describe(engine::Fields<cMetaMenuButton>& fields) {
    using B = cMetaMenuButton;
    fields.Add("m_TitleMenuScreen", &B::m_TitleMenuScreen);
    fields.Add("m_Element", &B::m_Element);
    fields.Add("m_ActiveOverlay", &B::m_ActiveOverlay);
    fields.Add("m_Button", &B::m_Button);
    fields.Add("m_RelatedPage", &B::m_RelatedPage);
    fields.Add("m_Icon", &B::m_Icon);
    fields.Add("m_LockIcon", &B::m_LockIcon);
    fields.Add("m_AlternativeOverlay", &B::m_AlternativeOverlay);
    fields.Add("m_AlternativeButton", &B::m_AlternativeButton);
    fields.Add("m_NotificationIcon", &B::m_NotificationIcon);
    fields.Add("m_CTANewBadge", &B::m_CTANewBadge);
    fields.Add("m_LockedState", &B::m_LockedState);
    fields.Add("m_LockedText", &B::m_LockedText);
    fields.Add("m_ButtonName", &B::m_ButtonName);
    fields.Add("m_Type", &B::m_Type);
}

void cMetaMenuButton::OnAwake() {
    // SKELETON
}

void cMetaMenuButton::SetActive(bool) {
    // SKELETON
}

bool cMetaMenuButton::IsActive() const {
    return false;  // SKELETON
}

bool cMetaMenuButton::IsLocked(int& levelShown) const {
    levelShown = 0;  // SKELETON
    return false;
}

void cMetaMenuButton::ButtonPressed() {
    // SKELETON
}

void cMetaMenuButton::ClearNotifications() {
    // SKELETON
}

void cMetaMenuButton::RefreshNotifications() {
    // SKELETON
}

void cMetaMenuButton::StartWidth(float) {
    // SKELETON
}

void cMetaMenuButton::OnFrame() {
    // SKELETON
}
