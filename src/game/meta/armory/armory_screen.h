// The armory page (META_ARMORY_SCREEN): a scrolling list with a section per
// item kind, each with a header counting its unlocked items and an upgrade
// card per item, all placed in the page's data; plus a free crate for a
// rewarded video.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/upgrade_type.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class cArmoryScreen : public engine::Component, public IShowUI {
    ENGINE_COMPONENT(cArmoryScreen)
public:
    static void Describe(engine::Fields<cArmoryScreen>& fields);

    void OnStartShowing() override;
    void OnHide() override {}
    void FreeCrateButtonPressed();

    // Scale of a list laid out for tall phones on a screen of this aspect
    // (height / width); shared with the shop page.
    static float ContentScale(float aspect);
    // Scales the list's content once and keeps its top gap on screen.
    static void ScaleContents(engine::Transform* contents);
    // The free crate for a video, shared with the tabbed armory.
    static void OpenFreeCrate(cPage::ePage armoryPage);

    static inline float m_ScrollPosition = -1;  // applied at the next show; -1 = none
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Button> m_FreeCrateButton;
    engine::Ref<engine::Transform> m_Contents;

private:
    void OnCreate() override;
    void OnActivate() override;
    bool m_Wired = false;
    bool m_Scaled = false;
};

// The header of one armory section: "unlocked of all" for its item kind.
class cUpgradesSection : public engine::Component, public IRefresh {
    ENGINE_COMPONENT(cUpgradesSection)
public:
    static void Describe(engine::Fields<cUpgradesSection>& fields);
    void OnRefresh() override;

    Enums::eUpgradeType m_Type = Enums::eUpgradeType::WEAPON;
    engine::Ref<engine::Text> m_Text;

private:
    void OnActivate() override { OnRefresh(); }
};
