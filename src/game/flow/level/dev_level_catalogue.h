// A development aid for showing content before the campaign lists it. Put
// in a scene that is started with --scene beside the splash, it swaps the
// level catalogue's groups for its own as soon as the catalogue is up, so
// that the normal game plays the levels it names; its stage scenes join the
// catalogue's, for levels that force them by name, and its zones replace
// the catalogue's order when it names any.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "game/flow/level/level_manager.h"

class cDevLevelCatalogue : public engine::Component {
    ENGINE_COMPONENT(cDevLevelCatalogue)
public:
    static void Describe(engine::Fields<cDevLevelCatalogue>& fields);

private:
    void OnFrame() override;

    std::vector<cLevelManager::sLevelGroup> m_LevelGroups;
    std::vector<cLevelManager::sStage> m_Stages;
    std::vector<cLevelManager::sZone> m_ZoneOrder;  // empty keeps the catalogue's
    bool m_Applied = false;
};
