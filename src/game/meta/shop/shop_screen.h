// The shop page (META_SHOP_SCREEN): a scrolling list of offers in sections,
// among them crates for gold and the free cash pack. It scales its list to
// the screen once and opens at the section that a shortcut asked for.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

class cShopScreen : public engine::Component, public IShowUI {
    ENGINE_COMPONENT(cShopScreen)
public:
    static void Describe(engine::Fields<cShopScreen>& fields);

    void OnStartShowing() override;
    void OnHide() override {}
    // The vertical position the list opens at, consuming the shortcut.
    static float TakeOpeningPosition();

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Transform> m_Contents;

private:
    void OnActivate() override;
    bool m_Scaled = false;
};
