#include "game/flow/game/game_manager.h"

#include "engine/content/templates.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cGameManager)

void cGameManager::Describe(engine::Fields<cGameManager>&) {
    // SKELETON: m_TapToPlay is authored once cTapToPlay lands
}

void cGameManager::OnCreate() { Core::GameManager = this; }

void cGameManager::OnStart() {}

void cGameManager::OnFrame() {}

void cGameManager::OnDestroy() {}

void cGameManager::SetState(eState newState) {
    m_State = newState;  // SKELETON
}

void cGameManager::StartFirstLevel() {
    m_State = eState::GAMEPLAY;  // SKELETON
}

void cGameManager::ShowResultsScreen() {
    // SKELETON
}

bool cGameManager::IsInHelicopter() const {
    return false;  // SKELETON
}

void cGameManager::StartSpawning() {
    // SKELETON
}

void cGameManager::SetGameplayCamera() {
    // SKELETON
}

void cGameManager::ShowTitleScreen() {
    // SKELETON
}

void cGameManager::LoadingFinished() {
    // SKELETON
}

void cGameManager::PageTransitionInEnded(int) {
    // SKELETON
}

void cGameManager::PageTransitionOutEnded(int) {}

void cGameManager::DebugToLevel(int) {
    // SKELETON
}

void cGameManager::DebugNextLevel() {
    // SKELETON
}

void cGameManager::RegisterAnalyticsEvent(const sAnalyticsEvent&, bool) {
    // SKELETON
}

void cGameManager::RegisterHSAnalyticsEvent(const std::string&, const engine::Json*) {
    // SKELETON
}

void cGameManager::RegisterHSStarted() {
    // SKELETON
}

void cGameManager::RegisterHSEnded(int) {
    // SKELETON
}

void cGameManager::RegisterHSRankUp(int) {
    // SKELETON
}

void cGameManager::RegisterHSWidgetClick(const std::string&) {
    // SKELETON
}
