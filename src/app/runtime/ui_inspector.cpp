/*
 * Installs three queries on the game's inspector: the active pages, the buttons with a point to
 * tap, and the texts with their centres. Each query is a lambda that captures nothing and looks up
 * the page manager or the current world when it is called, so the wiring can be done before either
 * exists. Until then a query answers with an empty list.
 */
#include "app/runtime/ui_inspector.h"

#include "app/runtime/inspector.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/enum_info.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/ui/pages/ui_manager.h"

namespace holdfire {

void WireUiInspector() {
    Inspector& inspector = GameInspector();
    inspector.pages = [] {
        std::vector<std::string> names;
        cUIManager* manager = Core::UIManager.Get();
        if (!manager) return names;
        for (const auto& page : manager->GetPageList())
            if (page && page->IsPageActive()) names.emplace_back(engine::EnumName(page->m_Page));
        return names;
    };
    inspector.buttons = [] {
        std::vector<VisibleButton> buttons;
        if (!engine::World::HasCurrent()) return buttons;
        engine::EventSystem& events = engine::CanvasSystem::Of(engine::World::Current()).Events();
        for (engine::Button* button : events.VisibleButtons()) {
            const std::string& name = button->GetObject().Name();
            const auto tap = events.ButtonTapPoint(name);
            const auto* rect = button->GetComponent<engine::RectTransform>();
            engine::Vec2 corners[4] = {};
            if (rect) rect->WorldCorners(corners);
            // The event system's tap point wins. Without one the point is the middle between two
            // corners, so (100, 40) and (300, 100) give (200, 70).
            buttons.push_back({name, tap ? *tap : (corners[0] + corners[2]) * 0.5f});
        }
        return buttons;
    };
    inspector.texts = [] {
        std::vector<VisibleText> texts;
        if (!engine::World::HasCurrent()) return texts;
        std::vector<engine::Text*> all;
        engine::World::Current().FindComponents(all);
        for (engine::Text* text : all) {
            const auto* rect = text->GetComponent<engine::RectTransform>();
            // A text is listed when it is enabled, has a rect and is not empty; whether something
            // covers it is not tested.
            if (!rect || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
            engine::Vec2 corners[4] = {};
            rect->WorldCorners(corners);
            texts.push_back({text->GetText(), (corners[0] + corners[2]) * 0.5f});
        }
        return texts;
    };
}

}  // namespace holdfire
