/*
 * Drives the gameplay HUD through its public calls and checks sound, widget visibility, timed
 * fades and the pool of offscreen markers. A test makes the HUD, assigns just the widgets it needs
 * and then calls OnAwake; those that depend on the ammunition test start the A/B set before that.
 * Time passes through Frames, whose count and step give the seconds named in the checks. Values in
 * mid-fade are compared with a tolerance, end values exactly or nearly so.
 */
#include "game/ui/hud/gameplay_screen.h"

#include "engine/scene/time.h"
#include "game/common/offscreen_indicator.h"
#include "game/ui/hud/offscreen_indicator_ui.h"
#include "hud_fixture.h"

namespace {

class GameplayScreenTest : public HudFixture {};

TEST_F(GameplayScreenTest, TheAmbientLoopNeverDoubles) {
    cGameplayScreen& hud = MakeHud();
    hud.OnAwake();
    hud.SetAmbientActive(true);
    int first = hud.AmbientSoundId();
    // An id of -1 means that no loop is playing.
    ASSERT_NE(first, -1);
    // Sound switched off and on again on the pause page starts it once more.
    hud.SetAmbientActive(true);
    // The replaced loop gets two frames to give up its channel before the channels are counted.
    // One channel with a new id shows that the loop was restarted and not stacked.
    Frames(2, 0.02f);
    EXPECT_EQ(m_Audio->UsedChannelCount(), 1u);
    EXPECT_NE(hud.AmbientSoundId(), first);
    hud.SetAmbientActive(false);
    Frames(2, 0.02f);
    EXPECT_EQ(m_Audio->UsedChannelCount(), 0u);
}

// Revive turns the opening state round: the hint and settings shortcut go, and the ammunition
// holder appears although it was hidden at the start of this mission.
TEST_F(GameplayScreenTest, ARevivePutsThePlayWidgetsBack) {
    StartTests(R"({"ABConfig": {"ammoLimit": true}})");
    cGameplayScreen& hud = MakeHud();
    hud.m_TapToPlayText = &Widget("TapToPlay");
    hud.m_SettingsButton = &Widget("Settings");
    hud.m_AmmoLimitHolder = &Widget("AmmoLimit");
    hud.OnAwake();
    hud.OnStartShowing();  // mission index 0: hint and settings shortcut on, ammunition off
    ASSERT_TRUE(hud.m_SettingsButton->ActiveSelf());
    ASSERT_FALSE(hud.m_AmmoLimitHolder->ActiveSelf());
    hud.Revive();
    EXPECT_FALSE(hud.m_TapToPlayText->ActiveSelf());
    EXPECT_FALSE(hud.m_SettingsButton->ActiveSelf());
    EXPECT_TRUE(hud.m_AmmoLimitHolder->ActiveSelf());
}

TEST_F(GameplayScreenTest, TheTrailWaitsThenFollowsAndTheFrameEndsItsPulse) {
    cGameplayScreen& hud = MakeHud();
    hud.m_HPBar = &Widget<engine::Slider>("HP");
    hud.m_HPBarTrail = &Widget<engine::Slider>("Trail");
    hud.m_LowHealthFrame = &Widget<engine::Image>("LowHealth");
    hud.m_HPBar->SetValue(1);
    hud.m_HPBarTrail->SetValue(1);
    // Switched off beforehand, so that finding it on can only be the work of SetHPBar.
    hud.m_LowHealthFrame->SetEnabled(false);
    hud.OnAwake();

    hud.SetHPBar(0.4f);  // below the 0.5 warning
    EXPECT_TRUE(hud.m_LowHealthFrame->Enabled());
    Frames(10, 0.02f);  // 0.2 s: still waiting
    EXPECT_FLOAT_EQ(hud.m_HPBarTrail->Value(), 1);
    Frames(15, 0.02f);  // 0.5 s in all: 0.25 s of delay, 0.25 s of fall
    // The trail falls by 1 per second, so 0.25 s takes it from 1 to 0.75. A frame moves it by
    // 0.02, which the tolerance covers. The next 50 frames are a full second, more than the
    // remaining 0.35 needs.
    EXPECT_NEAR(hud.m_HPBarTrail->Value(), 0.75f, 0.03f);
    Frames(50, 0.02f);
    EXPECT_FLOAT_EQ(hud.m_HPBarTrail->Value(), 0.4f);

    // 0.8 is above the warning level, but the frame stays on until its pulse is over; 60 frames,
    // or 1.2 s, are enough for that.
    hud.SetHPBar(0.8f);  // healed: the running pulse finishes first
    EXPECT_TRUE(hud.m_LowHealthFrame->Enabled());
    Frames(60, 0.02f);
    EXPECT_FALSE(hud.m_LowHealthFrame->Enabled());
}

// With the time scale at 0, ten frames must leave the overlay at full alpha. At scale 1 the
// overlay loses 2 per second and the arrow 1 per second, so 0.25 s leaves 0.5 and 0.75.
TEST_F(GameplayScreenTest, HitFeedbackFadesOnScaledTime) {
    cGameplayScreen& hud = MakeHud();
    hud.m_HitOverlay = &Widget<engine::CanvasGroup>("HitOverlay");
    hud.m_HitDirection = &Widget<engine::CanvasGroup>("HitDirection");
    engine::Transform& attacker = engine::CreateObject("Attacker").GetTransform();
    hud.OnAwake();
    // No camera: the attacker counts as the screen centre, atan2(0, 0) = 0.
    hud.ShowHitOverlay(&attacker);
    EXPECT_FLOAT_EQ(hud.m_HitOverlay->m_Alpha, 1);
    // Euler angles read back in the range from 0 to 360, so a turn of -90 shows as 270.
    EXPECT_NEAR(hud.m_HitDirection->GetTransform().LocalEulerAngles().z, 270, 0.01f);  // -90
    engine::Time::SetScale(0);
    Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(hud.m_HitOverlay->m_Alpha, 1);
    engine::Time::SetScale(1);
    Frames(5, 0.05f);  // 0.25 s: the overlay halves, the arrow loses a quarter
    EXPECT_NEAR(hud.m_HitOverlay->m_Alpha, 0.5f, 0.01f);
    EXPECT_NEAR(hud.m_HitDirection->m_Alpha, 0.75f, 0.01f);
}

TEST_F(GameplayScreenTest, SpecialWaveBannersFollowTheAmmunitionTest) {
    StartTests(R"({"ABConfig": {"ammoLimit": true}})");
    cGameplayScreen& hud = MakeHud();
    hud.m_SpecialWaveWarningHolder = &Widget("Plain");
    hud.m_SpecialWaveWarningText = &Widget<engine::Text>("PlainText");
    hud.m_AmmoLimitSpecialWaveWarningHolder = &Widget("Ammo");
    hud.m_AmmoLimitSpecialWaveWarningText = &Widget<engine::Text>("AmmoText");
    hud.m_AmmoLimitExtraBulletsText = &Widget<engine::Text>("Extra");
    hud.OnAwake();

    // With the ammunition test on, a plane wave uses the banner that also shows the extra bullets.
    // Both labels end up with the same words, whichever holder is visible.
    hud.ShowSpecialWaveWarning(Enums::eSpecialWaveType::PLANE);
    EXPECT_TRUE(hud.m_AmmoLimitSpecialWaveWarningHolder->ActiveSelf());
    EXPECT_FALSE(hud.m_SpecialWaveWarningHolder->ActiveSelf());
    EXPECT_EQ(hud.m_AmmoLimitExtraBulletsText->GetText(), "+100");
    EXPECT_EQ(hud.m_AmmoLimitSpecialWaveWarningText->GetText(), hud.m_SpecialWaveWarningText->GetText());
    // 31 frames of 0.1 s are 3.1 s, by which time the banner has hidden itself.
    Frames(31, 0.1f);
    EXPECT_FALSE(hud.m_AmmoLimitSpecialWaveWarningHolder->ActiveSelf());

    // The marker word shows whether a call writes the label: PARATROOPER replaces it and uses the
    // plain banner even with the ammunition test on, while COUNT leaves it alone.
    hud.m_SpecialWaveWarningText->SetText("kept");
    hud.ShowSpecialWaveWarning(Enums::eSpecialWaveType::PARATROOPER);
    EXPECT_TRUE(hud.m_SpecialWaveWarningHolder->ActiveSelf());
    EXPECT_NE(hud.m_SpecialWaveWarningText->GetText(), "kept");  // the "LookUp" text
    hud.m_SpecialWaveWarningText->SetText("kept");
    hud.ShowSpecialWaveWarning(Enums::eSpecialWaveType::COUNT);
    EXPECT_EQ(hud.m_SpecialWaveWarningText->GetText(), "kept");
}

// A target that lives on a scene object, as enemies and pickups do.
class cProbeTarget : public engine::Component, public IOffscreenIndicator {
    ENGINE_COMPONENT(cProbeTarget)
public:
    bool IsActive() override { return alive; }
    bool IsFriendly() override { return friendly; }
    engine::Vec3 GetPosition() override { return GetTransform().Position(); }
    // Public so that a test can end the target's life without destroying its object.
    bool alive = true;
    bool friendly = false;
};

// The marker placed in the scene is both the template and the first member of the pool, so OnAwake
// hides it. The first registration takes it and the second needs a copy, which makes two markers
// and not three.
TEST_F(GameplayScreenTest, TheMarkerPoolGrowsAndTakesMarkersBack) {
    cGameplayScreen& hud = MakeHud();
    engine::Object& holder = Widget("Markers");
    hud.m_IndicatorsHolder = &holder.GetTransform();
    engine::Object& first = engine::CreateObject("Marker", &holder.GetTransform());
    first.AddComponent<engine::RectTransform>();
    auto& icon = first.AddComponent<engine::Image>();
    auto& marker = first.AddComponent<cOffscreenIndicatorUI>();
    marker.m_Icon = &icon;
    marker.m_Positive = "marker_friend";
    marker.m_Negative = "marker_enemy";
    hud.m_IndicatorTemplate = &marker;
    hud.OnAwake();
    EXPECT_FALSE(first.ActiveSelf());

    auto& enemy = engine::CreateObject("Enemy").AddComponent<cProbeTarget>();
    auto& pickup = engine::CreateObject("Pickup").AddComponent<cProbeTarget>();
    pickup.friendly = true;
    hud.RegisterIndicator(&enemy);
    hud.RegisterIndicator(&pickup);  // none free: a copy under the holder
    std::vector<cOffscreenIndicatorUI*> markers;
    holder.GetComponentsInChildren(markers);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->Target(), &enemy);
    // The two m_Icon pointers show different sprites, so the copy points at its own image and not
    // at the template's.
    EXPECT_EQ(markers[1]->m_Icon->OverrideSprite(), "marker_friend");
    EXPECT_EQ(markers[0]->m_Icon->OverrideSprite(), "marker_enemy");

    // The targets leave in two ways: one stays in the scene but reports inactive, the other is
    // destroyed with its object. The HUD has to notice both within two frames and hide and free
    // their markers.
    enemy.alive = false;
    m_World.Destroy(pickup.GetObject());
    Frames(2, 0.02f);
    EXPECT_EQ(hud.IndicatorGroup().AvailableCount(), 2u);
    EXPECT_FALSE(markers[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(markers[1]->GetObject().ActiveSelf());
}

}  // namespace
