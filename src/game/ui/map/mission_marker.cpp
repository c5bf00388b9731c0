/*
 * Shows one mission as completed, active or locked, and starts the game loading when its play
 * button is pressed. Each look is a cState with its own holder, texts and path points, and
 * m_Status picks the one in force. Initialise sets that status, so the path points match the look
 * on show only after it has run.
 */
#include "game/ui/map/mission_marker.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cMissionMarker)

void cMissionMarker::cState::Describe(engine::Fields<cState>& fields) {
    fields.Add("m_Holder", &cState::m_Holder);
    fields.Add("m_Icon", &cState::m_Icon);
    fields.Add("m_LevelText", &cState::m_LevelText);
    fields.Add("m_PathIn", &cState::m_PathIn);
    fields.Add("m_PathOut", &cState::m_PathOut);
}

void cMissionMarker::Describe(engine::Fields<cMissionMarker>& fields) {
    fields.Add("m_RectTransform", &cMissionMarker::m_RectTransform);
    fields.Add("m_StandardIcon", &cMissionMarker::m_StandardIcon);
    fields.Add("m_CoverIcon", &cMissionMarker::m_CoverIcon);
    fields.Add("m_SniperIcon", &cMissionMarker::m_SniperIcon);
    fields.Add("m_ChopperIcon", &cMissionMarker::m_ChopperIcon);
    fields.Add("m_ConvoyIcon", &cMissionMarker::m_ConvoyIcon);
    fields.Add("m_CarChaseIcon", &cMissionMarker::m_CarChaseIcon);
    fields.Add("m_BossIcon", &cMissionMarker::m_BossIcon);
    fields.Add("m_BaseAssaultIcon", &cMissionMarker::m_BaseAssaultIcon);
    fields.Add("m_AirFightIcon", &cMissionMarker::m_AirFightIcon);
    fields.Add("m_StateCompleted", &cMissionMarker::m_StateCompleted);
    fields.Add("m_StateActive", &cMissionMarker::m_StateActive);
    fields.Add("m_StateLocked", &cMissionMarker::m_StateLocked);
    fields.Add("m_PlayButton", &cMissionMarker::m_PlayButton);
    fields.Add("m_LevelNumberText", &cMissionMarker::m_LevelNumberText);
}

void cMissionMarker::OnCreate() {
    // A rectangle set in the scene data wins; the marker's own is only the fallback.
    if (!m_RectTransform) m_RectTransform = GetComponent<engine::RectTransform>();
    if (engine::Button* play = m_PlayButton.Get()) {
        // The click handler holds a reference it checks on each press rather than a bare pointer,
        // so a click after the marker is destroyed does nothing.
        engine::Ref<cMissionMarker> self(this);
        play->OnClick().Add([self] {
            if (cMissionMarker* marker = self.Get()) marker->PlayButtonPressed();
        });
    }
}

const std::string& cMissionMarker::GetMissionSprite(Enums::eLevelType levelType) const {
    using T = Enums::eLevelType;
    switch (levelType) {
        case T::SNIPER:
            return m_SniperIcon;
        case T::HELICOPTER:
            return m_ChopperIcon;
        case T::CONVOY:
            return m_ConvoyIcon;
        case T::BOSS:
            return m_BossIcon;
        case T::AIR_FIGHT:
            return m_AirFightIcon;
        case T::BASE_ASSAULT:
            return m_BaseAssaultIcon;
        case T::CAR_CHASE:
            return m_CarChaseIcon;
        // A level type without a case shows the standard icon, so a new type needs one here to
        // stand out.
        default:
            return m_StandardIcon;
    }
}

// An unused marker is only hidden: its status, icons and number keep their earlier values until it
// is used again.
void cMissionMarker::Initialise(bool used, Enums::eLevelType levelType, eStatus status, int levelNumber) {
    GetObject().SetActive(used);
    if (!used) return;
    m_Status = status;
    auto show = [](cState& state, bool on) {
        if (engine::Object* holder = state.m_Holder.Get()) holder->SetActive(on);
    };
    // The three tests exclude each other, so one look at most is on, and a reused marker loses its
    // old one.
    show(m_StateCompleted, status == eStatus::COMPLETED);
    show(m_StateActive, status == eStatus::ACTIVE);
    show(m_StateLocked, status == eStatus::LOCKED);
    // The completed look is left out: its icon stays as authored whatever the level type.
    for (cState* state : {&m_StateActive, &m_StateLocked})
        if (engine::Image* icon = state->m_Icon.Get()) icon->SetSprite(GetMissionSprite(levelType));
    // Levels count from 0 but are shown from 1, padded to three digits: 6 becomes 007. Longer
    // numbers are not cut, so 1233 becomes 1234.
    const std::string number = fmt::format("{:03d}", levelNumber + 1);
    for (cState* state : {&m_StateCompleted, &m_StateActive, &m_StateLocked})
        if (engine::Text* text = state->m_LevelText.Get()) text->SetText(number);
    // This is what limits play to the current mission, since PlayButtonPressed does not look at
    // the status.
    if (engine::Button* play = m_PlayButton.Get()) play->GetObject().SetActive(status == eStatus::ACTIVE);
}

void cMissionMarker::FaceBadgeInward(bool markerOnTheRight) {
    engine::Button* play = m_PlayButton.Get();
    // Found by name: if the child is renamed, the method quietly does nothing.
    engine::Transform* badge = play ? play->GetObject().GetTransform().Find("Badge") : nullptr;
    auto* rect = badge ? badge->GetObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vec2 position = rect->AnchoredPosition();
    // The sign is set rather than flipped, so repeated layouts give the same result: an offset of
    // 40 or -40 becomes -40 on the right and 40 on the left.
    position.x = markerOnTheRight ? -std::abs(position.x) : std::abs(position.x);
    rect->SetAnchoredPosition(position);
    // The badge grows from the edge that touches the pin.
    engine::Vec2 pivot = rect->Pivot();
    // The offset is measured to this edge: at -40 on the right, the badge's right edge lies 40
    // left of its anchor.
    pivot.x = markerOnTheRight ? 1.0f : 0.0f;
    rect->SetPivot(pivot);
}

const cMissionMarker::cState& cMissionMarker::Current() const {
    switch (m_Status) {
        case eStatus::COMPLETED:
            return m_StateCompleted;
        case eStatus::ACTIVE:
            return m_StateActive;
        default:
            return m_StateLocked;
    }
}

// Null when the look has no such point; cBezierLine::DrawLine then draws nothing.
engine::RectTransform* cMissionMarker::GetPathIn() const { return Current().m_PathIn.Get(); }
engine::RectTransform* cMissionMarker::GetPathOut() const { return Current().m_PathOut.Get(); }

void cMissionMarker::PlayButtonPressed() {
    if (!Core::UIManager || !Core::UIManager->CanPressButton()) return;
    cGameManager* game = Core::GameManager.Get();
    // A second tap while the level is loading stops here, so the state is not set twice.
    if (!game || game->GetState() == cGameManager::eState::LOADING_LEVEL) return;
    game->SetState(cGameManager::eState::LOADING_LEVEL);
    // Played after the checks, so a refused press stays silent; a missing audio manager does not
    // hold up the start.
    if (Core::AudioManager) Core::AudioManager->PlaySound2D(cAudioManager::Sound::BUTTON_PRESS);
}
