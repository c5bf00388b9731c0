/*
 * Looks up the event's settings and saved data through the core managers on each call, giving null
 * when the manager is missing, so callers check first.
 */
#include "game/events/headshot/pages/event_page_helpers.h"

#include "engine/canvas/canvas_system.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/headshot/event_manager.h"

namespace headshot_pages {

cHeadshotEventSO* Settings() {
    cEventManager* events = Core::EventManager.Get();
    return events ? events->HeadshotEventSo() : nullptr;
}

SaveData::HeadshotEventSaveData* EventSave() {
    auto* saves = Core::SaveDataManager.Get();
    // The pointer leads into the live save data, so writes through it change the save.
    return saves ? &saves->SaveData().headshotEventSaveData : nullptr;
}

float ScreenAspect() {
    const engine::IVec2 size = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    return size.y > 0 ? float(size.x) / float(size.y) : 0.f;
}

}  // namespace headshot_pages
