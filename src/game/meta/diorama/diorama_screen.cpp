#include "game/meta/diorama/diorama_screen.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/effects/dissolve_shader_data.h"
#include "game/meta/armory/armory_card_new_badge.h"
#include "game/meta/armory/tabbed/armory_tab_widgets.h"
#include "game/meta/crates/lootbox_card.h"
#include "game/meta/diorama/diorama_item.h"
#include "game/meta/experience/experience_tree_screen.h"
#include "game/ui/animators/transform_auto_scale.h"

ENGINE_REGISTER_COMPONENT(cDioramaScreen)

void cDioramaScreen::Describe(engine::Fields<cDioramaScreen>& fields) {
    using C = cDioramaScreen;
    fields.Add("m_DioramaTitleText", &C::m_DioramaTitleText);
    fields.Add("m_DioramaProgressBar", &C::m_DioramaProgressBar);
    fields.Add("m_DioramaRewardsHolder", &C::m_DioramaRewardsHolder);
    fields.Add("m_DioramaRewardsText", &C::m_DioramaRewardsText);
    fields.Add("m_PreviousDioramaButton", &C::m_PreviousDioramaButton);
    fields.Add("m_NextDioramaButton", &C::m_NextDioramaButton);
    fields.Add("m_BackButton", &C::m_BackButton);
    fields.Add("m_CurrencyHolder", &C::m_CurrencyHolder);
    fields.Add("m_CurrencyText", &C::m_CurrencyText);
    fields.Add("m_BuildInputTime", &C::m_BuildInputTime);
    fields.Add("m_RVHolder", &C::m_RVHolder);
    fields.Add("m_RVText", &C::m_RVText);
    fields.Add("m_OnboardingBase", &C::m_OnboardingBase);
    fields.Add("m_OnboardingStructure", &C::m_OnboardingStructure);
    fields.Add("m_DioramaZonePrefabs", &C::m_DioramaZonePrefabs);
    fields.Add("m_BaseHolder", &C::m_BaseHolder);
    fields.Add("m_ScrapAnimationTarget", &C::m_ScrapAnimationTarget);
    fields.Add("m_CurrentItemProgressText", &C::m_CurrentItemProgressText);
    fields.Add("m_PreviousButton", &C::m_PreviousButton);
    fields.Add("m_NextButton", &C::m_NextButton);
    fields.Add("m_RVButton", &C::m_RVButton);
}

void cDioramaScreen::OnAwake() {
    // SKELETON
}

void cDioramaScreen::OnStartShowing() {
    // SKELETON
}

void cDioramaScreen::BuildDiorama(int dioramaLevel) {
    // SKELETON
    (void)dioramaLevel;
}

void cDioramaScreen::UpdateDiorama(float progress) {
    // SKELETON
    (void)progress;
}

void cDioramaScreen::DestroyDiorama() {
    // SKELETON
}

void cDioramaScreen::CurrencyReachedDiorama(int scrapValue) {
    // SKELETON
    (void)scrapValue;
}

void cDioramaScreen::ItemUnlockedClosed() {
    // SKELETON
}

void cDioramaScreen::ArrowButtonPressed(bool left) {
    // SKELETON
    (void)left;
}

void cDioramaScreen::BackButtonPressed() {
    // SKELETON
}

void cDioramaScreen::RVButtonPressed() {
    // SKELETON
}

bool cDioramaScreen::CheckInput(engine::Vec2 inputPos) {
    // SKELETON
    (void)inputPos;
    return false;
}

int cDioramaScreen::ChunkSize(int balance, int levelCost, float buildInputTime) {
    // SKELETON
    (void)balance;
    (void)levelCost;
    (void)buildInputTime;
    return 0;
}

void cDioramaScreen::OnCreate() {
    // SKELETON
}

void cDioramaScreen::OnFrame() {
    // SKELETON
}

void cDioramaScreen::CompleteLevel() {
    // SKELETON
}

void cDioramaScreen::SendScrap() {
    // SKELETON
}

void cDioramaScreen::PlaceMarker() {
    // SKELETON
}

void cDioramaScreen::RefreshCurrencyLine(int freeScrap) {
    // SKELETON
    (void)freeScrap;
}

float cDioramaScreen::SavedProgress() const {
    // SKELETON
    return 0;
}

void cDioramaScreen::sDioramaZonePrefabs::Describe(engine::Fields<sDioramaZonePrefabs>& fields) {
    fields.Add("Zone", &sDioramaZonePrefabs::Zone);
    fields.Add("Base", &sDioramaZonePrefabs::Base);
    fields.Add("Structures", &sDioramaZonePrefabs::Structures);
    fields.Add("UniqueStructures", &sDioramaZonePrefabs::UniqueStructures);
}
