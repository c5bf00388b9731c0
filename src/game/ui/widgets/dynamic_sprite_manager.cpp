/*
 * Turns a page's show and hide events into loads and releases of the sprites gathered from beneath
 * its object. OnStartShowing loads those that leave loading to the manager; OnHide only starts a
 * countdown, which OnFrame runs down before it releases them. Showing again in the meantime
 * cancels the countdown, and m_Running gates both that work and the immediate load in
 * RegisterSprite.
 */
#include "game/ui/widgets/dynamic_sprite_manager.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ui/widgets/dynamic_sprite.h"

ENGINE_REGISTER_COMPONENT(cDynamicSpriteManager)

namespace {
constexpr float kUnloadDelay = 3;  // s of game time after the page hid
}

void cDynamicSpriteManager::Describe(engine::Fields<cDynamicSpriteManager>&) {}

void cDynamicSpriteManager::OnAwake() {
    std::vector<cDynamicSprite*> found;
    GetObject().GetComponentsInChildren(found, true);
    for (cDynamicSprite* sprite : found) RegisterSprite(sprite, false);
    m_Running = false;
}

void cDynamicSpriteManager::RegisterSprite(cDynamicSprite* sprite, bool loadNow) {
    if (!sprite) return;
    const bool known = std::any_of(m_Sprites.begin(), m_Sprites.end(),
                                   [&](const engine::Ref<cDynamicSprite>& ref) { return ref.Get() == sprite; });
    if (!known) m_Sprites.emplace_back(sprite);
    if (loadNow && m_Running) sprite->LoadTexture();
}

void cDynamicSpriteManager::OnStartShowing() {
    m_ScheduleUnloading = false;
    const auto sprites = m_Sprites;  // a finished-loading call may register more
    for (const auto& ref : sprites)
        if (cDynamicSprite* sprite = ref.Get(); sprite && sprite->m_UseManagerToLoad) sprite->LoadTexture();
    m_Running = true;
}

void cDynamicSpriteManager::OnHide() {
    m_ScheduleUnloading = true;
    m_DelayedUnloading = kUnloadDelay;
}

void cDynamicSpriteManager::OnFrame() {
    if (!m_Running || !m_ScheduleUnloading) return;
    if (m_DelayedUnloading > 0) m_DelayedUnloading -= engine::Time::Delta();
    if (m_DelayedUnloading > 0) return;
    bool all = true;
    // UnloadTexture stands to the left of && so that it runs for the remaining sprites even after
    // one has answered false.
    for (const auto& ref : m_Sprites)
        if (cDynamicSprite* sprite = ref.Get()) all = sprite->UnloadTexture() && all;
    // A sprite still loading leaves the schedule set and the delay used up, so the whole pass
    // repeats on the next frame.
    if (!all) return;
    m_ScheduleUnloading = false;
    m_Running = false;
}
