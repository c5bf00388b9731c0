#include "game/flow/stages/stage_splitter.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cStageSplitter)

void cStageSplitter::Describe(engine::Fields<cStageSplitter>& fields) {
    fields.Add("m_StartAttach", &cStageSplitter::m_StartAttach);
    fields.Add("m_EndAttach", &cStageSplitter::m_EndAttach);
    fields.Add("m_LeftBlocker", &cStageSplitter::m_LeftBlocker);
    fields.Add("m_RightBlocker", &cStageSplitter::m_RightBlocker);
}

void cStageSplitter::OnTriggerEnter(engine::Collider&) {
    // SKELETON
}

void cStageSplitter::PathChosen(bool) {
    // SKELETON
}
