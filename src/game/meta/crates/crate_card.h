// The crate card's shared record of the meta page last opened: the meta bar
// makes its tab active from it, and pages that return to the meta menu read
// it to know where to go back to.
#pragma once

#include "game/ui/pages/page.h"

class cCrateCard {
public:
    static inline cPage::ePage m_SourcePage = cPage::ePage::META_MAP_SCREEN;
};
