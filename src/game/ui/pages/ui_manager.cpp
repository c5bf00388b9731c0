/*
 * Routes page operations by id through m_Pages and keeps the state that pages share: the
 * single-page slot, the queue waiting for it and the back stack. OnCreate collects the pages below
 * this object and initialises them; RegisterPage is what makes a page reachable by id. ShowPage
 * fills the slot and the stack, HidePage empties them, and QueuePage and TryShowQueuedPage bring
 * in waiting pages once the slot is free. The active count, the transition test and the camera
 * test walk m_PageList instead, so they also see a page whose id was refused.
 */
#include "game/ui/pages/ui_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/ui/pages/page_animator.h"

ENGINE_REGISTER_COMPONENT(cUIManager)

void cUIManager::Describe(engine::Fields<cUIManager>& fields) { fields.Add("UICamera", &cUIManager::UICamera); }

void cUIManager::OnCreate() {
    // Set before the pages initialise, so their scripts can already reach the manager through
    // Core.
    Core::UIManager = this;
    std::vector<cPage*> pages;
    GetObject().GetComponentsInChildren(pages, true);
    m_PageList.assign(pages.begin(), pages.end());
    // Pre-initialised pages first, so their scripts are awake before any
    // other page's.
    for (bool early : {true, false})
        for (cPage* page : pages)
            if (page->m_PreInitialise == early) page->Initialise();
}

void cUIManager::OnActivate() {
    // The order is settled at the first activation only; later ones leave the siblings as they
    // are.
    if (!m_Ordered) OrderSiblings();
}

void cUIManager::OrderSiblings() {
    m_Ordered = true;
    // With the diorama present the league page moves to the menu's sibling index. This must come
    // before the loop below, which turns sibling indices into depth.
    if (Core::ABManager && Core::ABManager->IsDioramaPresent()) {
        cPage* league = TryGetPage(cPage::ePage::LEAGUE_SCREEN);
        cPage* menu = TryGetPage(cPage::ePage::META_MENU_SCREEN);
        if (league && menu) league->GetTransform().SetSiblingIndex(menu->GetTransform().SiblingIndex());
    }
    // Later siblings draw over earlier ones and sit nearer the camera.
    engine::Transform& root = GetTransform();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Transform& child = root.Child(i);
        engine::Vec3 position = child.LocalPosition();
        // Sibling 0 gets z = 0 and sibling 5 gets z = -0.05; x and y stay as authored.
        position.z = -0.01f * float(i);
        child.SetLocalPosition(position);
    }
}

bool cUIManager::RegisterPage(cPage::ePage page, cPage* pageObject) {
    // try_emplace leaves an existing entry alone, so a taken id keeps its first page and the
    // failed insert reports the duplicate.
    if (!m_Pages.try_emplace(page, pageObject).second) {
        engine::log::Error("Page {} is registered twice: '{}' keeps it, '{}' is refused", int(page),
                           m_Pages[page]->GetObject().Name(), pageObject->GetObject().Name());
        return false;
    }
    return true;
}

cPage* cUIManager::TryGetPage(cPage::ePage page) const {
    auto found = m_Pages.find(page);
    return found == m_Pages.end() ? nullptr : found->second.Get();
}

bool cUIManager::ShowPage(cPage::ePage page, bool hidePreviousSingle) {
    // An id without a page (NOT_SET among them) is refused quietly, as by
    // every other operation; the content check makes sure the pages that the
    // game routes to exist.
    cPage* target = TryGetPage(page);
    if (!target) return false;
    // A page that is already up is told of the repeated request and nothing else changes: slot,
    // stack and queue stay as they were.
    if (target->IsPageActive()) {
        target->AlreadyOpen();
        return false;
    }
    const cPage::ePage previous = m_SinglePage;
    if (target->m_SinglePageOnly) {
        // The slot is taken before the old page is hidden. HidePage clears the slot only when it
        // still names the page being hidden, so the new owner stays in place.
        m_SinglePage = page;
        if (previous != cPage::ePage::NOT_SET && previous != page && hidePreviousSingle) HidePage(previous);
    }
    // The previous single page was hidden above, so its pop is done before this push and cannot
    // take the new entry off the stack.
    if (target->Show() && target->m_ReactToBackButton) m_PageStack.emplace_back(target);
    return true;
}

void cUIManager::HidePage(cPage::ePage page) {
    cPage* target = TryGetPage(page);
    if (!target) return;
    if (m_SinglePage == page) m_SinglePage = cPage::ePage::NOT_SET;
    // The stack records show order: a hide pops its top whichever page it is.
    if (target->Hide() && target->m_ReactToBackButton && !m_PageStack.empty()) m_PageStack.pop_back();
}

void cUIManager::QueuePage(cPage::ePage page, bool forceOnTop) {
    cPage* target = TryGetPage(page);
    if (!target) return;
    // With the slot free the page is shown at once; forceOnTop matters only for a page that has to
    // wait.
    if (m_SinglePage == cPage::ePage::NOT_SET) {
        ShowPage(page, true);
        return;
    }
    // An id waits at most once. Asking again for a waiting page does not move it, even with
    // forceOnTop.
    if (target->IsPageActive() || std::find(m_PageQueue.begin(), m_PageQueue.end(), page) != m_PageQueue.end()) return;
    if (forceOnTop)
        m_PageQueue.push_front(page);
    else
        m_PageQueue.push_back(page);
}

void cUIManager::TryShowQueuedPage() {
    if (m_SinglePage != cPage::ePage::NOT_SET || m_PageQueue.empty()) return;
    const cPage::ePage head = m_PageQueue.front();
    // Showing a page runs its scripts, which may change the queue, so the head is compared again
    // before it is removed.
    if (ShowPage(head, true) && !m_PageQueue.empty() && m_PageQueue.front() == head) m_PageQueue.pop_front();
}

void cUIManager::RefreshPage(cPage::ePage type) {
    if (cPage* target = TryGetPage(type); target && target->IsPageActive()) target->RefreshScripts();
}

bool cUIManager::IsPageActive(cPage::ePage page) const {
    const cPage* target = TryGetPage(page);
    return target && target->IsPageActive();
}

cPageAnimator* cUIManager::TryGetPageAnimator(cPage::ePage page) const {
    const cPage* target = TryGetPage(page);
    return target ? target->GetAnimator() : nullptr;
}

cPage* cUIManager::GetTopPage() const {
    // A destroyed page reads empty; skip nothing, so the stack keeps its shape.
    return m_PageStack.empty() ? nullptr : m_PageStack.back().Get();
}

int cUIManager::GetActivePageCount() const {
    return int(std::count_if(m_PageList.begin(), m_PageList.end(),
                             [](const engine::Ref<cPage>& page) { return page && page->IsPageActive(); }));
}

int cUIManager::GetPageShownCount(cPage::ePage page) const {
    const cPage* target = TryGetPage(page);
    return target ? target->GetShownCount() : 0;
}

bool cUIManager::IsTransitioning() const {
    return std::any_of(m_PageList.begin(), m_PageList.end(),
                       [](const engine::Ref<cPage>& page) { return page && page->IsInTransition(); });
}

bool cUIManager::CanPressButton() const {
    if (IsTransitioning()) return false;
    if (Core::AdsManager && Core::AdsManager->IsShowingRewardedVideo()) return false;
    // An id without a page counts as inactive, so a missing settings or airplane-mode page blocks
    // nothing.
    return !IsPageActive(cPage::ePage::SETTINGS_SCREEN) && !IsPageActive(cPage::ePage::AIRPLANE_MODE_SCREEN);
}

engine::Vec2 cUIManager::GetTransformSize() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->SizeDelta() : engine::Vec2{0, 0};
}

// Only switches the camera off, and only when no active page uses it.
void cUIManager::TryDisableCamera() {
    engine::Object* camera = UICamera.Get();
    if (!camera) return;
    for (const auto& page : m_PageList)
        if (page && page->IsPageActive() && page->m_UseCamera) return;
    camera->SetActive(false);
}

bool cUIManager::BackKeyPressed() {
    // False would tell the application to quit, so a press during a transition is reported as
    // handled and otherwise ignored.
    if (IsTransitioning()) return true;
    if (m_PageStack.empty()) return false;
    // The press counts as handled whatever the top page does with it, even if that page has since
    // been destroyed.
    if (cPage* top = GetTopPage()) top->TryPressBackButton();
    return true;
}
