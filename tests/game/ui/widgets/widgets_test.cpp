/*
 * Drives small interface widgets frame by frame at 60 frames a second in a world owned by each
 * fixture, and checks what they show and when. The sprite tests send show and hide calls to a
 * manager on the page root and read the result from the sprite's status, its image and a marker
 * object that its finished-loading call switches on. The layout tests switch a row on and count
 * the frames until its layout components go off. The screen scale is tested as a plain function,
 * without a world. The time scale and the sprite resolver are process-wide, so they are put back
 * after each sprite test.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/ui/widgets/dynamic_sprite.h"
#include "game/ui/widgets/dynamic_sprite_manager.h"
#include "game/ui/widgets/full_screen_support.h"
#include "game/ui/widgets/layout_group_delayed_disable.h"

namespace {

using eStatus = cDynamicSprite::eStatus;

// A page root with the manager, over two pictures: one fading by its
// colour, one that is not wanted. Loads resolve against a made-up skin.
class DynamicSpriteTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetScale(1);
        // rfind with position 0 is a prefix test: "zone/SAND_map" resolves, "missing/picture" does
        // not.
        cSpriteReference::SetResolver([](const std::string& name) { return name.rfind("zone/", 0) == 0; });
        m_Root = &engine::CreateObject("Page");
        m_Manager = &m_Root->AddComponent<cDynamicSpriteManager>();
        m_Sprite = &Picture("Backdrop", "zone/SAND_map");
        m_Unwanted = &Picture("Unwanted", "zone/SNOW_map");
        // Set before OnAwake and the first show, so the manager meets this picture already
        // unwanted.
        m_Unwanted->m_DynamicSpriteActive = false;
        m_Marker = &engine::CreateObject("Marker");
        m_Marker->SetActive(false);
        m_Sprite->m_OnFinishedLoading.push_back({m_Marker, sSpriteLoadedCall::eAction::ACTIVATE});
        // The test wakes the components by hand, the sprites first and the manager last.
        for (cDynamicSprite* sprite : {m_Sprite, m_Unwanted}) sprite->OnAwake();
        m_Manager->OnAwake();
    }
    void TearDown() override {
        cSpriteReference::SetResolver(nullptr);
        engine::Time::SetScale(1);
    }
    // Makes a child of the page root with an opaque white image. An alpha of 0 seen later is
    // therefore the widget's doing and not the starting colour.
    cDynamicSprite& Picture(const std::string& name, const std::string& sprite) {
        engine::Object& object = engine::CreateObject(name, &m_Root->GetTransform());
        object.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
        auto& dynamic = object.AddComponent<cDynamicSprite>();
        dynamic.m_Asset = cSpriteReference(sprite);
        return dynamic;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_World.Frame(1.0f / 60);
    }
    engine::Image& ImageOf(cDynamicSprite& sprite) { return *sprite.GetObject().GetComponent<engine::Image>(); }

    // Built with the fixture, so it exists before SetUp creates its objects. The pointers below
    // are plain references to those objects and components and own nothing.
    engine::World m_World;
    engine::Object* m_Root = nullptr;
    engine::Object* m_Marker = nullptr;
    cDynamicSpriteManager* m_Manager = nullptr;
    cDynamicSprite* m_Sprite = nullptr;
    cDynamicSprite* m_Unwanted = nullptr;
};

TEST_F(DynamicSpriteTest, AShowLoadsFadesInAndAHideReleasesThreeSecondsLater) {
    m_Manager->OnStartShowing();
    EXPECT_EQ(m_Sprite->m_Status, eStatus::LOADING);
    EXPECT_FALSE(m_Unwanted->GetObject().ActiveSelf()) << "a sprite not wanted is switched off";
    // The picture was opaque when made, so the show itself has to hide it while the load is
    // pending.
    EXPECT_EQ(ImageOf(*m_Sprite).GetColor().a, 0);
    Frames(1);
    EXPECT_EQ(m_Sprite->m_Status, eStatus::USED);
    EXPECT_EQ(ImageOf(*m_Sprite).ShownSprite(), "zone/SAND_map");
    EXPECT_TRUE(m_Marker->ActiveSelf()) << "the finished-loading call ran";
    // Six frames, 0.1 s, have passed since the show. The image is opaque by now while the sprite's
    // own m_Alpha is still on its way to 1, so the two must not be taken for the same value.
    Frames(5);
    EXPECT_FLOAT_EQ(ImageOf(*m_Sprite).GetColor().a, 1) << "the colour fade sums, so it is done early";
    EXPECT_LT(m_Sprite->m_Alpha, 1);

    m_Manager->OnHide();
    // The two waits bracket the three-second delay: 170 frames are 2.83 s, still loaded, and 190
    // are 3.17 s, released.
    Frames(170);  // 2.8 s
    EXPECT_EQ(m_Sprite->m_Status, eStatus::USED);
    Frames(20);
    EXPECT_EQ(m_Sprite->m_Status, eStatus::NOT_USED);
    EXPECT_EQ(ImageOf(*m_Sprite).ShownSprite(), "");
    // With nothing left to unload the manager comes to rest too.
    EXPECT_FALSE(m_Manager->IsRunning());
}

TEST_F(DynamicSpriteTest, ShowingAgainSoonKeepsTheSpriteAndFiresItsCallAgain) {
    m_Manager->OnStartShowing();
    Frames(2);
    m_Manager->OnHide();
    // One second, well inside the three-second delay, so the sprite is still loaded when the page
    // is shown again.
    Frames(60);
    // Switched off by hand, so that finding it on below can only come from the second show.
    m_Marker->SetActive(false);
    m_Manager->OnStartShowing();
    // No frame runs between the show and these checks: a sprite still held is USED at once and its
    // call runs inside OnStartShowing.
    EXPECT_EQ(m_Sprite->m_Status, eStatus::USED);
    EXPECT_TRUE(m_Marker->ActiveSelf());
    // Five seconds, past the point where the first hide would have released the sprite.
    Frames(300);
    EXPECT_EQ(m_Sprite->m_Status, eStatus::USED) << "the unloading was cancelled";
}

TEST_F(DynamicSpriteTest, FrozenTimeHoldsTheUnloading) {
    m_Manager->OnStartShowing();
    Frames(2);
    m_Manager->OnHide();
    engine::Time::SetScale(0);
    // 400 frames are 6.7 s of unscaled time, more than twice the delay, yet none of it counts at
    // scale 0.
    Frames(400);
    EXPECT_EQ(m_Sprite->m_Status, eStatus::USED);
    engine::Time::SetScale(1);
    // 3.17 s at normal speed, enough for the whole delay to run after the thaw.
    Frames(190);
    EXPECT_EQ(m_Sprite->m_Status, eStatus::NOT_USED);
}

TEST_F(DynamicSpriteTest, AFailedLoadLeavesThePictureEmptyForTheNextShow) {
    // Replaces the asset after OnAwake and before the show, with a name the resolver refuses.
    m_Sprite->m_Asset = cSpriteReference("missing/picture");
    m_Manager->OnStartShowing();
    Frames(2);
    EXPECT_EQ(m_Sprite->m_Status, eStatus::NOT_USED);
    EXPECT_EQ(ImageOf(*m_Sprite).ShownSprite(), "");
    // The finished-loading call belongs to a successful load, so the marker stays off.
    EXPECT_FALSE(m_Marker->ActiveSelf());
}

TEST(FullScreenSupport, ShrinksOnlyScreensNarrowerThanNineBySixteen) {
    const engine::Vec3 authored{1, 1, 1};
    // 0.5625 is exactly 9/16: the limit itself is left alone, and so is the wider 3:4 screen
    // below.
    EXPECT_EQ(cFullScreenSupport::ScaleFor(0.5625f, authored), authored);
    EXPECT_EQ(cFullScreenSupport::ScaleFor(0.75f, authored), authored);
    const engine::Vec3 tall = cFullScreenSupport::ScaleFor(9.0f / 19.5f, authored);
    // 9 / 19.5 is 0.4615, and 0.4615 / 0.5625 gives 0.8205, used for both x and y.
    EXPECT_NEAR(tall.x, 0.8205f, 1e-3f);
    EXPECT_NEAR(tall.y, 0.8205f, 1e-3f);
    EXPECT_EQ(tall.z, 0);
}

class LayoutDelayTest : public testing::Test {
protected:
    void SetUp() override {
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        engine::Object& canvas = engine::CreateObject("UI");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        m_Row = &engine::CreateObject("Row", &canvas.GetTransform());
        // Kept inactive while its components are added, so that a test can change the settings
        // first and start the count itself by switching the row on.
        m_Row->SetActive(false);
        m_Row->AddComponent<engine::RectTransform>();
        m_Group = &m_Row->AddComponent<engine::HorizontalLayoutGroup>();
        m_Fitter = &m_Row->AddComponent<engine::ContentSizeFitter>();
        m_Delay = &m_Row->AddComponent<cLayoutGroupDelayedDisable>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_World.Frame(1.0f / 60);
    }
    engine::World m_World;
    engine::Object* m_Row = nullptr;
    engine::HorizontalLayoutGroup* m_Group = nullptr;
    engine::ContentSizeFitter* m_Fitter = nullptr;
    cLayoutGroupDelayedDisable* m_Delay = nullptr;
};

TEST_F(LayoutDelayTest, LaysOutThreeFramesThenOnceOnly) {
    m_Row->SetActive(true);
    // The layout is still on after the third frame and goes off in the fourth, together with the
    // fitter.
    Frames(3);
    EXPECT_TRUE(m_Group->Enabled());
    Frames(1);
    EXPECT_FALSE(m_Group->Enabled());
    EXPECT_FALSE(m_Fitter->Enabled());
    // Tries both ways of starting over, a new activation and a refresh; neither may switch the
    // group back on.
    m_Row->SetActive(false);
    m_Row->SetActive(true);
    m_Delay->OnRefresh();
    Frames(10);
    EXPECT_FALSE(m_Group->Enabled()) << "laid out once in the object's life";
}

TEST_F(LayoutDelayTest, WithoutTriggerOnceARefreshLaysOutAgainButLeavesTheFitterOff) {
    // Has to be set before the row is first switched on, since that starts the layout.
    m_Delay->m_TriggerOnce = false;
    m_Row->SetActive(true);
    Frames(4);
    ASSERT_FALSE(m_Group->Enabled());
    m_Delay->OnRefresh();
    // The group is back on within OnRefresh, before a frame has run, and then gets the same four
    // frames as the first time.
    EXPECT_TRUE(m_Group->Enabled());
    EXPECT_FALSE(m_Fitter->Enabled());
    Frames(4);
    EXPECT_FALSE(m_Group->Enabled());
}

}  // namespace
