/*
 * Rolls the special bullet reels in a page built by hand and checks which offers come up, when
 * each reel stops and which icon it rests on. The fixture makes the buttons and hands their parts
 * to the screen, which picks the offers in OnStartShowing and gives the chosen spinners their
 * selection index. World frames then drive the reels, and the tests go from an offer back to its
 * spinner through that index. The mapping from bullet to fired kind and the snapping arithmetic
 * are tested without any rolling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/common/object_type.h"
#include "game/core/core.h"
#include "game/ui/animators/transform_auto_position.h"
#include "game/ui/bullets/special_bullets_screen.h"
#include "game/ui/bullets/special_bullets_spinner.h"

namespace {

using Enums::eSpecialBullet;

// The page built in code: five buttons in a row, each with a vertical
// three-slot reel and a shine, as the content lays them out.
class SpecialBulletsTest : public testing::Test {
protected:
    // The order matters: the screen's OnAwake comes last, when all five buttons, spinners, shines
    // and icon names are in its fields. The loop casts 0 to 4 to the enum, so the names array has
    // to follow the order of the enumerators.
    void SetUp() override {
        Core::ClearSlots();
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        engine::Object& canvas = engine::CreateObject("UI");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        m_Page = &engine::CreateObject("Page", &canvas.GetTransform());
        m_Page->AddComponent<engine::RectTransform>();
        m_Screen = &m_Page->AddComponent<cSpecialBulletsScreen>();
        m_Row = &engine::CreateObject("Row", &m_Page->GetTransform());
        m_Row->AddComponent<engine::RectTransform>();
        const char* names[] = {"FIRE", "FAST", "ICE", "ELECTRIC", "EXPLOSIVE"};
        for (int i = 0; i < 5; ++i) AddButton(eSpecialBullet(i), names[i]);
        m_Screen->OnAwake();
    }
    // Core's slots are static and outlive the fixture, so they are emptied on both sides of a
    // test.
    void TearDown() override { Core::ClearSlots(); }

    // Builds one button and stores its parts in the screen's fields for that bullet. The object
    // stays inactive here; showing the page is what switches the offered ones on.
    void AddButton(eSpecialBullet bullet, const std::string& name) {
        engine::Object& object = engine::CreateObject(name, &m_Row->GetTransform());
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto& button = object.AddComponent<engine::Button>();
        auto& spinner = object.AddComponent<cSpecialBulletsSpinner>();
        // The curve falls from 1 to 0 and is flat at its end, so the reel slows down as it comes
        // to rest.
        spinner.m_DistanceCurve = engine::Curve({{0, 1, 0, -3}, {1, 0, 0, 0}});
        for (size_t i = 0; i < 3; ++i) {
            engine::Object& slot = engine::CreateObject("Icon" + std::to_string(i), &object.GetTransform());
            auto& rect = slot.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({130, 130});
            // Rect and image of a slot share an index, which lets MiddleIcon find a slot by its
            // position and read the sprite from the other array.
            spinner.m_IconRects[i] = &rect;
            spinner.m_Icons[i] = &slot.AddComponent<engine::Image>();
        }
        engine::Object& shine = engine::CreateObject("Shine", &object.GetTransform());
        shine.AddComponent<engine::RectTransform>();
        auto& sweep = shine.AddComponent<cTransformAutoPositionUI>();
        const std::string icon = "bullet/" + name;
        switch (bullet) {
            case eSpecialBullet::FIRE_BULLET:
                m_Screen->m_ButtonFire = &button, m_Screen->m_FireSpinner = &spinner, m_Screen->m_FireShine = &sweep;
                m_Screen->m_FireBulletIcon = icon;
                break;
            case eSpecialBullet::FAST_BULLET:
                m_Screen->m_ButtonFast = &button, m_Screen->m_FastSpinner = &spinner, m_Screen->m_FastShine = &sweep;
                m_Screen->m_FastBulletIcon = icon;
                break;
            case eSpecialBullet::ICE_BULLET:
                m_Screen->m_ButtonIce = &button, m_Screen->m_IceSpinner = &spinner, m_Screen->m_IceShine = &sweep;
                m_Screen->m_IceBulletIcon = icon;
                break;
            case eSpecialBullet::ELECTRIC_BULLET:
                m_Screen->m_ButtonElectric = &button, m_Screen->m_ElectricSpinner = &spinner;
                m_Screen->m_ElectricShine = &sweep, m_Screen->m_ElectricBulletIcon = icon;
                break;
            // Explosive is the default case, so any value outside the four above would also
            // overwrite the explosive fields.
            default:
                m_Screen->m_ButtonExplosive = &button, m_Screen->m_ExplosiveSpinner = &spinner;
                m_Screen->m_ExplosiveShine = &sweep, m_Screen->m_ExplosiveBulletIcon = icon;
                break;
        }
    }
    // Finds the reel that shows an offer by looking up each spinner's selection index in the
    // screen. Spinners without an index or on an inactive button are passed over before the
    // lookup. Returns null when no reel shows the bullet.
    cSpecialBulletsSpinner* SpinnerFor(eSpecialBullet bullet) {
        for (size_t i = 0; i < m_Row->GetTransform().ChildCount(); ++i) {
            auto* spinner = m_Row->GetTransform().Child(i).GetObject().GetComponent<cSpecialBulletsSpinner>();
            if (spinner && spinner->m_SelectionIndex >= 0 && spinner->GetObject().ActiveSelf() &&
                m_Screen->GetSelectionOption(spinner->m_SelectionIndex) == bullet)
                return spinner;
        }
        return nullptr;
    }
    // The slot that rests at the reel's middle.
    std::string MiddleIcon(cSpecialBulletsSpinner& spinner) {
        // Half a unit of slack absorbs float error, and it is far less than the height of a slot,
        // so a neighbour cannot pass for the middle one. The result is empty while no slot rests
        // there.
        for (size_t i = 0; i < 3; ++i)
            if (std::abs(spinner.m_IconRects[i]->AnchoredPosition().y) < 0.5f) return spinner.m_Icons[i]->ShownSprite();
        return {};
    }

    // Owns the scene; the pointers below refer to objects living in it and are valid for one test.
    engine::World m_World;
    engine::Object* m_Page = nullptr;
    engine::Object* m_Row = nullptr;
    cSpecialBulletsScreen* m_Screen = nullptr;
};

TEST_F(SpecialBulletsTest, ThreeDifferentOffersStopInOrderOnTheirOwnIcons) {
    m_Screen->OnStartShowing();
    std::set<eSpecialBullet> offers;
    // A set drops duplicates, so a size of 3 proves that the offers differ. Index 3 lies past the
    // last offer and gives NOT_SET.
    for (int i = 0; i < 3; ++i) offers.insert(m_Screen->GetSelectionOption(i));
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(m_Screen->GetSelectionOption(3), eSpecialBullet::NOT_SET);

    // Shown in offer order: the offers are the last three children.
    const engine::Transform& row = m_Row->GetTransform();
    // The row has five children, so the three offers sit at indices 2, 3 and 4, with the two
    // unused buttons ahead of them.
    for (int i = 0; i < 3; ++i) {
        const auto* spinner = row.Child(size_t(2 + i)).GetObject().GetComponent<cSpecialBulletsSpinner>();
        EXPECT_EQ(spinner->m_SelectionIndex, i);
        EXPECT_TRUE(spinner->GetObject().ActiveSelf());
    }

    // Turns seconds into whole frames of 1/60 s: 2.15 s is 129 frames, 0.1 s is 6 and 0.4 s is 24,
    // which adds up to 159 frames or 2.65 s.
    auto frames = [&](float seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) m_World.Frame(1.0f / 60);
    };
    frames(2.15f);
    EXPECT_TRUE(SpinnerFor(m_Screen->GetSelectionOption(0))->IsRolling());
    frames(0.1f);  // 2.25 s: the first has stopped, the others still roll
    EXPECT_FALSE(SpinnerFor(m_Screen->GetSelectionOption(0))->IsRolling());
    EXPECT_TRUE(SpinnerFor(m_Screen->GetSelectionOption(1))->IsRolling());
    // The first reel is at rest here, yet its shine must wait until the last one stops.
    EXPECT_FALSE(m_Screen->m_ShineEffect[0]->Enabled());
    frames(0.4f);  // 2.65 s: all three have stopped, and the shines run
    for (int i = 0; i < 3; ++i) {
        const eSpecialBullet offer = m_Screen->GetSelectionOption(i);
        cSpecialBulletsSpinner* spinner = SpinnerFor(offer);
        ASSERT_NE(spinner, nullptr);
        EXPECT_FALSE(spinner->IsRolling());
        EXPECT_EQ(MiddleIcon(*spinner), m_Screen->GetBulletSprite(offer)) << "offer " << i;
        EXPECT_TRUE(m_Screen->m_ShineEffect[size_t(i)]->Enabled());
        // The shines start one after another, with delays of 0, 0.4 and 0.8 s in offer order.
        EXPECT_FLOAT_EQ(m_Screen->m_ShineEffect[size_t(i)]->m_InitialDelay.x, 0.4f * float(i));
    }
}

TEST_F(SpecialBulletsTest, TheChosenBulletNamesTheKindThePlayerFires) {
    struct Case {
        eSpecialBullet bullet;
        int kind;
    };
    for (const Case& c : {Case{eSpecialBullet::NOT_SET, -1}, Case{eSpecialBullet::FIRE_BULLET, 26},
                          Case{eSpecialBullet::FAST_BULLET, 42}, Case{eSpecialBullet::ICE_BULLET, 35},
                          Case{eSpecialBullet::ELECTRIC_BULLET, 36}, Case{eSpecialBullet::EXPLOSIVE_BULLET, 37}}) {
        // The selection is written straight into the field, so the mapping is checked without a
        // roll or a button press. No selection maps to -1.
        m_Screen->m_SelectedBullet = c.bullet;
        EXPECT_EQ(m_Screen->GetBulletType(), c.kind);
    }
    m_Screen->ResetSelection();
    EXPECT_EQ(m_Screen->GetBulletSprite(), "");
}

// Snap divides the offset by the pitch, rounds and multiplies back: 190 / 194 is about 0.98, which
// goes to 1 and so to 194. The second case tells the rounding modes apart, since rounding halves
// away from zero would give -194 instead of 0.
TEST(SpinnerSnap, RestsOnTheNearestSlotWithHalvesToEven) {
    EXPECT_FLOAT_EQ(cSpecialBulletsSpinner::Snap(190, 194), 194);
    EXPECT_FLOAT_EQ(cSpecialBulletsSpinner::Snap(-97, 194), 0);    // -0.5 pitch goes to 0
    EXPECT_FLOAT_EQ(cSpecialBulletsSpinner::Snap(291, 194), 388);  // 1.5 pitches go to 2
}

}  // namespace
