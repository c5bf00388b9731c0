/*
 * Sends bursts of currency icons from a pool to their targets and checks how the amount is split,
 * when it reaches the save and that the icons come back. SpawnCollectables divides a value over
 * free icons, each flying icon carries its share, and the share is credited when the icon lands.
 * Frames of 0.02 s drive the flights. The exceptions are covered too: a diorama target, a missing
 * target and an app going to the background with icons still in the air.
 */
#include "game/ui/currency/currency_icon_pool.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/assets.h"
#include "engine/platform/lifecycle.h"
#include "game/core/game_fixture.h"
#include "game/ui/currency/collected_currency.h"
#include "game/ui/currency/collected_currency_target.h"
#include "support/content_root.h"

namespace {

using Enums::eCurrency;
using eTarget = cCollectedCurrencyTarget::eTarget;

class CurrencyIconPoolTest : public GameFixture {
protected:
    // The pool's template and sprite list are set before OnAwake, which fills the pool. Targets
    // exist for XP_BUTTON_MAP and DIORAMA_ITEM alone; the test of a missing target relies on there
    // being none for LEAGUE_BUTTON_MAP.
    void SetUp() override {
        GameFixture::SetUp();
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        m_Save = &StartSaves();
        engine::Object& canvas = engine::CreateObject("UI");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::Object& page = engine::CreateObject("Icons", &canvas.GetTransform());
        page.AddComponent<engine::RectTransform>();
        m_Pool = &page.AddComponent<cCurrencyIconPool>();
        m_Pool->m_PooledObjectPrefab = engine::TemplateRef("currency_icon");
        m_Pool->m_CurrencyData = {{eCurrency::XP, "currency/xp"}, {eCurrency::SCRAP, "currency/scrap"}};
        m_Pool->OnAwake();
        m_XP = &AddTarget(canvas, eTarget::XP_BUTTON_MAP);
        m_Diorama = &AddTarget(canvas, eTarget::DIORAMA_ITEM);
    }
    // The type is set before OnAwake so that the target wakes with its kind already known.
    cCollectedCurrencyTarget& AddTarget(engine::Object& canvas, eTarget type) {
        engine::Object& button = engine::CreateObject("Target", &canvas.GetTransform());
        button.AddComponent<engine::RectTransform>();
        auto& target = button.AddComponent<cCollectedCurrencyTarget>();
        target.m_Data.m_Type = type;
        target.OnAwake();
        return target;
    }
    // The shares of the icons now in flight.
    std::vector<int> Flying() const {
        std::vector<cCollectedCurrency*> icons;
        m_Pool->GetObject().GetComponentsInChildren(icons);
        std::vector<int> values;
        values.reserve(icons.size());
        for (auto* icon : icons) values.push_back(icon->Value());
        return values;
    }
    int Sum(const std::vector<int>& values) const {
        int sum = 0;
        for (int v : values) sum += v;
        return sum;
    }

    ScopedContentRoot m_Content{"game_ui"};
    SaveData::cSaveDataManager* m_Save = nullptr;
    cCurrencyIconPool* m_Pool = nullptr;
    cCollectedCurrencyTarget* m_XP = nullptr;
    cCollectedCurrencyTarget* m_Diorama = nullptr;
};

// Shares are whole numbers, and one icon takes the remainder as well. For 65 over 30 icons the
// share is 2 with 5 left over, so 29 icons carry 2 and one carries 7. A value under 30 uses as
// many icons as it has units, and a single burst puts everything on one icon.
TEST_F(CurrencyIconPoolTest, BurstsSplitOverAtMostThirtyIcons) {
    ASSERT_EQ(m_Pool->PoolSize(), 30);
    struct Case {
        int value;
        bool single;
        size_t icons;
        int largest;  // the icon that also carries the remainder
    };
    const Case cases[] = {
        {29, false, 29, 1}, {30, false, 30, 1}, {65, false, 30, 7}, {65, true, 1, 65}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        m_Pool->SpawnCollectables(eCurrency::XP, eTarget::XP_BUTTON_MAP, c.value, {0, 0, 0}, c.single, false);
        std::vector<int> values = Flying();
        ASSERT_EQ(values.size(), c.icons) << c.value;
        EXPECT_EQ(Sum(values), c.value);
        if (!values.empty()) {
            EXPECT_EQ(*std::max_element(values.begin(), values.end()), c.largest) << c.value;
        }
        // 60 frames make 1.2 s, enough for all icons to land. The next case needs this, because
        // Flying would otherwise count leftovers from the last burst.
        for (int i = 0; i < 60; ++i) m_World.Frame(0.02f);  // every flight ends within 0.91 s
        EXPECT_EQ(m_Pool->FreeCount(), 30);
    }
    EXPECT_EQ(m_Save->SaveData().m_ExperienceEarned, 29 + 30 + 65 + 65);
}

TEST_F(CurrencyIconPoolTest, CreditsOnArrivalAndNeverForTheDiorama) {
    m_Pool->SpawnCollectables(eCurrency::XP, eTarget::XP_BUTTON_MAP, 10, {0, 0, 0}, false, true);
    m_World.Frame(0.02f);
    EXPECT_EQ(m_Save->SaveData().m_ExperienceEarned, 0);  // growing in, then flying
    for (int i = 0; i < 60; ++i) m_World.Frame(0.02f);
    EXPECT_EQ(m_Save->SaveData().m_ExperienceEarned, 10);
    int scrap = m_Save->GetCurrency(eCurrency::SCRAP);
    m_Pool->SpawnCollectables(eCurrency::SCRAP, eTarget::DIORAMA_ITEM, 5, {0, 0, 0}, false, false);
    for (int i = 0; i < 60; ++i) m_World.Frame(0.02f);
    // The icons have flown their full time, but a diorama target leaves the balance as it was.
    EXPECT_EQ(m_Save->GetCurrency(eCurrency::SCRAP), scrap);
    // No target of the kind: credited at once.
    m_Pool->SpawnCollectables(eCurrency::XP, eTarget::LEAGUE_BUTTON_MAP, 7, {0, 0, 0}, false, false);
    // No frame runs between the spawn and this check: 10 from before plus 7 makes 17.
    EXPECT_EQ(m_Save->SaveData().m_ExperienceEarned, 17);
}

TEST_F(CurrencyIconPoolTest, IconsInFlightLandBeforeTheBackgroundSave) {
    // One frame is far too short for any of the 40 to arrive, so the credit below can come only
    // from entering the background.
    m_Pool->SpawnCollectables(eCurrency::XP, eTarget::XP_BUTTON_MAP, 40, {0, 0, 0}, false, false);
    m_World.Frame(0.02f);
    engine::lifecycle::EnterBackground();  // the app may never come back
    EXPECT_EQ(m_Save->SaveData().m_ExperienceEarned, 40);
    EXPECT_EQ(m_Pool->FreeCount(), 30);
    // Starts the saves again to see what was stored. The check goes through Core because m_Save
    // was taken from the earlier start.
    StartSaves();
    EXPECT_EQ(Core::SaveDataManager->SaveData().m_ExperienceEarned, 40);
}

}  // namespace
