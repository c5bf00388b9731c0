#include "game/ui/pages/auto_page_hide.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cAutoPageHide)

void cAutoPageHide::Describe(engine::Fields<cAutoPageHide>& fields) {
    fields.Add("m_PagesToHide", &cAutoPageHide::m_PagesToHide);
    fields.Add("m_PageToOpen", &cAutoPageHide::m_PageToOpen);
    fields.Add("m_TapToSkip", &cAutoPageHide::m_TapToSkip);
    fields.Add("m_TimeToHide", &cAutoPageHide::m_TimeToHide);
    fields.Add("m_ResetWhenReopened", &cAutoPageHide::m_ResetWhenReopened);
}

void cAutoPageHide::OnAlreadyOpen() {}  // SKELETON
void cAutoPageHide::OnActivate() {}     // SKELETON
void cAutoPageHide::OnFrame() {}        // SKELETON
