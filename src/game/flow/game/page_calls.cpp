/*
 * Passes page calls on to the UI manager, which is looked up anew for each call, so callers need
 * no check. Without a manager, nothing counts as transitioning.
 */
#include "game/flow/game/page_calls.h"

#include "game/core/core.h"
#include "game/ui/pages/ui_manager.h"

namespace flow {

void ShowPage(cPage::ePage page) {
    if (auto* ui = Core::UIManager.Get()) ui->ShowPage(page, true);
}

void HidePage(cPage::ePage page) {
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(page);
}

void HidePages(std::initializer_list<cPage::ePage> pages) {
    for (auto page : pages) HidePage(page);
}

bool PagesTransitioning() {
    auto* ui = Core::UIManager.Get();
    return ui && ui->IsTransitioning();
}

}  // namespace flow
