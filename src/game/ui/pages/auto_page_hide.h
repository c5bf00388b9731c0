// Hides a set of pages once a time has run out on scaled time (a fresh tap
// can cut it short), then optionally opens another page.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_interfaces.h"

class cAutoPageHide : public engine::Component, public IAlreadyOpen {
    ENGINE_COMPONENT(cAutoPageHide)
public:
    static void Describe(engine::Fields<cAutoPageHide>& fields);

    void OnAlreadyOpen() override;

    std::vector<cPage::ePage> m_PagesToHide;
    cPage::ePage m_PageToOpen = cPage::ePage::NOT_SET;
    bool m_TapToSkip = true;
    float m_TimeToHide = 0;  // s
    bool m_ResetWhenReopened = false;
    float m_Timer = 0;  // s left

private:
    void OnActivate() override;
    void OnFrame() override;
};
