/*
 * Builds the rows of the experience page and runs the claims made on them. The screen creates one
 * element per level and owns the claimed list's upkeep, while each element draws its own level and
 * pays its own reward. A claim runs from the element's button to the payout, then to the screen's
 * RewardClaimed, which marks the level, saves and plays the effect, and back to the element's
 * Refresh. The save data is the shared state: a claimed entry is 0 for unclaimed, 1 for claimed
 * and 2 for claimed doubled. The list must be long enough before rows are built, because they read
 * it while initialising.
 */
#include "game/meta/experience/experience_tree_screen.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/experience/experience_promotion_screen.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"
#include "game/ui/map/map_geometry.h"

ENGINE_REGISTER_COMPONENT(cExperienceTreeScreen)
ENGINE_REGISTER_COMPONENT(cExperienceTreeElement)

using Enums::eExperienceReward;
using P = cPage::ePage;
using Sound = cAudioManager::Sound;

namespace {
// Points into the cMeta object, so the result is fetched again for each use rather than stored;
// null when there is no cMeta.
const cSettingsExperienceSystem* Exp() {
    const cMeta* meta = Core::Meta.Get();
    return meta ? &meta->m_ExpSystem : nullptr;
}
int ExpLevel() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->SaveData().m_ExperienceLevel : 0;
}
int LevelsCount() {
    const cSettingsExperienceSystem* exp = Exp();
    return exp ? exp->m_ExpLevelsCount : 0;
}
}  // namespace

void cExperienceTreeScreen::Describe(engine::Fields<cExperienceTreeScreen>& fields) {
    using C = cExperienceTreeScreen;
    fields.Add("m_Contents", &C::m_Contents);
    fields.Add("m_DisplayElement", &C::m_DisplayElement);
    fields.Add("m_DisplayElementPromotion", &C::m_DisplayElementPromotion);
    fields.Add("m_ClaimFX", &C::m_ClaimFX);
    fields.Add("m_ScrollRect", &C::m_ScrollRect);
    fields.Add("m_ExitButton", &C::m_ExitButton);
}

// Reached from creation, from the page's set-up and from OnStartShowing, whichever comes first;
// m_Built makes the later calls do nothing, so rows and the exit listener are not added twice.
void cExperienceTreeScreen::OnAwake() {
    if (m_Built) return;
    m_Built = true;
    // Must run before the loop: Initialise asks RewardClaimedStatus for its level, which logs an
    // error for a level the list does not hold.
    InitialiseLevelsList();
    engine::Transform* contents = m_Contents.Get();
    for (int i = 0; i < LevelsCount() && contents; ++i) {
        // Uses the same every-fifth-level rule as IsCrateRow and GetExpRewardType; all three have
        // to change together, or a crate reward would land in a row built for currency.
        const engine::TemplateRef& row = (i + 1) % 5 == 0 ? m_DisplayElementPromotion : m_DisplayElement;
        engine::Object* made = engine::Instantiate(row, contents);
        auto* element = made ? made->GetComponent<cExperienceTreeElement>() : nullptr;
        if (!element) {
            engine::log::Error("Experience tree: row template {} has no cExperienceTreeElement", row.Name());
            // Stops instead of skipping the row, because a position in m_Elements has to equal the
            // experience level.
            break;
        }
        m_Elements.push_back(element);
        element->Initialise(this, i);
        // Each new row goes in front of the earlier ones, which leaves the highest level first
        // among the siblings while m_Elements stays in rising order.
        made->GetTransform().SetAsFirstSibling();
    }
    if (auto* button = m_ExitButton.Get()) button->OnClick().Add([this] { ExitButtonPressed(); });
}

// Only ever lengthens the list, adding unclaimed entries. Existing claims are kept when the level
// count grows, and surplus entries stay when it shrinks.
void cExperienceTreeScreen::InitialiseLevelsList() {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    std::vector<int>& claimed = saves->SaveData().m_ExperienceRewardsClaimed;
    while (int(claimed.size()) < LevelsCount()) claimed.push_back(0);
}

void cExperienceTreeScreen::OnStartShowing() {
    // Makes sure the rows exist even if the page is shown before its other set-up calls have run.
    OnAwake();
    meta_pages::Show(m_ClaimFX, false);
    Invoke("ResetScrollPosition", 0.1f, [this] { ResetScrollPosition(); });
    // Rows above the current level are still locked and look as Initialise left them, so only the
    // passed rows and the current one are redrawn. At level 7 that is rows 0 to 7, eight in all;
    // the minimum guards against a tree with fewer rows.
    const int rows = std::min(int(m_Elements.size()), ExpLevel() + 1);
    for (int i = 0; i < rows; ++i)
        if (auto* element = m_Elements[size_t(i)].Get()) element->Refresh();
}

void cExperienceTreeScreen::ResetScrollPosition() {
    const int count = LevelsCount();
    // Aims two levels below the current one, as a fraction of the level count: level 12 of 100
    // gives 10 / 100 = 0.1, and levels 0 to 2 give 0. The count test also prevents a division by
    // zero.
    if (auto* scroll = m_ScrollRect.Get(); scroll && count > 0)
        scroll->SetVerticalNormalizedPosition(float(std::max(0, ExpLevel() - 2)) / float(count));
}

void cExperienceTreeScreen::ExitButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    meta_pages::ShowPage(P::MAP_SCREEN);
    sfx::Play(Sound::BUTTON_PRESS);
    meta_pages::HidePage(P::EXPERIENCE_SCREEN);
    // In the diorama cohort the return to the map goes through the menu's own MAP button handling;
    // otherwise the meta map page is refreshed so that it reflects rewards claimed here.
    if (meta_pages::IsDioramaCohort()) {
        if (auto* menu = Core::MetaMenuScreen.Get()) menu->ButtonPressed(cMetaMenuButton::eTitleButton::MAP);
    } else {
        meta_pages::RefreshPage(P::META_MAP_SCREEN);
    }
}

// Returns the stored mark, 0, 1 or 2. A missing save manager or a level outside the list also
// reads as 0, the same value as unclaimed.
int cExperienceTreeScreen::RewardClaimedStatus(int level) const {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return 0;
    const std::vector<int>& claimed = saves->SaveData().m_ExperienceRewardsClaimed;
    if (level < 0 || level >= int(claimed.size())) {
        engine::log::Error("EXPERIENCE REWARDS OUT OF BOUNDS! LEVEL: {}, list: {}", level, claimed.size());
        return 0;
    }
    return claimed[size_t(level)];
}

// Records a claim but pays nothing: the callers hand out the reward first, so the save made here
// comes after the payout. The transform only places the effect and may be null.
void cExperienceTreeScreen::RewardClaimed(int level, bool doubled, engine::Transform* buttonTransform) {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    std::vector<int>& claimed = saves->SaveData().m_ExperienceRewardsClaimed;
    if (level < 0 || level >= int(claimed.size())) {
        engine::log::Error("EXPERIENCE REWARDS OUT OF BOUNDS! LEVEL: {}, list: {}", level, claimed.size());
        return;
    }
    // The doubled mark is kept apart from the plain one so that Initialise can show twice the
    // amount when the page is built again.
    claimed[size_t(level)] = doubled ? 2 : 1;
    saves->SaveGame();
    meta_pages::RefreshPage(P::META_MENU_SCREEN);
    if (engine::Object* fx = m_ClaimFX.Get()) {
        // Switching the effect off first turns the later SetActive(true) into a fresh activation,
        // even if the burst of the previous claim is still active.
        fx->SetActive(false);
        // An interface element is placed by its anchored position, which its
        // activation writes back into the transform: move that, not the
        // transform, so the burst shows over the claimed row.
        auto* burst = fx->GetComponent<engine::RectTransform>();
        const auto* at = buttonTransform ? buttonTransform->GetObject().GetComponent<engine::RectTransform>() : nullptr;
        if (burst && at)
            map::PlaceAtScreen(*burst, map::ScreenPivot(*at));
        else if (buttonTransform)
            fx->GetTransform().SetPosition(buttonTransform->Position());
        fx->SetActive(true);
    }
}

void cExperienceTreeElement::Describe(engine::Fields<cExperienceTreeElement>& fields) {
    using C = cExperienceTreeElement;
    fields.Add("m_Background", &C::m_Background);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_PromotionText", &C::m_PromotionText);
    fields.Add("m_RankIcon", &C::m_RankIcon);
    fields.Add("m_RewardText", &C::m_RewardText);
    fields.Add("m_ProgressBar", &C::m_ProgressBar);
    fields.Add("m_ClaimButton", &C::m_ClaimButton);
    fields.Add("m_DoubleRewardRVButton", &C::m_DoubleRewardRVButton);
    fields.Add("m_RVPriceText", &C::m_RVPriceText);
    fields.Add("m_InactiveState", &C::m_InactiveState);
    fields.Add("m_ClaimedIcon", &C::m_ClaimedIcon);
    fields.Add("m_LockedIcon", &C::m_LockedIcon);
    fields.Add("m_RewardIcon", &C::m_RewardIcon);
    fields.Add("m_RVRewardIcon", &C::m_RVRewardIcon);
    fields.Add("m_ClaimFXSpawnPoint", &C::m_ClaimFXSpawnPoint);
    fields.Add("m_DollarIcon", &C::m_DollarIcon);
    fields.Add("m_DollarBigIcon", &C::m_DollarBigIcon);
    fields.Add("m_GoldIcon", &C::m_GoldIcon);
    fields.Add("m_GoldBigIcon", &C::m_GoldBigIcon);
}

// Hooks the buttons once per row; a second listener would run the claim twice for one press.
void cExperienceTreeElement::OnCreate() {
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_ClaimButton.Get()) button->OnClick().Add([this] { ClaimButtonPressed(); });
    if (auto* button = m_DoubleRewardRVButton.Get()) button->OnClick().Add([this] { DoubleRewardRVButtonPressed(); });
}

// Sets the parts of a row that depend only on its level, then leaves the changing parts to
// Refresh. Called once by the screen after the row is created.
void cExperienceTreeElement::Initialise(cExperienceTreeScreen* screen, int level) {
    m_ExpTreeScreen = screen;
    // Has to be set before IsCrateRow and Refresh are used below, as both read m_Level.
    m_Level = level;
    // Levels are stored from zero and shown from one, so row 4 reads "5" and is the first crate
    // row.
    meta_pages::SetText(m_LevelText, std::to_string(level + 1));
    const cSettingsExperienceSystem* exp = Exp();
    if (!exp) return;
    if (IsCrateRow())
        if (auto* icon = m_RankIcon.Get()) icon->SetOverrideSprite(exp->GetRankIcon(level));
    const eExperienceReward type = exp->GetExpRewardType(level);
    const int amount = exp->GetExpRewardAmount(level, type);
    const int claimed = screen ? screen->RewardClaimedStatus(level) : 0;
    // A row claimed through the video keeps showing what was really paid: a reward of 600 reads
    // 1200 when the mark is 2.
    meta_pages::SetText(m_RewardText, std::to_string(claimed == 2 ? 2 * amount : amount));
    // Shared by the gold and cash rows. The video button's text gives the doubled amount whatever
    // the claim state; crate rows skip this and get a rank name instead.
    auto icons = [&](const std::string& small, const std::string& big) {
        meta_pages::SetText(m_RVPriceText, engine::Format("{0:N0}", 2 * amount));
        if (auto* icon = m_RewardIcon.Get()) icon->SetOverrideSprite(small);
        if (auto* icon = m_RVRewardIcon.Get()) icon->SetOverrideSprite(big);
    };
    if (type == eExperienceReward::GOLD) {
        icons(m_GoldIcon, m_GoldBigIcon);
    } else if (type == eExperienceReward::CASH) {
        icons(m_DollarIcon, m_DollarBigIcon);
    } else if (const std::string* rank = exp->TryGetExpRankName(level); rank && !rank->empty()) {
        meta_pages::SetText(m_PromotionText, meta_pages::RankName(*rank));
    }
    Refresh();
}

// Redraws the state that moves with the player's progress. With the player at level 7, row 7 is
// highlighted with a partly filled bar, row 6 has a full bar and either its claim buttons or the
// claimed icon, and row 8 has an empty bar and no buttons. The reward text is not touched here.
void cExperienceTreeElement::Refresh() {
    const int current = ExpLevel();
    const cExperienceTreeScreen* screen = m_ExpTreeScreen.Get();
    meta_pages::Show(m_Background, m_Level == current);
    bool claimShown = false;
    float fill = 0;
    if (m_Level == current) {
        const cSettingsExperienceSystem* exp = Exp();
        auto* saves = Core::SaveDataManager.Get();
        const int required = exp ? exp->GetRequiredExperience(m_Level) : 0;
        // The fraction of the current level's XP, for example 50 earned of 200 required gives
        // 0.25. The zero test avoids dividing by zero when no settings are found.
        fill = saves && required > 0 ? float(saves->SaveData().m_ExperienceEarned) / float(required) : 0;
    } else if (m_Level < current) {
        claimShown = screen && screen->RewardClaimedStatus(m_Level) == 0;
        fill = 1;
    }
    meta_pages::Show(m_ClaimButton, claimShown);
    // Crate rows get no video button. DoubleRewardRVButtonPressed relies on this, since it treats
    // every reward that is not gold as cash.
    meta_pages::Show(m_DoubleRewardRVButton, claimShown && !IsCrateRow());
    if (auto* bar = m_ProgressBar.Get()) bar->SetFillAmount(fill);
    const bool claimed = m_Level < current && !claimShown;
    meta_pages::Show(m_ClaimedIcon, claimed);
    meta_pages::Show(m_LockedIcon, !claimed);
    meta_pages::Show(m_InactiveState, !claimShown);
}

// Pays the reward once. Nothing here checks whether the level is passed or already claimed; that
// rests on Refresh showing the button only for passed, unclaimed rows.
void cExperienceTreeElement::ClaimButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    const cSettingsExperienceSystem* exp = Exp();
    auto* saves = Core::SaveDataManager.Get();
    cExperienceTreeScreen* screen = m_ExpTreeScreen.Get();
    if (!exp || !saves || !screen) return;
    const eExperienceReward type = exp->GetExpRewardType(m_Level);
    const int amount = exp->GetExpRewardAmount(m_Level, type);
    if (type == eExperienceReward::CASH || type == eExperienceReward::GOLD) {
        saves->AddCurrency(type == eExperienceReward::CASH ? Enums::eCurrency::CASH : Enums::eCurrency::GOLD, amount);
    } else {
        engine::Preferences& prefs = engine::Preferences::Shared();
        // The stored value is the highest crate level claimed so far, so the promotion is
        // announced only when it rises. After claiming level 9, a late claim of level 4 sets
        // m_ClaimedExpLevel to 0, meaning none. The default of 0 lies below the first crate row,
        // level 4, so the first claim always passes.
        if (prefs.GetInt(PREFS_KEY_CLAIM_LEVEL, 0) < m_Level) {
            cExperiencePromotionScreen::m_ClaimedExpLevel = m_Level;
            prefs.SetInt(PREFS_KEY_CLAIM_LEVEL, m_Level);
            prefs.Flush();
        } else {
            cExperiencePromotionScreen::m_ClaimedExpLevel = 0;
        }
        // The crate count, crate type and return page are set before the loot box page is shown,
        // so that they are in place when it opens.
        if (auto* loot = Core::LootBoxScreen.Get()) loot->m_CratesToOpen = amount;
        cCrateCard::SetSelectedCrate(Enums::eCrate::EXPERIENCE_LEVEL, P::EXPERIENCE_SCREEN);
        meta_pages::ShowPage(P::LOOT_BOX_SCREEN);
    }
    screen->RewardClaimed(m_Level, false, m_ClaimFXSpawnPoint.Get());
    sfx::Play(Sound::EXP_REWARD_COLLECT);
    // Hides the buttons now that the level is marked; it must follow RewardClaimed, whose mark it
    // reads.
    Refresh();
}

void cExperienceTreeElement::DoubleRewardRVButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    const cSettingsExperienceSystem* exp = Exp();
    auto* ads = Core::AdsManager.Get();
    if (!exp || !ads) return;
    const eExperienceReward type = exp->GetExpRewardType(m_Level);
    const auto placement = type == eExperienceReward::GOLD ? cAdsManager::eRewardedAd::XP_DOUBLE_GOLD
                                                           : cAdsManager::eRewardedAd::XP_DOUBLE_DOLLAR;
    // The video ends after this method has returned, so the callback holds a Ref instead of a bare
    // pointer and looks up the row, settings and save manager again.
    engine::Ref<cExperienceTreeElement> self = this;
    ads->ShowRewardedVideo(placement, [self, placement, type](bool success) {
        // Reported before the success test, so the ads manager also hears of videos that failed.
        if (auto* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(placement);
        cExperienceTreeElement* row = self.Get();
        const cSettingsExperienceSystem* settings = Exp();
        auto* saves = Core::SaveDataManager.Get();
        if (!success || !row || !settings || !saves) return;
        meta_pages::PlaySuccessHaptic();
        const int amount = settings->GetExpRewardAmount(row->m_Level, type);
        const bool gold = type == eExperienceReward::GOLD;
        sfx::Play(Sound::EXP_REWARD_COLLECT);
        const Enums::eCurrency currency = gold ? Enums::eCurrency::GOLD : Enums::eCurrency::CASH;
        saves->AddCurrency(currency, 2 * amount);
        // Refresh does not redraw the reward text, so the doubled amount is written here.
        meta_pages::SetText(row->m_RewardText, std::to_string(2 * amount));
        if (auto* screen = row->m_ExpTreeScreen.Get())
            screen->RewardClaimed(row->m_Level, true, row->m_ClaimFXSpawnPoint.Get());
        row->Refresh();
        meta_pages::sItemTransaction event;
        // This is the mission index, not the experience level of the row.
        event.m_Level = meta_pages::MissionIndex();
        event.m_ItemName = gold ? Enums::ItemNameType::gold : Enums::ItemNameType::cash;
        event.m_ItemType = gold ? Enums::ItemType::hard_currency : Enums::ItemType::soft_currency;
        // The price is recorded as one rewarded video, and the balance below is read after the
        // payout.
        event.m_Cost = 1;
        event.m_Currency = Enums::CurrencyUsedType::rv;
        event.m_Balance = float(saves->GetCurrency(currency));
        event.m_Placement = Enums::PlacementType::experience_tree;
        meta_pages::SendItemTransaction(event);
    });
}
