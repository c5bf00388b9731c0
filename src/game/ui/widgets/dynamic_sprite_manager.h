// The page script that loads a page's dynamic sprites when the page starts
// showing and releases them 3 s (of game time) after it has hidden, so
// that a page opened again soon after does not load them again.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

class cDynamicSprite;

class cDynamicSpriteManager : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cDynamicSpriteManager)
public:
    static void Describe(engine::Fields<cDynamicSpriteManager>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override;
    void RegisterSprite(cDynamicSprite* sprite, bool loadNow);
    bool IsRunning() const { return m_Running; }

    std::vector<engine::Ref<cDynamicSprite>> m_Sprites;
    bool m_ScheduleUnloading = false;
    float m_DelayedUnloading = 0;  // s

private:
    void OnFrame() override;

    bool m_Running = false;  // the per-frame work
};
