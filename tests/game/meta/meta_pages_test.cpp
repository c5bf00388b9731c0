// The meta bar's free-position test and the map page's progression button.
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "game/meta/map/meta_menu_map.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta_fixture.h"
#include "game/ui/pages/ui_manager.h"

using MetaPagesTest = MetaFixture;

// Turns both progression systems on at once, the one case where the map button has to choose. Both
// pages are built, so a wrong choice would show as an active experience page rather than as
// nothing at all.
TEST_F(MetaPagesTest, WithLeagueAndExperienceOnTheMapButtonOpensTheLeague) {
    StartAB(R"({"ABConfig": {"leagueSystem": true, "xpPromotionSystem": true}})");
    engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
    engine::Object& ui = engine::CreateObject("UI");
    // Kept inactive while the canvas, the pages and the manager are attached, so that they come
    // alive together at SetActive(true) and not one by one as they are added.
    ui.SetActive(false);
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();
    cPage& league = AddPage(ui, cPage::ePage::LEAGUE_SCREEN);
    cPage& experience = AddPage(ui, cPage::ePage::EXPERIENCE_SCREEN);
    ui.AddComponent<cUIManager>();
    ui.SetActive(true);
    // A few frames for the manager and its pages to finish starting before the button asks for a
    // page.
    for (int i = 0; i < 5; ++i) m_World.Frame(0.02f);

    auto& map = engine::CreateObject("Map").AddComponent<cMetaMenuMap>();
    map.ExpSystemButtonPressed();
    EXPECT_TRUE(league.IsPageActive());
    EXPECT_FALSE(experience.IsPageActive());
}

TEST_F(MetaPagesTest, BarRefusesTheTopAndBottomSixteenths) {
    engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
    auto& bar = engine::CreateObject("Bar").AddComponent<cMetaMenuScreen>();
    // A sixteenth of 1920 is 120. The low edge is inclusive and the high one exclusive: 120 is the
    // first y accepted, and 1920 - 120 = 1800 is the first refused again.
    EXPECT_FALSE(bar.CheckInput({500, 119}));
    EXPECT_TRUE(bar.CheckInput({500, 120}));
    EXPECT_TRUE(bar.CheckInput({500, 1799}));
    EXPECT_FALSE(bar.CheckInput({500, 1800}));
}

// The bar's page object starts inactive, so its component is not created
// before the page's set-up: the shortcuts must be hooked there.
TEST_F(MetaPagesTest, TheShortcutsOpenTheShopAtTheirSectionFromThePageSetUp) {
    engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
    engine::Object& ui = engine::CreateObject("UI");
    ui.SetActive(false);
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();
    cPage& shop = AddPage(ui, cPage::ePage::META_SHOP_SCREEN);
    ui.AddComponent<cUIManager>();
    ui.SetActive(true);
    for (int i = 0; i < 5; ++i) m_World.Frame(0.02f);

    engine::Object& barObject = engine::CreateObject("Bar");
    barObject.SetActive(false);
    auto& bar = barObject.AddComponent<cMetaMenuScreen>();
    auto& cash = engine::CreateObject("Cash", &barObject.GetTransform()).AddComponent<engine::Button>();
    auto& gold = engine::CreateObject("Gold", &barObject.GetTransform()).AddComponent<engine::Button>();
    // Both buttons must be assigned before OnAwake, which is where their presses are hooked.
    bar.m_AddCashButton = &cash;
    bar.m_AddGoldButton = &gold;
    bar.OnAwake();
    bar.OnAwake();              // a second set-up hooks nothing twice
    barObject.SetActive(true);  // shown: created now, with nothing left to hook

    // The field is static and outlives a test. Clearing it here means that GOLD below can come
    // only from the press, and clearing it at the end leaves no shortcut behind for a later test.
    cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::NONE;
    gold.Press();
    EXPECT_TRUE(shop.IsPageActive());
    EXPECT_EQ(cMetaMenuScreen::m_ShortcutButtonCurrency, Enums::eCurrency::GOLD);
    // Two set-ups and one activation still leave a single listener on each button.
    EXPECT_EQ(gold.OnClick().Count(), 1u);
    EXPECT_EQ(cash.OnClick().Count(), 1u);
    cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::NONE;
}
