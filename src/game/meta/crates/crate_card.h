// A crate offered for currency on the shop page. Its two statics are the
// loot box page's parameters for every opener: which crate to open next and
// which page to show again when it closes. The meta bar writes the same
// source page whenever a tab opens its page, so outside crate opening it
// names the meta page that is open.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/crate_type.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cCrateCard : public engine::Component, public IRefresh {
    ENGINE_COMPONENT(cCrateCard)
public:
    static void Describe(engine::Fields<cCrateCard>& fields);

    static void SetSelectedCrate(Enums::eCrate type, cPage::ePage location);

    void OnRefresh() override;
    void OnButtonPressed();

    static inline Enums::eCrate m_CrateToOpen = Enums::eCrate::NOT_SET;
    static inline cPage::ePage m_SourcePage = cPage::ePage::META_MAP_SCREEN;

    Enums::eCrate m_Type = Enums::eCrate::SHOP_SMALL;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_PriceText;
    engine::Ref<engine::Image> m_Icon;

private:
    void OnCreate() override;
    void OnActivate() override;
    int m_Listener = 0;
};
