/*
 * Runs the fork in the road in two steps. Entering the trigger aims the decision camera, puts the
 * player on hold with this splitter and opens the choice page; PathChosen later sets the blockers
 * to match the answer.
 */
#include "game/flow/stages/stage_splitter.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/player/player.h"
#include "game/ui/pages/page.h"
#include "game/ui/pages/ui_manager.h"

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
    // The decision camera rises behind the player and looks down the fork.
    cPlayer* player = Core::Player.Get();
    // The camera needs both its manager and a player to follow. The page below is opened even when
    // there is no player.
    if (cCameraManager* cameras = Core::CameraManager.Get(); cameras && player) {
        cameras->Follow(Enums::eCameraType::DECISION, &player->GetTransform());
        cameras->LookAt(Enums::eCameraType::DECISION, m_EndAttach.Get());
    }
    if (player) player->WaitForSplitPathDecision(this);
    if (cUIManager* pages = Core::UIManager.Get()) pages->ShowPage(cPage::ePage::SPLIT_PATHS_SCREEN, true);
}

// The blocker goes on the side not taken: choosing right activates the left one and deactivates
// the right one. Both are set each time, so a later call with the other answer reverses the first.
void cStageSplitter::PathChosen(bool right) {
    if (m_LeftBlocker) m_LeftBlocker->SetActive(right);
    if (m_RightBlocker) m_RightBlocker->SetActive(!right);
}
