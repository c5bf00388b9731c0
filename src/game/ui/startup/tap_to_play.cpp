/*
 * Turns a play press into the start of the first level. Each frame adds to a timer and asks the
 * page helpers for a press; the press counts when none of the listed meta pages is active and
 * CheckInput finds no button of the configured pages under it. The managers come from Core and may
 * be null.
 */
#include "game/ui/startup/tap_to_play.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/page_input.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cTapToPlay)

void cTapToPlay::Describe(engine::Fields<cTapToPlay>& fields) {
    fields.Add("m_PageWithButtons", &cTapToPlay::m_PageWithButtons);
    fields.Add("m_BlockingPages", &cTapToPlay::m_BlockingPages);
}

// A page that the manager can't supply counts as not hit, so with no manager only the edge bands
// can refuse a position. The rects are asked for again on each check, with m_ButtonRect shared
// between the pages.
bool cTapToPlay::CheckInput(engine::Vec2 inputPos) {
    cUIManager* manager = Core::UIManager.Get();
    auto hitsPage = [&](cPage::ePage id) {
        cPage* page = manager ? manager->TryGetPage(id) : nullptr;
        if (!page) return false;
        page->GetButtonRects(m_ButtonRect);
        return pages::HitsActiveRect(m_ButtonRect, inputPos);
    };
    if (hitsPage(m_PageWithButtons)) return false;
    for (cPage::ePage id : m_BlockingPages)
        if (hitsPage(id)) return false;
    return pages::IsOutsideEdgeBands(inputPos, pages::ScreenHeight());
}

void cTapToPlay::OnFrame() { Step(engine::Time::Delta()); }

void cTapToPlay::Step(float dt) {
    m_Timer += dt;
    engine::Vec2 position;
    if (!pages::IsPlayPress(m_Timer, position)) return;
    cUIManager* manager = Core::UIManager.Get();
    // The meta pages that cover the map take their own taps and holds.
    using P = cPage::ePage;
    for (P page : {P::META_SHOP_SCREEN, P::META_ARMORY_SCREEN, P::MULTIPLE_HELPERS_ARMORY_SCREEN, P::CARD_INFO_SCREEN,
                   P::LOOT_BOX_SCREEN, P::ITEM_UNLOCK_SCREEN, P::DIORAMA_SCREEN, P::EXPERIENCE_SCREEN,
                   P::EXPERIENCE_PROMOTION_SCREEN, P::LEAGUE_SCREEN})
        if (manager && manager->IsPageActive(page)) return;
    if (CheckInput(position) && Core::GameManager) Core::GameManager->StartFirstLevel();
}
