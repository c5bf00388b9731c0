/*
 * Draws three bullet kinds for the page, lays out their buttons and turns a watched video into the
 * chosen bullet. OnAwake fills the shuffle bag and binds the buttons once; OnStartShowing then
 * makes a new offer each time the page is shown. Switching a button on starts its spinner, which
 * comes back through Instance for its offer and sprites, and the reel with index 2 calls
 * StartShine when it stops. ButtonPressed goes through its checks to the video, whose callback
 * stores the selection and starts the level.
 */
#include "game/ui/bullets/special_bullets_screen.h"

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/content/enum_info.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/player/combat/special_bullets.h"
#include "game/ui/animators/transform_auto_position.h"
#include "game/ui/bullets/special_bullets_spinner.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/pages/gdpr_popup_marker.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cSpecialBulletsScreen)

using eSpecialBullet = Enums::eSpecialBullet;
using eRewardedAd = cAdsManager::eRewardedAd;

namespace {
// The kinds that are bound, hidden and drawn. A new kind also needs a case in each of the four
// lookups below, which otherwise give null or an empty sprite for it.
constexpr eSpecialBullet kBullets[] = {eSpecialBullet::FIRE_BULLET, eSpecialBullet::FAST_BULLET,
                                       eSpecialBullet::ICE_BULLET, eSpecialBullet::ELECTRIC_BULLET,
                                       eSpecialBullet::EXPLOSIVE_BULLET};
constexpr float kShineStagger = 0.4f;  // s between the offers' shines
}  // namespace

void cSpecialBulletsScreen::Describe(engine::Fields<cSpecialBulletsScreen>& fields) {
    using S = cSpecialBulletsScreen;
    fields.Add("m_ButtonFire", &S::m_ButtonFire).Required();
    fields.Add("m_ButtonFast", &S::m_ButtonFast).Required();
    fields.Add("m_ButtonIce", &S::m_ButtonIce).Required();
    fields.Add("m_ButtonElectric", &S::m_ButtonElectric).Required();
    fields.Add("m_ButtonExplosive", &S::m_ButtonExplosive).Required();
    fields.Add("m_FireSpinner", &S::m_FireSpinner).Required();
    fields.Add("m_FastSpinner", &S::m_FastSpinner).Required();
    fields.Add("m_IceSpinner", &S::m_IceSpinner).Required();
    fields.Add("m_ElectricSpinner", &S::m_ElectricSpinner).Required();
    fields.Add("m_ExplosiveSpinner", &S::m_ExplosiveSpinner).Required();
    // The shines are the one group not marked Required, so ShineOf can give null and its callers
    // check for that.
    fields.Add("m_FireShine", &S::m_FireShine);
    fields.Add("m_FastShine", &S::m_FastShine);
    fields.Add("m_IceShine", &S::m_IceShine);
    fields.Add("m_ElectricShine", &S::m_ElectricShine);
    fields.Add("m_ExplosiveShine", &S::m_ExplosiveShine);
    fields.Add("m_FireBulletIcon", &S::m_FireBulletIcon).Required();
    fields.Add("m_FastBulletIcon", &S::m_FastBulletIcon).Required();
    fields.Add("m_IceBulletIcon", &S::m_IceBulletIcon).Required();
    fields.Add("m_ElectricBulletIcon", &S::m_ElectricBulletIcon).Required();
    fields.Add("m_ExplosiveBulletIcon", &S::m_ExplosiveBulletIcon).Required();
}

// Null for NOT_SET as well as for an unfilled reference, so callers test the result.
engine::Button* cSpecialBulletsScreen::ButtonOf(eSpecialBullet type) const {
    switch (type) {
        case eSpecialBullet::FIRE_BULLET:
            return m_ButtonFire.Get();
        case eSpecialBullet::FAST_BULLET:
            return m_ButtonFast.Get();
        case eSpecialBullet::ICE_BULLET:
            return m_ButtonIce.Get();
        case eSpecialBullet::ELECTRIC_BULLET:
            return m_ButtonElectric.Get();
        case eSpecialBullet::EXPLOSIVE_BULLET:
            return m_ButtonExplosive.Get();
        default:
            return nullptr;
    }
}

cSpecialBulletsSpinner* cSpecialBulletsScreen::SpinnerOf(eSpecialBullet type) const {
    switch (type) {
        case eSpecialBullet::FIRE_BULLET:
            return m_FireSpinner.Get();
        case eSpecialBullet::FAST_BULLET:
            return m_FastSpinner.Get();
        case eSpecialBullet::ICE_BULLET:
            return m_IceSpinner.Get();
        case eSpecialBullet::ELECTRIC_BULLET:
            return m_ElectricSpinner.Get();
        case eSpecialBullet::EXPLOSIVE_BULLET:
            return m_ExplosiveSpinner.Get();
        default:
            return nullptr;
    }
}

cTransformAutoPositionUI* cSpecialBulletsScreen::ShineOf(eSpecialBullet type) const {
    switch (type) {
        case eSpecialBullet::FIRE_BULLET:
            return m_FireShine.Get();
        case eSpecialBullet::FAST_BULLET:
            return m_FastShine.Get();
        case eSpecialBullet::ICE_BULLET:
            return m_IceShine.Get();
        case eSpecialBullet::ELECTRIC_BULLET:
            return m_ElectricShine.Get();
        case eSpecialBullet::EXPLOSIVE_BULLET:
            return m_ExplosiveShine.Get();
        default:
            return nullptr;
    }
}

// Takes the kind as an argument because the spinners ask for sprites of kinds that are not
// selected; the overload without one uses m_SelectedBullet.
std::string cSpecialBulletsScreen::GetBulletSprite(eSpecialBullet type) const {
    switch (type) {
        case eSpecialBullet::FIRE_BULLET:
            return m_FireBulletIcon;
        case eSpecialBullet::FAST_BULLET:
            return m_FastBulletIcon;
        case eSpecialBullet::ICE_BULLET:
            return m_IceBulletIcon;
        case eSpecialBullet::ELECTRIC_BULLET:
            return m_ElectricBulletIcon;
        case eSpecialBullet::EXPLOSIVE_BULLET:
            return m_ExplosiveBulletIcon;
        default:
            return {};
    }
}

int cSpecialBulletsScreen::GetBulletType() const { return int(SpecialBulletType(m_SelectedBullet)); }

eSpecialBullet cSpecialBulletsScreen::GetSelectionOption(int i) const {
    // Valid indexes are 0 to 2. A wrong one is logged and answered with NOT_SET, the same value
    // the entries hold before the page is first shown.
    if (i < 0 || i >= int(m_SelectionAvailable.size())) {
        engine::log::Error("Selection option out of range: {} (allowed range <0,2>)", i);
        return eSpecialBullet::NOT_SET;
    }
    return m_SelectionAvailable[size_t(i)];
}

void cSpecialBulletsScreen::OnAwake() {
    Instance = this;
    // Emptied first so that a second awake does not put each kind in the bag twice.
    m_RandomBullet.Clear();
    for (eSpecialBullet bullet : kBullets) {
        m_RandomBullet.Add(bullet);
        // The kind is captured by value, since the loop variable is gone by the time of a click.
        if (engine::Button* button = ButtonOf(bullet)) button->OnClick().Add([this, bullet] { ButtonPressed(bullet); });
    }
}

void cSpecialBulletsScreen::OnDestroy() {
    // Lets go of Instance only while it still points here, so a newer screen that has taken it
    // over keeps it.
    if (Instance.Get() == this) Instance = nullptr;
}

void cSpecialBulletsScreen::OnStartShowing() {
    // Drops the choice and the icon of an earlier showing, so a level begun without a video does
    // not inherit them.
    m_SelectedBullet = eSpecialBullet::NOT_SET;
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->ShowSpecialBulletsIcon({});
    // Hides all five, not just the last three offers. This also means the buttons drawn below go
    // from inactive to active, which is what starts their spinners.
    for (eSpecialBullet bullet : kBullets) {
        if (engine::Button* button = ButtonOf(bullet)) button->GetObject().SetActive(false);
        if (cTransformAutoPositionUI* shine = ShineOf(bullet)) shine->SetEnabled(false);
    }
    m_RandomBullet.Restart();
    for (int i = 0; i < 3; ++i) {
        // Relies on the bag giving three different kinds after Restart. With a repeat, one button
        // would serve two indexes and only the later one would reach its spinner.
        const eSpecialBullet bullet = m_RandomBullet.GetNext(false);
        m_SelectionAvailable[size_t(i)] = bullet;
        cTransformAutoPositionUI* shine = ShineOf(bullet);
        // Gives delays of 0, 0.4 and 0.8 s for the three offers. The shine stays disabled until
        // StartShine, so the delays are in place before it runs.
        if (shine) shine->m_InitialDelay = {kShineStagger * float(i), kShineStagger * float(i)};
        m_ShineEffect[size_t(i)] = shine;
        // Must precede SetActive below: the spinner reads its index on activation to work out how
        // far to roll.
        if (cSpecialBulletsSpinner* spinner = SpinnerOf(bullet)) spinner->SetSelectionIndex(i);
        if (engine::Button* button = ButtonOf(bullet)) {
            engine::Transform& transform = button->GetTransform();
            transform.SetLocalScale({1, 1, 1});
            // Moving each button to the end in turn leaves the three in the order of their
            // indexes, behind the hidden ones in the sibling list.
            transform.SetAsLastSibling();
            button->GetObject().SetActive(true);  // starts its spinner
        }
    }
}

void cSpecialBulletsScreen::ButtonPressed(eSpecialBullet type) {
    // Logged for each press, even one that the checks below turn down, so the line does not prove
    // that a bullet was equipped.
    engine::log::Warning("SPECIAL BULLET SELECTED: {}", engine::EnumName(type));
    cAdsManager* ads = Core::AdsManager.Get();
    const cUIManager* ui = Core::UIManager.Get();
    // A press is dropped silently when a video cannot or should not open now. Without an ads
    // manager nothing happens, whereas a missing UI manager merely skips the page checks.
    if (!ads || GDPRPopupMarker::IsPresent() || ads->IsShowingRewardedVideo()) return;
    if (ui && (ui->IsPageActive(cPage::ePage::SETTINGS_SCREEN) || ui->IsPageActive(cPage::ePage::AIRPLANE_MODE_SCREEN)))
        return;
    if (!ads->IsRewardedVideoReady(eRewardedAd::SPECIAL_BULLET)) return;
    // The callback runs later, when the page may be gone, so it holds a Ref to look the page up
    // again instead of a bare this.
    engine::Ref<cSpecialBulletsScreen> self(this);
    ads->ShowRewardedVideo(eRewardedAd::SPECIAL_BULLET, [self, type](bool succeeded) {
        // Comes before the success test, so the ads manager is told of the end after a failed
        // video too, and when the page no longer exists.
        if (cAdsManager* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(eRewardedAd::SPECIAL_BULLET);
        cSpecialBulletsScreen* page = self.Get();
        if (!succeeded || !page) return;
        // Set before the level starts, so that GetSelection and GetBulletType already answer with
        // the new bullet during the start; GetBulletSprite below reads it as well.
        page->m_SelectedBullet = type;
        if (cGameManager* game = Core::GameManager.Get()) game->StartFirstLevel();
        if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->ShowSpecialBulletsIcon(page->GetBulletSprite());
    });
}

void cSpecialBulletsScreen::StartShine() {
    // An offer without a shine left an empty reference here, which is skipped.
    for (auto& ref : m_ShineEffect)
        if (cTransformAutoPositionUI* shine = ref.Get()) shine->SetEnabled(true);
}
