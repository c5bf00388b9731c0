// The game flow's calls into the page manager, which may be absent (tests,
// tools): a missing manager shows and hides nothing.
#pragma once

#include <initializer_list>

#include "game/ui/pages/page.h"

namespace flow {

void ShowPage(cPage::ePage page);  // hiding the previous single page
void HidePage(cPage::ePage page);
void HidePages(std::initializer_list<cPage::ePage> pages);
bool PagesTransitioning();

}  // namespace flow
