/*
 * Counts a timer down each frame and, once it is below zero, sends the page manager its hide
 * requests and then the optional show. Activation refills the timer; a repeated request for the
 * open page refills it only when m_ResetWhenReopened is set.
 */
#include "game/ui/pages/auto_page_hide.h"

#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cAutoPageHide)

void cAutoPageHide::Describe(engine::Fields<cAutoPageHide>& fields) {
    fields.Add("m_PagesToHide", &cAutoPageHide::m_PagesToHide);
    fields.Add("m_PageToOpen", &cAutoPageHide::m_PageToOpen);
    fields.Add("m_TapToSkip", &cAutoPageHide::m_TapToSkip);
    fields.Add("m_TimeToHide", &cAutoPageHide::m_TimeToHide);
    fields.Add("m_ResetWhenReopened", &cAutoPageHide::m_ResetWhenReopened);
}

void cAutoPageHide::OnAlreadyOpen() {
    if (m_ResetWhenReopened) m_Timer = m_TimeToHide;
}

void cAutoPageHide::OnActivate() { m_Timer = m_TimeToHide; }

void cAutoPageHide::OnFrame() {
    m_Timer -= engine::Time::Delta();
    if (m_Timer < 0) {
        // Not re-armed: the calls repeat each frame until the object is off,
        // and the page manager refuses the repeats.
        if (cUIManager* manager = Core::UIManager.Get()) {
            for (cPage::ePage page : m_PagesToHide) manager->HidePage(page);
            if (m_PageToOpen != cPage::ePage::NOT_SET) manager->ShowPage(m_PageToOpen, true);
        }
    }
    // A tap sets the timer to zero, not below it, so the pages go on the next frame that has
    // scaled time to subtract. While scaled time stands still, the tap waits.
    if (m_TapToSkip && engine::input::TouchCount() > 0 && engine::input::GetTouch(0).phase == engine::TouchPhase::Began)
        m_Timer = 0;
}
