#include "game/flow/stages/stage_splitter.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cStageSplitter)

namespace {
constexpr int kPlayerLayer = 9;
}

void cStageSplitter::Describe(engine::Fields<cStageSplitter>& fields) {
    fields.Add("m_StartAttach", &cStageSplitter::m_StartAttach);
    fields.Add("m_EndAttach", &cStageSplitter::m_EndAttach);
    fields.Add("m_LeftBlocker", &cStageSplitter::m_LeftBlocker);
    fields.Add("m_RightBlocker", &cStageSplitter::m_RightBlocker);
}

void cStageSplitter::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().Layer() != kPlayerLayer) return;
    // SKELETON: cPlayer.WaitForSplitPathDecision(this) and cUIManager.ShowPage(SPLIT_PATHS_SCREEN, true)
    // once the player and the page manager land
}

void cStageSplitter::PathChosen(bool right) {
    if (m_LeftBlocker) m_LeftBlocker->SetActive(right);
    if (m_RightBlocker) m_RightBlocker->SetActive(!right);
}
