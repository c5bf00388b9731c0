/*
 * Runs a crate opening from the credit of its contents to the page that follows. SetUp clears the
 * previous crate, has GiveRewards credit and queue everything, picks the model and saves, so the
 * animation afterwards only reveals what the player already owns. From then on m_LootReady and
 * m_CanSkip steer OnFrame: cards are dealt on a timer, a tap deals the rest, and a tap after that
 * closes. Closing either starts the next crate through SetUp or chooses a page from the crate type
 * and cCrateCard::m_SourcePage.
 */
#include "game/meta/crates/loot_box_screen.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/flow/input/input_manager.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/lootbox_card.h"
#include "game/meta/diorama/diorama_screen.h"
#include "game/meta/experience/experience_promotion_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"
#include "game/ui/animators/transform_auto_scale.h"

ENGINE_REGISTER_COMPONENT(cLootBoxScreen)

using Enums::eCrate;
using Enums::eCurrency;
using P = cPage::ePage;

// Maps upgrade cards only. Cash, gold and scrap have their own cases in GiveRewards and do not
// reach this table, but a new upgrade card type needs an entry here.
cLootBoxScreen::cLootBoxScreen() {
    m_CardToUpgradeType = {{Enums::eCard::WEAPON, Enums::eUpgradeType::WEAPON},
                           {Enums::eCard::SECONDARY_WEAPON, Enums::eUpgradeType::SECONDARY_WEAPON},
                           {Enums::eCard::CREW, Enums::eUpgradeType::CREW_MEMBER},
                           {Enums::eCard::DRONE, Enums::eUpgradeType::DRONE}};
}

void cLootBoxScreen::Describe(engine::Fields<cLootBoxScreen>& fields) {
    using C = cLootBoxScreen;
    fields.Add("m_UpgradeCards", &C::m_UpgradeCards);
    fields.Add("m_DollarCard", &C::m_DollarCard);
    fields.Add("m_GoldCard", &C::m_GoldCard);
    fields.Add("m_ScrapCard", &C::m_ScrapCard);
    fields.Add("m_CrateRV", &C::m_CrateRV);
    fields.Add("m_CrateSmall", &C::m_CrateSmall);
    fields.Add("m_CrateMedium", &C::m_CrateMedium);
    fields.Add("m_CrateLarge", &C::m_CrateLarge);
    fields.Add("m_RewardsIntroAnim", &C::m_RewardsIntroAnim);
    fields.Add("m_GridLayout", &C::m_GridLayout);
    fields.Add("m_ContinueText", &C::m_ContinueText);
    fields.Add("m_DoubleDollarRVButton", &C::m_DoubleDollarRVButton);
    fields.Add("m_DoubleDollarRVAmountText", &C::m_DoubleDollarRVAmountText);
    fields.Add("m_DoubleScrapRVButton", &C::m_DoubleScrapRVButton);
    fields.Add("m_DoubleScrapRVAmountText", &C::m_DoubleScrapRVAmountText);
}

void cLootBoxScreen::OnCreate() {
    // Stands before the guard so that Core::LootBoxScreen is set to this page on each call, while
    // the listeners below are added once.
    OnAwake();
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_DoubleDollarRVButton.Get()) button->OnClick().Add([this] { DoubleDollarRVButtonPressed(); });
    if (auto* button = m_DoubleScrapRVButton.Get()) button->OnClick().Add([this] { DoubleScrapRVButtonPressed(); });
    // The crate models' opening clips say when the rewards show.
    for (auto* crate : {&m_CrateRV, &m_CrateSmall, &m_CrateMedium, &m_CrateLarge}) {
        if (auto* animator = crate->Get()) {
            animator->OnEvent(*this, "ShowRewardsIntro", [this] { ShowRewardsIntro(); });
            animator->OnEvent(*this, "ShowContents", [this] { ShowContents(); });
        }
    }
}

void cLootBoxScreen::OnAwake() { Core::LootBoxScreen = this; }

void cLootBoxScreen::OnStartShowing() { SetUp(); }

// Prepares the page for one crate and also serves as the restart between several. Each list that
// GiveRewards appends to is emptied first, and the slots in use are listed first because the roll
// limits its stacks to them.
void cLootBoxScreen::SetUp() {
    m_Timer = 0;
    m_CanSkip = false;
    m_LootReady = false;
    // An opener that set no count gets one crate. PressedToClose leaves 0 behind, so this also
    // resets the next visit.
    if (m_CratesToOpen <= 0) m_CratesToOpen = 1;

    const cSettings* settings = Core::Settings.Get();
    // With the diorama unlocked in its cohort the last slot is hidden but not used: of 6 slots, 5
    // can take stacks.
    const bool spareSlot = meta_pages::IsDioramaCohort() && settings && settings->IsDioramaUnlocked();
    m_UsedUpgradeCards.clear();
    for (size_t i = 0; i < m_UpgradeCards.size(); ++i) {
        meta_pages::Show(m_UpgradeCards[i], false);
        if (!(spareSlot && i + 1 == m_UpgradeCards.size())) m_UsedUpgradeCards.push_back(m_UpgradeCards[i]);
    }
    meta_pages::Show(m_DoubleDollarRVButton, false);
    meta_pages::Show(m_DoubleScrapRVButton, false);
    meta_pages::Show(m_DollarCard, false);
    meta_pages::Show(m_GoldCard, false);
    meta_pages::Show(m_ScrapCard, false);
    meta_pages::Show(m_RewardsIntroAnim, false);
    m_RandomCard.Clear();
    m_Loot.clear();
    meta_pages::Show(m_ContinueText, false);
    m_InterchangeableCards.clear();
    m_RandomType.Clear();
    m_CardsToGive.clear();
    m_DollarReward = 0;
    m_ScrapReward = 0;

    // The roll comes before the model because it may replace the crate type and because an empty
    // deal queue ends the opening at once.
    GiveRewards();
    ChooseCrateModel();

    auto* saves = Core::SaveDataManager.Get();
    if (saves) {
        // Read after the roll, so it holds the settled type. A first crate resets the level crate
        // progress directly instead of going through CrateCollected.
        const eCrate crate = cCrateCard::m_CrateToOpen;
        if (crate == eCrate::LEVEL_COMPLETE || crate == eCrate::LEVEL_COMPLETE_V2)
            saves->CrateCollected();
        else if (crate == eCrate::FIRST_CRATE)
            saves->SaveData().m_LevelCompleteCrateProgress = 0;
        // One save covers the credited rewards and the crate progress, and it happens before the
        // player can close the page.
        saves->SaveGame();
    }
    if (auto* audio = Core::AudioManager.Get()) audio->PlayMusic(cAudioManager::Music::LOOTBOX_OPENING);
    sfx::Play(cAudioManager::Sound::CRATE_OPEN);
}

// Shows one of four models. Every type without a case of its own, level crates and the first crate
// among them, uses the small one.
void cLootBoxScreen::ChooseCrateModel() {
    engine::Ref<engine::Animator>* chosen = &m_CrateSmall;
    switch (cCrateCard::m_CrateToOpen) {
        case eCrate::SHOP_MEDIUM:
            chosen = &m_CrateMedium;
            break;
        case eCrate::SHOP_LARGE:
            chosen = &m_CrateLarge;
            break;
        case eCrate::SHOP_RV:
            chosen = &m_CrateRV;
            break;
        default:
            break;
    }
    for (auto* crate : {&m_CrateRV, &m_CrateSmall, &m_CrateMedium, &m_CrateLarge})
        meta_pages::Show(*crate, crate == chosen);
    for (auto* crate : {&m_CrateRV, &m_CrateSmall, &m_CrateMedium, &m_CrateLarge}) {
        if (crate->Get() && crate->Get()->GetObject().ActiveSelf()) {
            m_CrateAnimator = *crate;
            break;
        }
    }
    if (auto* animator = m_CrateAnimator.Get()) animator->SetSpeed(1.2f);
    // A crate that yields nothing, or has no model to open it, is done at once.
    if (!m_CrateAnimator.Get() || m_RandomCard.HasFinished()) DealEverything();
}

void cLootBoxScreen::ShowRewardsIntro() { meta_pages::Show(m_RewardsIntroAnim, true); }

// Reveals one queued card. Moving it to the end of its siblings makes their order follow the deal,
// not the order in the layout.
void cLootBoxScreen::DealCard() {
    if (m_RandomCard.HasFinished()) return;
    engine::Ref<cLootboxCard> card = m_RandomCard.GetNext(false);
    if (auto* dealt = card.Get()) {
        dealt->GetObject().SetActive(true);
        dealt->GetTransform().SetAsLastSibling();
    }
}

// Jumps to the end of the opening, for an impatient tap or a crate with nothing to animate.
// Setting m_CanSkip stops the timed dealing in OnFrame and lets the next tap close the page.
void cLootBoxScreen::DealEverything() {
    while (!m_RandomCard.HasFinished()) DealCard();
    if (auto* intro = m_RewardsIntroAnim.Get()) {
        intro->GetObject().SetActive(true);
        intro->RestartAnimation();
        intro->FinishNow();
    }
    if (auto* animator = m_CrateAnimator.Get()) {
        const engine::AnimatorStateInfo state = animator->CurrentState();
        if (!state.name.empty()) animator->Play(std::string(state.name), 1);
    }
    meta_pages::Show(m_ContinueText, true);
    m_CanSkip = true;
    m_LootReady = true;
    sfx::Play(cAudioManager::Sound::CRATE_DROP_CARD);
}

// Deals first and reads input second, both held back during a page transition. A tap before
// m_CanSkip reveals everything, and a tap after it closes.
void cLootBoxScreen::OnFrame() {
    if (meta_pages::IsTransitioning()) return;
    if (m_LootReady && !m_CanSkip) {
        m_Timer += engine::Time::Delta();
        if (m_Timer > kDealInterval) {
            DealCard();
            sfx::Play(cAudioManager::Sound::CRATE_DROP_CARD);
            // The last card unlocks closing in the same frame. With three queued cards, the first
            // two deals restart the timer and the third shows the continue text.
            if (m_RandomCard.HasFinished()) {
                m_CanSkip = true;
                meta_pages::Show(m_ContinueText, true);
            } else {
                m_Timer = 0;
            }
        }
    }
    auto* input = Core::InputManager.Get();
    engine::Vec2 position;
    if (!input || !input->WasPressedDown(position)) return;
    // Taps outside the free area are ignored, as are those made while a rewarded video is showing,
    // so neither can close the page by accident.
    if (!CheckInput(position) || meta_pages::ShowingRewardedVideo()) return;
    if (m_CanSkip)
        PressedToClose();
    else
        DealEverything();
}

bool cLootBoxScreen::CheckInput(engine::Vec2 inputPos) {
    return meta_pages::IsFreeAreaTap(P::LOOT_BOX_SCREEN, inputPos);
}

void cLootBoxScreen::PressedToClose() {
    if (meta_pages::IsTransitioning()) return;
    // Counts the crate just finished. From 2 it drops to 1 and SetUp rolls again; from 1 it drops
    // to 0 and the page closes.
    if (--m_CratesToOpen > 0) {
        meta_pages::Show(m_CrateAnimator, false);
        SetUp();
        return;
    }
    meta_pages::Show(m_ContinueText, false);
    cMeta* meta = Core::Meta.Get();
    const eCrate crate = cCrateCard::m_CrateToOpen;
    const bool levelCrate = crate == eCrate::LEVEL_COMPLETE || crate == eCrate::LEVEL_COMPLETE_V2;
    const cSettings* settings = Core::Settings.Get();
    const bool diorama = meta_pages::IsDioramaCohort();
    // Needs all of these at once; otherwise the player goes back to the source page.
    const bool toDiorama = levelCrate && diorama && settings && settings->IsDioramaUnlocked();

    // A fresh unlock after a level crate takes priority. The early return leaves out the mission
    // experience and the page choice below.
    if (!diorama && meta && meta->WasUpgradeUnlockedNow() && levelCrate) {
        meta_pages::ShowPage(P::ITEM_UNLOCK_SCREEN);
        meta_pages::HidePage(P::LOOT_BOX_SCREEN);
        return;
    }
    if (meta) meta->CheckAvailableUpgrades();
    // Mission experience is handed out on the way back to the map, not when the diorama opens
    // instead.
    if (!toDiorama && cCrateCard::m_SourcePage == P::META_MAP_SCREEN) {
        meta_pages::ShowPage(P::MAP_SCREEN, true);
        if (meta) {
            meta->m_ExpSystem.TryGiveMissionExperience();
            meta->m_LeagueSystem.TryGiveMissionExperience();
        }
    }
    if (crate == eCrate::EXPERIENCE_LEVEL && cExperiencePromotionScreen::m_ClaimedExpLevel > 0) {
        meta_pages::ShowPage(P::EXPERIENCE_PROMOTION_SCREEN);
    } else if (crate == eCrate::LEAGUE_CRATE) {
        // Has to happen before the end of this method, where the source page is the one that is
        // shown.
        cCrateCard::m_SourcePage = P::LEAGUE_SCREEN;
        meta_pages::RefreshPage(P::LEAGUE_SCREEN);
        if (cLeagueScreen* league = Core::LeagueScreen.Get()) league->PrepareLeagueData();
    }
    meta_pages::HidePage(P::LOOT_BOX_SCREEN);
    if (toDiorama) {
        cDioramaScreen::m_ShowBackButton = true;
        meta_pages::ShowPage(P::DIORAMA_SCREEN);
    } else {
        meta_pages::ShowPage(P::META_MENU_SCREEN);
        meta_pages::RefreshPage(P::META_MENU_SCREEN);
        meta_pages::ShowPage(cCrateCard::m_SourcePage);
    }
    meta_pages::PlayMapMusic();
}

void cLootBoxScreen::DoubleDollarRVButtonPressed() { DoubleReward(false); }

void cLootBoxScreen::DoubleScrapRVButtonPressed() { DoubleReward(true); }

// Pays the rolled amount a second time after a video. Cash and scrap differ only in the placement,
// the member read and the card and button touched.
void cLootBoxScreen::DoubleReward(bool scrap) {
    if (!meta_pages::CanPressButton()) return;
    auto* ads = Core::AdsManager.Get();
    if (!ads) return;
    sfx::Play(cAudioManager::Sound::BUTTON_PRESS);
    const auto placement =
        scrap ? cAdsManager::eRewardedAd::LOOTBOX_DOUBLE_SCRAP : cAdsManager::eRewardedAd::LOOTBOX_DOUBLE_DOLLAR;
    engine::Ref<cLootBoxScreen> self = this;
    // Placement and scrap are captured by value because the callback runs after this method has
    // returned; the page is held by a Ref since it may be gone by then.
    ads->ShowRewardedVideo(placement, [self, placement, scrap](bool success) {
        if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(placement);
        cLootBoxScreen* page = self.Get();
        auto* saves = Core::SaveDataManager.Get();
        if (!success || !page || !saves) return;
        const eCurrency currency = scrap ? eCurrency::SCRAP : eCurrency::CASH;
        const int reward = scrap ? page->m_ScrapReward : page->m_DollarReward;
        // Adds the reward once, as the roll has already paid the first half. A reward of 120 grows
        // by 120, and the card is redrawn with 240.
        saves->AddCurrency(currency, reward);
        if (auto* card = (scrap ? page->m_ScrapCard : page->m_DollarCard).Get()) card->Initialise(currency, 2 * reward);
        // The button goes away after a success, so one crate is not doubled twice; a failed video
        // leaves it for another try.
        meta_pages::Show(scrap ? page->m_DoubleScrapRVButton : page->m_DoubleDollarRVButton, false);
        meta_pages::PlaySuccessHaptic();
        meta_pages::sItemTransaction event;
        event.m_ItemName = scrap ? Enums::ItemNameType::scrap : Enums::ItemNameType::cash;
        event.m_ItemType = Enums::ItemType::soft_currency;
        event.m_Cost = 1;
        event.m_Currency = Enums::CurrencyUsedType::rv;
        event.m_Balance = float(saves->GetCurrency(currency));
        event.m_Placement = Enums::PlacementType::lootbox;
        meta_pages::SendItemTransaction(event);
    });
}
