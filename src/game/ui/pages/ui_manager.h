// The page manager on the interface root. It is the only way to show, hide,
// queue or refresh a page: callers name the page by id. On top of each
// page's own state it keeps one slot for single-only pages, a queue of
// pages waiting for that slot, and the back stack the back key acts on.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page.h"

class cUIManager : public engine::Component {
    ENGINE_COMPONENT(cUIManager)
public:
    static constexpr int kOrder = -700;  // pages register before other scene objects start
    static void Describe(engine::Fields<cUIManager>& fields);

    bool ShowPage(cPage::ePage page, bool hidePreviousSingle);
    void HidePage(cPage::ePage page);
    void QueuePage(cPage::ePage page, bool forceOnTop);
    void TryShowQueuedPage();
    void RefreshPage(cPage::ePage type);
    // False when the id is taken already; the first page keeps it.
    bool RegisterPage(cPage::ePage page, cPage* pageObject);

    bool IsPageActive(cPage::ePage page) const;
    cPage* TryGetPage(cPage::ePage page) const;
    cPageAnimator* TryGetPageAnimator(cPage::ePage page) const;
    cPage* GetTopPage() const;
    bool IsAnyPageVisible() const { return !m_PageStack.empty(); }
    int GetActivePageCount() const;
    int GetPageShownCount(cPage::ePage page) const;
    bool IsTransitioning() const;
    bool CanPressButton() const;
    engine::Vec2 GetTransformSize() const;
    void TryDisableCamera();
    // The back key, from the input manager. False when it found an empty
    // back stack: the application should quit.
    bool BackKeyPressed();

    // Pages in hierarchy order, for tools that list what is on screen.
    const std::vector<engine::Ref<cPage>>& GetPageList() const { return m_PageList; }
    cPage::ePage GetSinglePage() const { return m_SinglePage; }
    const std::deque<cPage::ePage>& GetQueue() const { return m_PageQueue; }
    size_t GetStackDepth() const { return m_PageStack.size(); }

    engine::Ref<engine::Object> UICamera;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OrderSiblings();

    std::map<cPage::ePage, engine::Ref<cPage>> m_Pages;
    std::vector<engine::Ref<cPage>> m_PageList;
    std::deque<cPage::ePage> m_PageQueue;
    cPage::ePage m_SinglePage = cPage::ePage::NOT_SET;
    std::vector<engine::Ref<cPage>> m_PageStack;  // back stack, top last
    bool m_Ordered = false;
};
