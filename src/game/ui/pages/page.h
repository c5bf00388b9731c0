// The component on the root object of every page. It carries the page's id
// and flags, switches its first child (the page object) on and off, locks
// the page's buttons and sliders while a transition runs, and tells the
// page's scripts when it starts showing, has hidden, is refreshed or is
// asked for again while up. Only the page manager shows and hides pages.
#pragma once

#include <map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/button.h"
#include "game/ui/pages/slider.h"

namespace engine {
class RectTransform;
}
class cPageAnimator;
class IRefresh;
class IShowUI;
class IAlreadyOpen;

// A page script held by the page: its interface, and a weak reference to
// the component behind it, so a script destroyed since is skipped.
template <typename I>
struct cPageScript {
    I* script = nullptr;
    engine::Ref<engine::Component> owner;
    I* Get() const { return owner.Get() ? script : nullptr; }
};

class cPage : public engine::Component {
    ENGINE_COMPONENT(cPage)
public:
    // Scene data stores these by value: never renumber.
    ENGINE_NESTED_ENUM(ePage, NOT_SET = -1, TITLE_SCREEN = 0, GAMEPLAY_SCREEN = 1, RESULTS_SCREEN = 2,
                       CURRENCY_BAR_SCREEN = 3, OFFLINE_EARNINGS_SCREEN = 4, MAP_SCREEN = 5, SETTINGS_SCREEN = 6,
                       LOADING_SCREEN = 7, PAUSE_SCREEN = 8, REVIVE_SCREEN = 10, AIRPLANE_MODE_SCREEN = 11,
                       SPECIAL_BULLETS_SCREEN = 12, RELOAD_SCREEN = 13, OUT_OF_AMMO_SCREEN = 14,
                       AMMO_COUNT_UP_SCREEN = 15, META_MENU_SCREEN = 16, META_MAP_SCREEN = 17, META_ARMORY_SCREEN = 18,
                       META_SHOP_SCREEN = 19, LOOT_BOX_SCREEN = 20, CARD_INFO_SCREEN = 21, ITEM_UNLOCK_SCREEN = 23,
                       SPLIT_PATHS_SCREEN = 24, EXPERIENCE_SCREEN = 25, RESULTS_1_4_SCREEN = 26,
                       CURRENCY_OVERLAY_SCREEN = 27, EXPERIENCE_PROMOTION_SCREEN = 28, NARRATIVE_SCREEN = 29,
                       LEAGUE_SCREEN = 30, LEAGUE_REWARD_SCREEN = 31, FLAG_SELECTION = 32, TRANSITION_SCREEN = 33,
                       DIORAMA_SCREEN = 34, COLLECTED_CURRENCY_SCREEN = 35, HEADSHOT_EVENT_TUTORIAL = 36,
                       HEADSHOT_EVENT_SCREEN = 37, HEADSHOT_EVENT_PRESTART_SCREEN = 38,
                       HEADSHOT_EVENT_PLACING_SCREEN = 39, HEADSHOT_EVENT_REWARD_SCREEN = 40,
                       MULTIPLE_HELPERS_ARMORY_SCREEN = 41, HEADSHOT_EVENT_PREVIEW_SCREEN = 42)

    static void Describe(engine::Fields<cPage>& fields);

    // False when the manager refused the id (a duplicate); the page is then
    // left as it is.
    bool Initialise();
    bool Show();
    bool Hide();
    void TransitionInComplete();
    void TransitionOutComplete();

    // A page whose object was switched off mid-transition (the map under the
    // shop, say) plays nothing, so it holds no press back; it ends its
    // transition once it is on again.
    bool IsInTransition() const;
    bool IsPageActive() const;
    int GetShownCount() const { return m_nShownCount; }
    cPageAnimator* GetAnimator() const;
    engine::Object* GetPageObject() const { return m_PageObject.Get(); }
    cButton* TryGetButton(cButton::eButton type) const;
    cSlider* TryGetSlider(cSlider::eSlider type) const;
    void SetButtonsInteractable(bool bInteractable);
    void SetSlidersInteractable(bool bInteractable);
    void GetButtonRects(std::vector<engine::RectTransform*>& rects) const;
    const std::vector<engine::Ref<cButton>>& GetButtons() const { return m_Buttons; }
    void TryPressBackButton();
    void AwakeScripts();
    void RefreshScripts();
    void AlreadyOpen();

    // Scene data.
    ePage m_Page = ePage::NOT_SET;
    bool m_UseCamera = false;
    bool m_SinglePageOnly = true;
    bool m_ReactToBackButton = true;
    bool m_PreInitialise = false;

    // Run time.
    engine::Ref<engine::Object> m_PageObject;
    engine::Ref<cPageAnimator> m_Animator;
    bool m_bIsTransitioningIN = false;
    bool m_bIsTransitioningOUT = false;
    int m_nShownCount = 0;
    std::vector<engine::Ref<cButton>> m_Buttons;
    std::vector<engine::Ref<cSlider>> m_Sliders;
    std::vector<cPageScript<IRefresh>> m_ScriptsToRefresh;
    std::vector<cPageScript<IShowUI>> m_ScriptsToShow;
    std::vector<cPageScript<IAlreadyOpen>> m_ScriptsAlreadyOpen;
    std::map<cButton::eButton, engine::Ref<cButton>> m_ButtonReferences;
    std::map<cSlider::eSlider, engine::Ref<cSlider>> m_SliderReferences;
};
