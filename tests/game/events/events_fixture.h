// A world for the event and league pages: the meta fixture's saves and A/B
// set, the small page templates of tests/fixtures/game_events, and a page
// manager built in code, to which each test adds the pages it needs.
#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/assets.h"
#include "game/core/localization/localization.h"
#include "game/meta/meta_fixture.h"
#include "game/ui/pages/ui_manager.h"
#include "support/content_root.h"

class EventsFixture : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Localization::Dispose();
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        m_UI = &engine::CreateObject("UI");
        m_UI->SetActive(false);
        m_UI->AddComponent<engine::RectTransform>();
        m_UI->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        Localization::Dispose();
        MetaFixture::TearDown();
    }

    // A page on the UI: its inactive page object, on which the caller puts
    // the page's script.
    engine::Object& AddPage(cPage::ePage id) {
        return MetaFixture::AddPage(*m_UI, id).GetTransform().Find("Page")->GetObject();
    }

    // An object with a rectangle under parent, for the pages' parts.
    static engine::Object& Part(engine::Object& parent, const char* name) {
        engine::Object& object = engine::CreateObject(name, &parent.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    template <typename T>
    static T& PartWith(engine::Object& parent, const char* name) {
        return Part(parent, name).AddComponent<T>();
    }

    // Starts the page manager: every page is set up.
    cUIManager& StartUI() {
        cUIManager& ui = m_UI->AddComponent<cUIManager>();
        m_UI->SetActive(true);
        Frames(3);
        return ui;
    }
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) m_World.Frame(dt);
    }

    ScopedContentRoot m_Content{"game_events"};
    engine::Object* m_UI = nullptr;
};
