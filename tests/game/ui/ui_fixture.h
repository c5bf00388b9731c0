// A world with an interface root, its page manager and pages made in code:
// each page is a root with cPage (and, when asked, an animator) over an
// inactive page object holding one button and a script that records what
// the page tells it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/ui/pages/button.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/page_animator.h"
#include "game/ui/pages/page_interfaces.h"
#include "game/ui/pages/ui_manager.h"

// Records the page's calls in one shared log, tagged with the page's name.
class cPageProbe : public engine::Component, public IAwake, public IShowUI, public IRefresh, public IAlreadyOpen {
    ENGINE_COMPONENT(cPageProbe)
public:
    void OnAwake() override { Note("awake"); }
    void OnStartShowing() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnRefresh() override { Note("refresh"); }
    void OnAlreadyOpen() override { Note("again"); }
    // Entries look like Hud:show. The log has to be set before the first callback, which is why
    // AddPage fills it in while the page object is still inactive.
    void Note(const std::string& what) { log->push_back(tag + ":" + what); }
    std::vector<std::string>* log = nullptr;
    std::string tag;
};

// Tests first add their pages, then call Start once, then run Settle where a page transition has
// to finish.
class UiFixture : public testing::Test {
protected:
    // Tests fill this in by position: {id, false} clears single, {id, false, false} clears back
    // too. A new field belongs at the end, or those calls would change meaning.
    struct PageSpec {
        cPage::ePage id;
        bool single = true;
        bool back = true;
        bool animator = true;
        bool preInitialise = false;
    };

    void SetUp() override {
        // The Core slots and the time scale are global, so values from an earlier test are cleared
        // before anything is created.
        Core::ClearSlots();
        engine::Time::SetScale(1);
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        m_Root = &engine::CreateObject("UI");
        // Inactive until Start, so that the pages can be put together before any of them comes to
        // life.
        m_Root->SetActive(false);
        m_Root->AddComponent<engine::RectTransform>();
        m_Root->AddComponent<engine::Canvas>();
    }
    void TearDown() override { Core::ClearSlots(); }

    // Builds three levels: the root with cPage, an inactive object called name + Page with the
    // probe, and under it the button called name + Back.
    cPage& AddPage(const PageSpec& description, const std::string& name) {
        engine::Object& root = engine::CreateObject(name, &m_Root->GetTransform());
        root.AddComponent<engine::RectTransform>();
        cPage& page = root.AddComponent<cPage>();
        page.m_Page = description.id;
        page.m_SinglePageOnly = description.single;
        page.m_ReactToBackButton = description.back;
        page.m_PreInitialise = description.preInitialise;
        if (description.animator) root.AddComponent<cPageAnimator>();
        engine::Object& object = engine::CreateObject(name + "Page", &root.GetTransform());
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto& probe = object.AddComponent<cPageProbe>();
        probe.log = &m_Log;
        probe.tag = name;
        engine::Object& button = engine::CreateObject(name + "Back", &object.GetTransform());
        button.AddComponent<engine::RectTransform>();
        button.AddComponent<engine::Button>();
        auto& id = button.AddComponent<cButton>();
        id.m_Button = cButton::eButton::GENERIC;
        id.m_RespondToBackButton = true;
        id.m_AccessButtonGlobally = true;
        return page;
    }

    // The manager is added after the pages and only then is the root switched on, so it starts
    // with all of them in place. A second call would add a second manager.
    cUIManager& Start() {
        auto& manager = m_Root->AddComponent<cUIManager>();
        m_Root->SetActive(true);
        return manager;
    }

    // Frames long enough for any page transition to end.
    void Settle(int frames = 30) {
        // 30 frames of 0.02 s make 0.6 s.
        for (int i = 0; i < frames; ++i) m_World.Frame(0.02f);
    }

    // Takes the first button of the page, the one from AddPage; the list must not be empty.
    engine::Button* ButtonOf(cPage& page) { return page.GetButtons().front()->GetButton(); }

    engine::World m_World;
    engine::Object* m_Root = nullptr;
    std::vector<std::string> m_Log;
};
