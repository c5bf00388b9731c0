// The diorama page's pricing, chunks and level completion, and its buildings.
#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"
#include "game/core/effects/dissolve_shader_data.h"
#include "game/meta/diorama/diorama_item.h"
#include "game/meta/diorama/diorama_screen.h"
#include "game/meta/meta_items_fixture.h"

// Builds diorama pages and a single building from small test templates, and checks how scrap
// becomes building progress, finished items and completed levels. MakePage installs flat prices
// and the templates; BuildDiorama splits a level's cost over the base's buildings and takes up
// saved progress, and UpdateDiorama or CurrencyReachedDiorama moves it on. Level and progress live
// in the save, so a test that needs a given starting state writes it before BuildDiorama. A
// complete building shows 0.95, not 1.
class DioramaTest : public MetaPagesFixture {
protected:
    // A diorama cohort whose bases all have `holders` buildings and whose
    // every level costs `cost`.
    cDioramaScreen& MakePage(int holders, int cost) {
        StartAB(R"({"ABConfig": {"dioramaStandard": true}})");
        StartMeta();
        auto& settings = engine::CreateObject("Settings").AddComponent<cSettings>();
        settings.m_DioramaStandard.m_FirstDioramaCost = cost;
        settings.m_DioramaStandard.m_DioramaBaseCost = cost;
        settings.m_DioramaStandard.m_DioramaCostIncrease = 0;
        engine::Object& object = engine::CreateObject("Diorama");
        auto& page = object.AddComponent<cDioramaScreen>();
        // The count becomes part of the template's name, so `holders` must be a number for which
        // the test data set has a base; the tests use 1, 3 and 7.
        const std::string base = "diorama/base" + std::to_string(holders);
        page.m_OnboardingBase = engine::TemplateRef(base);
        page.m_OnboardingStructure = engine::TemplateRef("diorama/item");
        cDioramaScreen::sDioramaZonePrefabs set;
        set.Base = engine::TemplateRef(base);
        set.Structures = {engine::TemplateRef("diorama/item"), engine::TemplateRef("diorama/tall")};
        // Both zones hold the same set, so the number of buildings does not depend on the zone a
        // level picks.
        page.m_DioramaZonePrefabs = {set, set};
        page.m_BaseHolder = &engine::CreateObject("Holder").GetTransform();
        return page;
    }
    std::vector<float> Shown(const cDioramaScreen& page) {
        std::vector<float> out;
        for (const auto& item : page.m_DioramaItems) out.push_back(item->VisualProgress());
        return out;
    }
};

TEST_F(DioramaTest, ChunksDrainTheBalanceOrTheLevelAndNeverRoundToNothing) {
    struct Case {
        int balance, cost, chunk;
    };
    // min(round(s / 50), round(cost / 100)) at 0.05 s a chunk; the last few
    // scrap after a finished base still go in chunks of 1.
    for (Case c : {Case{5000, 3000, 30}, Case{1000, 100000, 20}, Case{26, 3000, 1}, Case{20, 3000, 1}, Case{1, 3000, 1},
                   Case{75, 3000, 2}, Case{125, 3000, 2}})
        EXPECT_EQ(cDioramaScreen::ChunkSize(c.balance, c.cost, 0.05f), c.chunk) << c.balance << " of " << c.cost;
}

TEST_F(DioramaTest, TheCostSplitsEvenlyAndAFullBaseShowsEveryBuildingFull) {
    cDioramaScreen& page = MakePage(7, 3000);
    page.BuildDiorama(0);
    // 3000 / 7 is cut down to 428 a building, and the level's cost is then 7 x 428 = 2996, so that
    // finishing every building also finishes the level exactly.
    EXPECT_EQ(page.m_DioramaItemCurrencyCost, 428);
    EXPECT_EQ(page.m_DioramaCurrencyCost, 2996);
    for (int holders : {3, 7}) {
        cDioramaScreen& other = MakePage(holders, 3000);
        other.BuildDiorama(0);
        other.UpdateDiorama(1);
        for (float shown : Shown(other)) EXPECT_FLOAT_EQ(shown, 0.95f) << holders << " buildings";
        other.UpdateDiorama(0.5f);  // completed buildings stay complete
        for (float shown : Shown(other)) EXPECT_FLOAT_EQ(shown, 0.95f);
    }
}

TEST_F(DioramaTest, ALevelBuildsTheSameEachTimeAndEarlierLevelsShowComplete) {
    cDioramaScreen& page = MakePage(3, 900);
    // With level 2 saved, level 1 is an earlier one and level 3 a later one, the two sides
    // compared below.
    Save().m_DioramaLevel = 2;
    auto layout = [&](int level) {
        page.BuildDiorama(level);
        // The vector is only a triple here: height, turn about the y axis and shown progress.
        std::vector<engine::Vec3> poses;
        for (const auto& item : page.m_DioramaItems)
            poses.push_back({item->GetTransform().LocalPosition().y, item->GetTransform().LocalEulerAngles().y,
                             item->VisualProgress()});
        return poses;
    };
    const auto first = layout(1);
    // Compared exactly, since a level's heights and turns must not depend on what was built or
    // drawn before.
    EXPECT_EQ(layout(1), first);
    for (const auto& pose : first) EXPECT_FLOAT_EQ(pose.z, 0.95f);
    for (const auto& pose : layout(3)) EXPECT_FLOAT_EQ(pose.z, 0);
}

TEST_F(DioramaTest, ProgressBeyondTheCostCompletesTheLevelOnTheLastItem) {
    // Saved progress from a dearer variant than the one now in force.
    cDioramaScreen& page = MakePage(3, 900);
    Save().m_DioramaCurrencyProgress = 1500;
    page.BuildDiorama(0);
    EXPECT_EQ(page.m_CurrentDioramaItemIndex, 2);
    EXPECT_EQ(Save().m_DioramaLevel, 1);
    // The 600 beyond the cost of 900 is dropped and not carried into the next level.
    EXPECT_EQ(Save().m_DioramaCurrencyProgress, 0);
    // The next base waits on a timer; it is not built within the same call.
    EXPECT_GT(page.m_RebuildDioramaTimer, 0);
}

TEST_F(DioramaTest, ArrivingScrapFinishesItemsThenTheLevel) {
    cDioramaScreen& page = MakePage(3, 900);
    Core::SaveDataManager->AddCurrency(Enums::eCurrency::SCRAP, 1000);
    page.BuildDiorama(0);
    page.m_CurrencyInTransition = 300;
    // 900 over three buildings is 300 each, so this one arrival finishes the first building and
    // moves the index to the second.
    page.CurrencyReachedDiorama(300);
    EXPECT_EQ(page.m_CurrentDioramaItemIndex, 1);
    EXPECT_EQ(Save().m_DioramaCurrencyProgress, 300);
    // Scrap in flight: the video that completes the level is refused.
    EXPECT_TRUE(page.CanCompleteByVideo());
    // With 300 already delivered, 600 in flight would cover the rest of the 900.
    page.m_CurrencyInTransition = 600;
    EXPECT_FALSE(page.CanCompleteByVideo());
    page.m_CurrencyInTransition = 300;
    page.CurrencyReachedDiorama(300);
    page.CurrencyReachedDiorama(300);
    EXPECT_EQ(Save().m_DioramaLevel, 1);
    EXPECT_EQ(Save().m_DioramaCurrencyProgress, 0);
    // Three arrivals of 300 have taken 900 of the 1000 scrap.
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::SCRAP), 100);
    EXPECT_FALSE(page.CanCompleteByVideo());  // until the next base is built
}

TEST_F(DioramaTest, ABuildingDissolvesInAndAnnouncesItsProgress) {
    // Called for the cohort and settings it installs. The building under test is instantiated on
    // its own, outside the page.
    MakePage(1, 100);
    cDioramaItem& item = *engine::Instantiate("diorama/item")->GetComponent<cDioramaItem>();
    int building = 0, finished = 0;
    const int a = cDioramaItem::onItemBeingBuild.Add([&](cDioramaItem*) { ++building; });
    const int b = cDioramaItem::onItemFinished.Add([&](cDioramaItem*) { ++finished; });
    item.Setup(1.7f, -0.3f, false);
    // The height 1.7 ends up as 2 and the turn -0.3 as 0, as rounding to the nearest whole number
    // gives.
    EXPECT_FLOAT_EQ(item.GetTransform().LocalPosition().y, 2);
    EXPECT_NEAR(item.GetTransform().LocalEulerAngles().y, 0, 1e-3);
    item.SetProgress(0.05f);
    EXPECT_FLOAT_EQ(item.VisualProgress(), 0.0475f);
    // Progress of 0.05 already shows, as 0.05 x 0.95 = 0.0475, but is not announced.
    EXPECT_EQ(building, 0);
    item.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(item.VisualProgress(), 0.475f);
    ASSERT_NE(item.itemContainer.Get(), nullptr);
    EXPECT_FLOAT_EQ(item.itemContainer->Progress(), 0.475f) << "the building shows its progress by the dissolve";
    item.SetProgress(1);
    item.SetProgress(0.2f);
    EXPECT_FLOAT_EQ(item.VisualProgress(), 0.95f);
    // The calls with 0.5, 1 and 0.2 raised two building events between them and one finish.
    // Falling back to 0.2 changed nothing on a completed building.
    EXPECT_EQ(building, 2);
    EXPECT_EQ(finished, 1);
    // The events are static and the handlers hold references to this test's counters, so they are
    // removed before the counters go out of scope.
    cDioramaItem::onItemBeingBuild.Remove(a);
    cDioramaItem::onItemFinished.Remove(b);
}
