/*
 * Builds the base of one level from templates and turns a held finger into scrap payments towards
 * it. BuildDiorama lays out the base and works out costs from the saved level and progress;
 * SendScrap, run from OnFrame, then launches chunks that are counted in m_CurrencyInTransition
 * until CurrencyReachedDiorama books them. When the cost is met, CompleteLevel raises the saved
 * level and starts a timer, after which OnFrame either rebuilds the page or opens the unlock page,
 * whose closing does the rebuild. The save data holds the lasting progress, while the members hold
 * a view of it that is valid only for the base on display.
 */
#include "game/meta/diorama/diorama_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/random/seeded_random.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/input/input_manager.h"
#include "game/meta/diorama/diorama_item.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"
#include "game/ui/currency/currency_icon_pool.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cDioramaScreen)

using P = cPage::ePage;
using Sound = cAudioManager::Sound;

namespace {
int Scrap() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetCurrency(Enums::eCurrency::SCRAP) : 0;
}
int SavedLevel() {
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->SaveData().m_DioramaLevel : 0;
}
// Gives a reference so that the progress can be added to in place. Without a save manager it
// refers to a shared fallback, which stays zero because the one write through it, in
// CurrencyReachedDiorama, comes after a check for the manager.
int& SavedProgressRef() {
    static int none = 0;
    auto* saves = Core::SaveDataManager.Get();
    return saves ? saves->SaveData().m_DioramaCurrencyProgress : none;
}
// A share of the level's cost from 0 to 1, compared with SavedProgress to decide when the video is
// offered.
float CompleteThreshold() {
    const cSettings* settings = Core::Settings.Get();
    return settings ? settings->GetDioramaData().m_DioramaCompleteRVThreshold : 0.75f;
}
// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return int(std::nearbyint(value)); }
}  // namespace

// Covers the page's references, the templates and the send interval. Running state such as the
// timers, costs and scrap in flight is left out, as OnActivate and BuildDiorama set it up.
void cDioramaScreen::Describe(engine::Fields<cDioramaScreen>& fields) {
    using C = cDioramaScreen;
    fields.Add("m_DioramaTitleText", &C::m_DioramaTitleText);
    fields.Add("m_DioramaProgressBar", &C::m_DioramaProgressBar);
    fields.Add("m_DioramaRewardsHolder", &C::m_DioramaRewardsHolder);
    fields.Add("m_DioramaRewardsText", &C::m_DioramaRewardsText);
    fields.Add("m_PreviousDioramaButton", &C::m_PreviousDioramaButton);
    fields.Add("m_NextDioramaButton", &C::m_NextDioramaButton);
    fields.Add("m_BackButton", &C::m_BackButton);
    fields.Add("m_CurrencyHolder", &C::m_CurrencyHolder);
    fields.Add("m_CurrencyText", &C::m_CurrencyText);
    fields.Add("m_BuildInputTime", &C::m_BuildInputTime);
    fields.Add("m_RVHolder", &C::m_RVHolder);
    fields.Add("m_RVText", &C::m_RVText);
    fields.Add("m_OnboardingBase", &C::m_OnboardingBase);
    fields.Add("m_OnboardingStructure", &C::m_OnboardingStructure);
    fields.Add("m_DioramaZonePrefabs", &C::m_DioramaZonePrefabs);
    fields.Add("m_BaseHolder", &C::m_BaseHolder);
    fields.Add("m_ScrapAnimationTarget", &C::m_ScrapAnimationTarget);
    fields.Add("m_CurrentItemProgressText", &C::m_CurrentItemProgressText);
    fields.Add("m_PreviousButton", &C::m_PreviousButton);
    fields.Add("m_NextButton", &C::m_NextButton);
    fields.Add("m_RVButton", &C::m_RVButton);
}

void cDioramaScreen::sDioramaZonePrefabs::Describe(engine::Fields<sDioramaZonePrefabs>& fields) {
    fields.Add("Zone", &sDioramaZonePrefabs::Zone);
    fields.Add("Base", &sDioramaZonePrefabs::Base);
    fields.Add("Structures", &sDioramaZonePrefabs::Structures);
    fields.Add("UniqueStructures", &sDioramaZonePrefabs::UniqueStructures);
}

void cDioramaScreen::OnCreate() { OnAwake(); }

// Reached from both OnCreate and OnStartShowing, so m_Wired keeps the handlers from being added
// twice, which would make one click act twice. The global pointer is set before that check and so
// is renewed on every call.
void cDioramaScreen::OnAwake() {
    Core::DioramaScreen = this;
    if (m_Wired) return;
    m_Wired = true;
    if (auto* button = m_BackButton.Get()) button->OnClick().Add([this] { BackButtonPressed(); });
    if (auto* button = m_PreviousButton.Get()) button->OnClick().Add([this] { ArrowButtonPressed(true); });
    if (auto* button = m_NextButton.Get()) button->OnClick().Add([this] { ArrowButtonPressed(false); });
    if (auto* button = m_RVButton.Get()) button->OnClick().Add([this] { RVButtonPressed(); });
}

void cDioramaScreen::OnStartShowing() { OnAwake(); }

// The show-time set-up runs once the page object is on, since building a
// base needs the page active.
void cDioramaScreen::OnActivate() {
    meta_pages::Show(m_ScrapAnimationTarget, false);
    // These resets must come before BuildDiorama, which can call CompleteLevel when the saved
    // progress already covers the cost. Clearing the pause and the rebuild timer afterwards would
    // leave that finished base standing with no rebuild to come.
    m_CurrencyInTransition = 0;
    m_PauseInput = false;
    m_ShowItemUnlocked = false;
    m_ResumeInputTimer = 0;
    m_RebuildDioramaTimer = 0;
    BuildDiorama(SavedLevel());
    meta_pages::Show(m_BackButton, false);
}

// The smaller of two rates wins: one that would empty the balance in about 2.5 seconds and one
// that would pay the whole level in about 5. With an interval of 0.05, a balance of 1000 gives
// 1000 / 50 = 20 and a cost of 3000 gives 3000 / 100 = 30, so each chunk is 20.
int cDioramaScreen::ChunkSize(int balance, int levelCost, float buildInputTime) {
    const int byBalance = RoundHalfEven(float(balance) / (2.5f / buildInputTime));
    const int byCost = RoundHalfEven(float(levelCost) / (5.0f / buildInputTime));
    // A few scrap left over (after finishing a base) would round to nothing
    // and the page could never send it, nor be left.
    return std::max(1, std::min(byBalance, byCost));
}

// Counts only scrap that has arrived, not what is in flight. The result is 0 while another base is
// on display, since BuildDiorama sets the cost to 0 there.
float cDioramaScreen::SavedProgress() const {
    return m_DioramaCurrencyCost > 0 ? float(SavedProgressRef()) / float(m_DioramaCurrencyCost) : 0;
}

// Replaces whatever base is on display with that of dioramaLevel, which counts from 0 while the
// title counts from 1. Only the saved level can be built on; any other is shown as a still view,
// full if it is an earlier one.
void cDioramaScreen::BuildDiorama(int dioramaLevel) {
    if (!GetObject().ActiveInHierarchy()) return;
    m_DioramaDisplayLevel = dioramaLevel;
    m_DisplayingCurrentDiorama = dioramaLevel == SavedLevel();
    meta_pages::SetText(m_DioramaTitleText, engine::Format("Base {0}", dioramaLevel + 1));
    meta_pages::Show(m_DioramaRewardsHolder, dioramaLevel > 0);
    meta_pages::SetText(m_DioramaRewardsText, engine::Format("<sprite name=\"scrap\"> Boost: {0:N0}%", dioramaLevel));
    // A visit with the back button has no arrows. Otherwise the left arrow is hidden on the first
    // base and the right one on the current base, and ArrowButtonPressed relies on this, as it
    // does no range check of its own.
    meta_pages::Show(m_PreviousDioramaButton, dioramaLevel > 0 && !m_ShowBackButton);
    meta_pages::Show(m_NextDioramaButton, !m_DisplayingCurrentDiorama && !m_ShowBackButton);
    DestroyDiorama();

    // Level 0, or an empty list, falls back to the onboarding templates. Later levels cycle
    // through the sets: with three sets, level 2 takes entry 2, level 3 entry 0 and level 4 entry
    // 1.
    const sDioramaZonePrefabs* set = nullptr;
    if (dioramaLevel > 0 && !m_DioramaZonePrefabs.empty())
        set = &m_DioramaZonePrefabs[size_t(dioramaLevel) % m_DioramaZonePrefabs.size()];
    const engine::TemplateRef& baseTemplate = set ? set->Base : m_OnboardingBase;
    engine::Object* base = engine::Instantiate(baseTemplate, m_BaseHolder.Get());
    if (!base) {
        engine::log::Error("Diorama: level {} has no base template", dioramaLevel);
        return;
    }
    m_DioramaObjects.push_back(base);
    // The layout depends on the seed and on the order of the draws below, so adding, removing or
    // moving a draw changes how existing levels look.
    SeededRandom random(dioramaLevel);
    if (auto* holders = base->GetComponent<cDioramaBase>()) {
        for (size_t h = 0; h < holders->m_ItemHolders.size(); ++h) {
            const engine::TemplateRef* structure = &m_OnboardingStructure;
            if (set) {
                const bool last = h + 1 == holders->m_ItemHolders.size();
                // The last holder takes from the unique structures when the set has some, and
                // otherwise from the ordinary ones like the rest. A holder whose pool is empty
                // stays bare and does not count as a building.
                const auto& pool = last && !set->UniqueStructures.empty() ? set->UniqueStructures : set->Structures;
                if (pool.empty()) continue;
                structure = &pool[size_t(random.Next(0, int(pool.size())))];
            }
            engine::Object* made = engine::Instantiate(*structure, holders->m_ItemHolders[h].Get());
            if (!made) continue;
            m_DioramaObjects.push_back(made);
            auto* item = made->GetComponent<cDioramaItem>();
            // Both numbers are drawn before the check for the item component, so a structure
            // without one does not shift the draws of the holders after it.
            const float height = float(random.NextDouble());
            const float angle = float(random.NextDouble());
            if (!item) continue;
            m_DioramaItems.push_back(item);
            item->Setup(height, angle, false);
        }
    }
    const int n = int(m_DioramaItems.size());
    m_ItemProgressBarChunk = n > 0 ? 1.0f / float(n) : 1;

    if (!m_DisplayingCurrentDiorama) {
        meta_pages::Show(m_ScrapAnimationTarget, false);
        meta_pages::Show(m_CurrencyHolder, false);
        meta_pages::Show(m_BackButton, false);
        meta_pages::Show(m_RVHolder, false);
        // A zero cost makes SavedProgress return 0, so the current level's saved scrap is not
        // measured against a base it does not belong to.
        m_DioramaCurrencyCost = 0;
        UpdateDiorama(dioramaLevel < SavedLevel() ? 1 : 0);
        return;
    }

    const cSettings* settings = Core::Settings.Get();
    const int total = settings ? settings->GetDioramaBuildCost(dioramaLevel) : 0;
    // The share is cut to a whole number and the level's cost is rebuilt from it, so that the
    // buildings add up exactly. A total of 1000 over 3 buildings gives 333 each and a level cost
    // of 999.
    m_DioramaItemCurrencyCost = n > 0 ? int(float(total) / float(n)) : 0;
    m_DioramaCurrencyCost = n * m_DioramaItemCurrencyCost;
    const int progress = SavedProgressRef();
    // The saved number covers the whole level, so the remainder is what the current building has
    // received. With 333 per building, a progress of 400 leaves 67 paid, 266 on the label and
    // index 1.
    m_DioramaItemCurrencyProgress = m_DioramaItemCurrencyCost > 0 ? progress % m_DioramaItemCurrencyCost : 0;
    meta_pages::SetText(
        m_CurrentItemProgressText,
        engine::Format("<sprite name=\"scrap\">{0:N0}", m_DioramaItemCurrencyCost - m_DioramaItemCurrencyProgress));
    meta_pages::Show(m_ScrapAnimationTarget, n > 0);
    // Saved progress can exceed the cost after a change of variant: the
    // index stays on the last item.
    m_CurrentDioramaItemIndex =
        m_DioramaCurrencyCost > 0
            ? int(std::clamp(float(progress) / float(m_DioramaCurrencyCost), 0.0f, 1.0f) * float(n))
            : 0;
    m_CurrentDioramaItemIndex = std::clamp(m_CurrentDioramaItemIndex, 0, std::max(0, n - 1));
    const int scrap = Scrap();
    m_BuildCurrencyRelease = ChunkSize(scrap, m_DioramaCurrencyCost, m_BuildInputTime);
    UpdateDiorama(SavedProgress());
    // Completion effects are requested only after UpdateDiorama has applied the saved progress, so
    // buildings paid for on earlier visits are filled in before the request.
    for (auto& item : m_DioramaItems)
        if (auto* built = item.Get()) built->SetShouldShowFXOnComplete(true);
    RefreshCurrencyLine(scrap);
    // No further payment would trigger the completion if the saved progress already covers the
    // cost, so it is done here.
    if (m_DioramaCurrencyCost > 0 && progress >= m_DioramaCurrencyCost) CompleteLevel();
}

// Takes the balance without the scrap in flight. The back button and the video offer appear only
// once that has run out: with a cost of 600 and a threshold of 0.75, the video needs 450 scrap
// already delivered.
void cDioramaScreen::RefreshCurrencyLine(int freeScrap) {
    meta_pages::Show(m_CurrencyHolder, freeScrap > 0);
    meta_pages::SetText(m_CurrencyText, engine::Format("<sprite name=\"scrap\">{0:N0}", freeScrap));
    meta_pages::Show(m_BackButton, freeScrap <= 0 && m_DisplayingCurrentDiorama && m_ShowBackButton);
    if (freeScrap <= 0) {
        meta_pages::Show(m_RVHolder, m_DisplayingCurrentDiorama && SavedProgress() >= CompleteThreshold());
        meta_pages::SetText(m_RVText, "<sprite name=\"ads\">Complete Now");
    } else {
        meta_pages::Show(m_RVHolder, false);
    }
}

void cDioramaScreen::UpdateDiorama(float progress) {
    if (!GetObject().ActiveInHierarchy()) return;
    if (auto* bar = m_DioramaProgressBar.Get()) bar->SetValue(progress);
    // Each building's share from the count of this base's own buildings, so
    // a full base shows every building full.
    const float n = float(m_DioramaItems.size());
    // Buildings fill one after another. With 4 buildings and a progress of 0.6, the product is
    // 2.4, so the shares are 1, 1, 0.4 and 0.
    for (size_t i = 0; i < m_DioramaItems.size(); ++i)
        if (auto* item = m_DioramaItems[i].Get()) item->SetProgress(std::clamp(progress * n - float(i), 0.0f, 1.0f));
}

// Both lists are emptied together, because the item list points into the destroyed objects and its
// size sets each building's share in UpdateDiorama.
void cDioramaScreen::DestroyDiorama() {
    for (auto& object : m_DioramaObjects)
        if (engine::Object* made = object.Get()) engine::World::Current().Destroy(*made);
    m_DioramaObjects.clear();
    m_DioramaItems.clear();
}

void cDioramaScreen::PlaceMarker() {
    engine::RectTransform* marker = m_ScrapAnimationTarget.Get();
    if (!marker || !marker->GetObject().ActiveInHierarchy() || m_DioramaItems.empty()) return;
    // The index is one past the end after the last building is finished, until the rebuild, so it
    // is held at the last item.
    const size_t index = std::min(size_t(m_CurrentDioramaItemIndex), m_DioramaItems.size() - 1);
    const cDioramaItem* item = m_DioramaItems[index].Get();
    if (!item) return;
    // The diorama is drawn by the interface, so its world space is screen
    // pixels; the marker is anchored at its parent's bottom left.
    const engine::Vec3 centre = item->ItemCenterInWorldSpace();
    const engine::RectTransform* parent = marker->ParentRect();
    const engine::Canvas* canvas = marker->RootCanvas();
    if (!parent || !canvas || canvas->ScaleFactor() <= 0) return;
    engine::Vec2 corners[4];
    parent->WorldCorners(corners);
    // The offset is in pixels and the anchored position in canvas units: a centre at x 500 with
    // the parent's corner at 100 and a scale of 2 gives 200.
    marker->SetAnchoredPosition((engine::Vec2(centre.x, centre.y) - corners[0]) / canvas->ScaleFactor());
}

// The order of the checks decides what keeps running. The unlock page stops everything, a page
// transition stops the rebuild timer and the sending but not the resume timer or the marker, and a
// pending rebuild stops the sending.
void cDioramaScreen::OnFrame() {
    if (meta_pages::IsPageActive(P::ITEM_UNLOCK_SCREEN)) return;
    const float delta = engine::Time::Delta();
    if (m_PauseInput && m_ResumeInputTimer > 0) {
        m_ResumeInputTimer -= delta;
        if (m_ResumeInputTimer <= 0) {
            m_PauseInput = false;
            meta_pages::Show(m_ScrapAnimationTarget, m_DisplayingCurrentDiorama && !m_DioramaItems.empty());
        }
    }
    PlaceMarker();
    if (meta_pages::IsTransitioning()) return;
    if (m_RebuildDioramaTimer > 0) {
        m_RebuildDioramaTimer -= delta;
        if (m_RebuildDioramaTimer <= 0) {
            // With an unlock to show, the rebuild is left to ItemUnlockedClosed. Input stays
            // paused until then, since the resume timer is at 0 and OnFrame lifts the pause only
            // when a running timer expires.
            if (m_ShowItemUnlocked) {
                meta_pages::ShowPage(P::ITEM_UNLOCK_SCREEN);
                m_ShowItemUnlocked = false;
            } else {
                BuildDiorama(SavedLevel());
                m_PauseInput = true;
                m_ResumeInputTimer = 0.5f;
            }
        }
        return;
    }
    SendScrap();
}

void cDioramaScreen::SendScrap() {
    if (m_PauseInput || !m_DisplayingCurrentDiorama || meta_pages::ShowingRewardedVideo()) return;
    auto* input = Core::InputManager.Get();
    engine::Vec2 position;
    if (!input || !input->IsPressed(position) || !CheckInput(position)) return;
    if (auto* menu = Core::MetaMenuScreen.Get(); menu && !menu->CheckInput(position)) return;
    // The timer runs only while a valid press is held. Adding the interval instead of setting it
    // carries the overshoot into the next wait, and at most one chunk leaves per frame.
    m_BuildInputTimer -= engine::Time::Delta();
    if (m_BuildInputTimer > 0) return;
    m_BuildInputTimer += m_BuildInputTime;
    // Scrap in flight is still part of the balance, because it is spent on arrival. Without the
    // subtraction the same scrap could be sent twice.
    const int free = Scrap() - m_CurrencyInTransition;
    if (free <= 0) return;
    // The last limit keeps a chunk within the current building. With a building cost of 100, 70
    // delivered and 20 in flight, only 10 can be sent even if the chunk size is 20.
    const int chunk = std::min({free, m_BuildCurrencyRelease,
                                m_DioramaItemCurrencyCost - m_DioramaItemCurrencyProgress - m_CurrencyInTransition});
    if (chunk <= 0) return;
    engine::Vec3 from{0, 0, 0};
    if (engine::Object* holder = m_CurrencyHolder.Get()) from = holder->GetTransform().Position();
    if (auto* pool = Core::CurrencyIconPool.Get())
        pool->SpawnCollectablesUI(Enums::eCurrency::SCRAP, cCollectedCurrencyTarget::eTarget::DIORAMA_ITEM, chunk, from,
                                  true, true);
    else
        CurrencyReachedDiorama(chunk);  // no flight without the icon pool
    sfx::Play(Sound::SCRAP_SPEND);
    m_CurrencyInTransition += chunk;
    // The building is now fully covered by delivered and flying scrap, so sending stops until the
    // arrivals have moved the index to the next one.
    if (m_CurrencyInTransition + m_DioramaItemCurrencyProgress == m_DioramaItemCurrencyCost) m_PauseInput = true;
    RefreshCurrencyLine(Scrap() - m_CurrencyInTransition);
}

// Spends the scrap, then adds it to the building and to the saved progress. Completion is checked
// and the game saved only when nothing is left in flight, so earlier arrivals of a group just move
// the bar and the label.
void cDioramaScreen::CurrencyReachedDiorama(int scrapValue) {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    saves->SpendCurrency(Enums::eCurrency::SCRAP, scrapValue);
    m_DioramaItemCurrencyProgress += scrapValue;
    meta_pages::SetText(
        m_CurrentItemProgressText,
        engine::Format("<sprite name=\"scrap\">{0:N0}", m_DioramaItemCurrencyCost - m_DioramaItemCurrencyProgress));
    SavedProgressRef() += scrapValue;
    m_CurrencyInTransition -= scrapValue;
    UpdateDiorama(SavedProgress());
    sfx::Play(Sound::SCRAP_REACHED_TARGET);
    if (m_CurrencyInTransition > 0) return;
    if (m_DioramaItemCurrencyProgress >= m_DioramaItemCurrencyCost) {
        m_DioramaItemCurrencyProgress = 0;
        ++m_CurrentDioramaItemIndex;
        // Must be set before CompleteLevel, which clears it again. After an ordinary building
        // input returns in a quarter of a second, but after the last one it stays paused for the
        // rebuild.
        m_ResumeInputTimer = 0.25f;
        meta_pages::Show(m_ScrapAnimationTarget, false);
        meta_pages::SetText(m_CurrentItemProgressText,
                            engine::Format("<sprite name=\"scrap\">{0:N0}", m_DioramaItemCurrencyCost));
        if (SavedProgressRef() >= m_DioramaCurrencyCost)
            CompleteLevel();
        else
            sfx::Play(Sound::DIORAMA_ITEM_COMPLETE);
    }
    saves->SaveGame();
}

// Moves the save data on to the next level while the finished base stays on display for 3 seconds.
// It does not save by itself: CurrencyReachedDiorama and the video callback do so after calling
// it.
void cDioramaScreen::CompleteLevel() {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    saves->SaveData().m_DioramaCurrencyProgress = 0;
    saves->SaveData().m_DioramaLevel += 1;
    m_PauseInput = true;
    m_ResumeInputTimer = 0;
    m_RebuildDioramaTimer = 3;
    sfx::Play(Sound::DIORAMA_COMPLETE);
    meta_pages::Show(m_CurrencyHolder, false);
    meta_pages::Show(m_RVHolder, false);
    meta_pages::Show(m_BackButton, false);
    if (cMeta* meta = Core::Meta.Get()) {
        meta->CheckForNewUnlocks();
        if (meta->WasUpgradeUnlockedNow()) m_ShowItemUnlocked = true;
    }
}

void cDioramaScreen::ItemUnlockedClosed() {
    BuildDiorama(SavedLevel());
    m_PauseInput = true;
    m_ResumeInputTimer = 0.5f;
}

void cDioramaScreen::ArrowButtonPressed(bool left) {
    if (!meta_pages::CanPressButton()) return;
    BuildDiorama(m_DioramaDisplayLevel + (left ? -1 : 1));
}

void cDioramaScreen::BackButtonPressed() {
    if (!meta_pages::CanPressButton()) return;
    // The flag is static and outlives the visit, so it is cleared here to let the next ordinary
    // visit show the arrows.
    m_ShowBackButton = false;
    if (auto* game = Core::GameManager.Get()) game->SetState(cGameManager::eState::TITLE_SCREEN);
    if (auto* menu = Core::MetaMenuScreen.Get()) menu->ButtonPressed(cMetaMenuButton::eTitleButton::MAP);
}

void cDioramaScreen::RVButtonPressed() {
    if (!meta_pages::CanPressButton() || !CanCompleteByVideo()) return;
    auto* ads = Core::AdsManager.Get();
    if (!ads) return;
    // The callback can run after the page is gone, so it holds a reference that it resolves again
    // instead of a bare this. The ads manager is told that the video has finished before the
    // result is looked at, so this also happens on failure.
    engine::Ref<cDioramaScreen> self = this;
    ads->ShowRewardedVideo(cAdsManager::eRewardedAd::DIORAMA_COMPLETE, [self](bool success) {
        if (auto* manager = Core::AdsManager.Get())
            manager->RewardedVideoFinished(cAdsManager::eRewardedAd::DIORAMA_COMPLETE);
        cDioramaScreen* page = self.Get();
        auto* saves = Core::SaveDataManager.Get();
        if (!success || !page || !saves) return;
        saves->SaveData().m_DioramaCurrencyProgress = page->m_DioramaCurrencyCost;
        page->UpdateDiorama(1);
        page->CompleteLevel();
        saves->SaveGame();
    });
}

bool cDioramaScreen::CheckInput(engine::Vec2 inputPos) {
    return meta_pages::IsFreeAreaTap(P::DIORAMA_SCREEN, inputPos);
}
