/*
 * Waits frame by frame until the level manager exists, then overwrites its three level group lists
 * in one go. m_Applied turns later frames into no-ops, so the stages below are not appended again.
 */
#include "game/flow/level/dev_level_catalogue.h"

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cDevLevelCatalogue)

void cDevLevelCatalogue::Describe(engine::Fields<cDevLevelCatalogue>& fields) {
    fields.Add("m_LevelGroups", &cDevLevelCatalogue::m_LevelGroups).Required();
    fields.Add("m_Stages", &cDevLevelCatalogue::m_Stages);
    fields.Add("m_ZoneOrder", &cDevLevelCatalogue::m_ZoneOrder);
}

void cDevLevelCatalogue::OnFrame() {
    cLevelManager* levels = Core::LevelManager.Get();
    if (m_Applied || !levels) return;
    // Every catalogue the tests may choose from plays the same levels.
    levels->m_LevelGroups = m_LevelGroups;
    levels->m_BossLevelsAB_LevelGroups = m_LevelGroups;
    levels->m_AlternateProgression_LevelGroups = m_LevelGroups;
    // Stages are added to the manager's own instead of replacing them, unlike the groups above.
    levels->m_Stages.insert(levels->m_Stages.end(), m_Stages.begin(), m_Stages.end());
    if (!m_ZoneOrder.empty()) levels->m_ZoneOrder = levels->m_AlternateProgression_ZoneOrder = m_ZoneOrder;
    m_Applied = true;
    engine::log::Info("Development level catalogue in use ({} groups)", m_LevelGroups.size());
}
