/*
 * Runs a page from set-up to hidden. Initialise registers it and gathers its controls and scripts;
 * Show and Hide set a transition going; the animator reports its end through TransitionInComplete
 * or TransitionOutComplete. The two transition flags tie these together: they decide which
 * requests are refused and which reports count. With an animator, a hidden page's object stays on
 * until the out report, which switches it off, runs OnHide and lets the manager show a queued
 * page.
 */
#include "game/ui/pages/page.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/page_animator.h"
#include "game/ui/pages/page_input.h"
#include "game/ui/pages/page_interfaces.h"
#include "game/ui/pages/ui_manager.h"
#include "game/ui/title/title_screen.h"

ENGINE_REGISTER_COMPONENT(cPage)

void cPage::Describe(engine::Fields<cPage>& fields) {
    fields.Add("m_Page", &cPage::m_Page);
    fields.Add("m_UseCamera", &cPage::m_UseCamera);
    fields.Add("m_SinglePageOnly", &cPage::m_SinglePageOnly);
    fields.Add("m_ReactToBackButton", &cPage::m_ReactToBackButton);
    fields.Add("m_PreInitialise", &cPage::m_PreInitialise);
}

namespace {
template <typename T>
void CollectBelow(const engine::Object& root, std::vector<T*>& out) {
    out.clear();
    root.GetComponentsInChildren(out, true);
}

template <typename I>
void CollectScripts(const engine::Object& root, std::vector<cPageScript<I>>& out) {
    std::vector<I*> found;
    CollectBelow(root, found);
    out.clear();
    // The interface pointer alone cannot tell whether its script still lives, so the cross-cast
    // finds the component behind it for the weak reference.
    for (I* script : found) out.push_back({script, dynamic_cast<engine::Component*>(script)});
}

template <typename I, typename Call>
void RunScripts(const std::vector<cPageScript<I>>& scripts, Call call) {
    // A script may change the page while it runs.
    const auto copy = scripts;  // NOLINT(performance-unnecessary-copy-initialization)
    // Walking the copy keeps the loop valid if a script changes the list, and Get() is asked at
    // each turn, so a script destroyed by an earlier one is skipped.
    for (const auto& entry : copy)
        if (I* script = entry.Get()) call(*script);
}
}  // namespace

bool cPage::Initialise() {
    // Registration comes first, so a refused page returns before anything in it is touched. With
    // no manager the set-up goes on unregistered.
    if (cUIManager* manager = Core::UIManager.Get()) {
        if (!manager->RegisterPage(m_Page, this)) return false;
    }
    engine::Transform& root = GetTransform();
    // The first child is what gets switched on and off; the root, which carries this component and
    // the animator, is left alone.
    m_PageObject = root.ChildCount() > 0 ? &root.Child(0).GetObject() : nullptr;
    m_Animator = GetComponent<cPageAnimator>();
    // Off until Show or Hide sets a trigger.
    if (m_Animator) m_Animator->SetEnabled(false);

    std::vector<cButton*> buttons;
    CollectBelow(GetObject(), buttons);
    m_Buttons.assign(buttons.begin(), buttons.end());
    // When two buttons share an id, try_emplace keeps the first one found; the sliders below
    // follow the same rule.
    for (cButton* button : buttons)
        if (button->m_AccessButtonGlobally) m_ButtonReferences.try_emplace(button->m_Button, button);
    SetButtonsInteractable(false);

    std::vector<cSlider*> sliders;
    CollectBelow(GetObject(), sliders);
    m_Sliders.assign(sliders.begin(), sliders.end());
    for (cSlider* slider : sliders)
        if (slider->m_AccessSliderGlobally) m_SliderReferences.try_emplace(slider->m_Slider, slider);
    SetSlidersInteractable(false);

    // Our tweens and clips have no culling to set: they only run while their
    // objects are on.
    AwakeScripts();
    // Gathered after the OnAwake calls, so a script that one of them adds below the page is in
    // these lists too.
    CollectScripts(GetObject(), m_ScriptsToRefresh);
    CollectScripts(GetObject(), m_ScriptsToShow);
    CollectScripts(GetObject(), m_ScriptsAlreadyOpen);
    if (m_PageObject) m_PageObject->SetActive(false);
    return true;
}

bool cPage::Show() {
    engine::Object* page = m_PageObject.Get();
    // A page that is already up refuses, with no script run and no count added. One on its way out
    // accepts, which turns the hide round.
    if (page && page->ActiveInHierarchy() && !m_bIsTransitioningOUT) return false;
    // Runs before the page object is switched on, so the scripts can fill in their content before
    // it appears.
    RunScripts(m_ScriptsToShow, [](IShowUI& script) { script.OnStartShowing(); });
    if (m_UseCamera) {
        if (cUIManager* manager = Core::UIManager.Get())
            if (engine::Object* camera = manager->UICamera.Get()) camera->SetActive(true);
    }
    // These pages come up without an input reset, so a press already under way is kept. The
    // gameplay page does so only when the title's play method is HOLD_HORIZONTAL.
    const bool keepsPress = m_Page == ePage::RELOAD_SCREEN || m_Page == ePage::COLLECTED_CURRENCY_SCREEN ||
                            (m_Page == ePage::GAMEPLAY_SCREEN && Core::TitleScreen &&
                             Core::TitleScreen->m_PlayMethod == cTitleScreen::ePlayMethod::HOLD_HORIZONTAL);
    if (!keepsPress) pages::ResetInput();
    if (page) page->SetActive(true);
    // Locked here, also when a hide is turned round; TransitionInComplete unlocks the controls.
    SetButtonsInteractable(false);
    SetSlidersInteractable(false);
    if (cPageAnimator* animator = m_Animator.Get()) {
        animator->SetEnabled(true);
        animator->SetTrigger("TransitionIn");
        m_bIsTransitioningIN = true;
        // Showing during a hide cancels that hide: the animator turns back, so its out report and
        // the OnHide calls do not come, although OnStartShowing has run again.
        m_bIsTransitioningOUT = false;
    }
    ++m_nShownCount;
    return true;
}

bool cPage::Hide() {
    engine::Object* page = m_PageObject.Get();
    // A page that is off, or already hiding, refuses, so a repeated request does not restart the
    // transition.
    if (!page || !page->ActiveInHierarchy() || m_bIsTransitioningOUT) return false;
    if (cPageAnimator* animator = m_Animator.Get()) {
        animator->SetEnabled(true);
        animator->SetTrigger("TransitionOut");
        // The object must stay on while the clip plays; TransitionOutComplete switches it off.
        m_bIsTransitioningOUT = true;
    } else {
        page->SetActive(false);
    }
    // Cleared so that TransitionInComplete ignores an in report that still arrives after this.
    m_bIsTransitioningIN = false;
    SetButtonsInteractable(false);
    return true;
}

void cPage::TransitionInComplete() {
    // The animator may report its resting state more than once; only the first report after a Show
    // gets past this.
    if (!m_bIsTransitioningIN) return;
    SetButtonsInteractable(true);
    SetSlidersInteractable(true);
    if (cGameManager* game = Core::GameManager.Get()) game->PageTransitionInEnded(int(m_Page));
    m_bIsTransitioningIN = false;
    if (cPageAnimator* animator = m_Animator.Get()) animator->SetEnabled(false);
}

void cPage::TransitionOutComplete() {
    if (cPageAnimator* animator = m_Animator.Get()) animator->SetEnabled(false);
    if (cGameManager* game = Core::GameManager.Get()) game->PageTransitionOutEnded(int(m_Page));
    // The flag is cleared and the object switched off before the scripts and the queue run, so
    // they find the page gone and a new Show of it is accepted.
    m_bIsTransitioningOUT = false;
    if (engine::Object* page = m_PageObject.Get()) page->SetActive(false);
    RunScripts(m_ScriptsToShow, [](IShowUI& script) { script.OnHide(); });
    // Last, so this page's OnHide calls are done before a queued page starts showing.
    if (cUIManager* manager = Core::UIManager.Get()) manager->TryShowQueuedPage();
}

bool cPage::IsInTransition() const {
    if (!m_bIsTransitioningIN && !m_bIsTransitioningOUT) return false;
    const engine::Object* page = m_PageObject.Get();
    // A page without a child object is judged by its root instead.
    return page ? page->ActiveInHierarchy() : GetObject().ActiveInHierarchy();
}

bool cPage::IsPageActive() const {
    const engine::Object* page = m_PageObject.Get();
    return page && page->ActiveInHierarchy();
}

cPageAnimator* cPage::GetAnimator() const { return m_Animator.Get(); }

cButton* cPage::TryGetButton(cButton::eButton type) const {
    auto found = m_ButtonReferences.find(type);
    // An id that was never registered and a button destroyed since both give null.
    return found == m_ButtonReferences.end() ? nullptr : found->second.Get();
}

cSlider* cPage::TryGetSlider(cSlider::eSlider type) const {
    auto found = m_SliderReferences.find(type);
    return found == m_SliderReferences.end() ? nullptr : found->second.Get();
}

void cPage::SetButtonsInteractable(bool bInteractable) {
    for (const auto& button : m_Buttons)
        if (cButton* alive = button.Get()) alive->SetInteractable(bInteractable);
}

void cPage::SetSlidersInteractable(bool bInteractable) {
    for (const auto& slider : m_Sliders)
        if (cSlider* alive = slider.Get()) alive->SetInteractable(bInteractable);
}

void cPage::GetButtonRects(std::vector<engine::RectTransform*>& rects) const {
    rects.clear();
    for (const auto& button : m_Buttons)
        if (cButton* alive = button.Get()) rects.push_back(alive->GetComponent<engine::RectTransform>());
}

void cPage::TryPressBackButton() {
    // Every button that answers the back key is asked; one whose object is off declines in
    // BackButtonPressed.
    for (const auto& button : m_Buttons)
        if (cButton* alive = button.Get(); alive && alive->m_RespondToBackButton) alive->BackButtonPressed();
}

void cPage::AwakeScripts() {
    std::vector<IAwake*> scripts;
    CollectBelow(GetObject(), scripts);
    for (IAwake* script : scripts) script->OnAwake();
}

void cPage::RefreshScripts() {
    RunScripts(m_ScriptsToRefresh, [](IRefresh& script) { script.OnRefresh(); });
}

void cPage::AlreadyOpen() {
    RunScripts(m_ScriptsAlreadyOpen, [](IAlreadyOpen& script) { script.OnAlreadyOpen(); });
}
