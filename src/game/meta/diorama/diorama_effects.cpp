#include "game/meta/diorama/diorama_effects.h"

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

ENGINE_REGISTER_COMPONENT(cDioramaEffectsManager)
ENGINE_REGISTER_COMPONENT(cDioramaRotationController)

void cDioramaEffectsManager::Describe(engine::Fields<cDioramaEffectsManager>& fields) {
    using C = cDioramaEffectsManager;
    fields.Add("fxUnlockProgress", &C::fxUnlockProgress);
    fields.Add("fxItemFinished", &C::fxItemFinished);
    fields.Add("fxDioramaFinish", &C::fxDioramaFinish);
}

void cDioramaEffectsManager::PlayAtPosition(engine::ParticleSystem* ps, engine::Vec3 pos) {
    // SKELETON
    (void)ps;
    (void)pos;
}

void cDioramaEffectsManager::PlayFXDioramaFinished(engine::Component* sender) {
    // SKELETON
    (void)sender;
}

void cDioramaEffectsManager::OnActivate() {
    // SKELETON
}

void cDioramaEffectsManager::OnDeactivate() {
    // SKELETON
}

void cDioramaEffectsManager::OnItemBeingBuild(cDioramaItem* item) {
    // SKELETON
    (void)item;
}

void cDioramaEffectsManager::OnItemFinished(cDioramaItem* item) {
    // SKELETON
    (void)item;
}

void cDioramaRotationController::Describe(engine::Fields<cDioramaRotationController>& fields) {
    using C = cDioramaRotationController;
    fields.Add("rotationSpeed", &C::rotationSpeed);
    fields.Add("initialRotation", &C::initialRotation);
}

void cDioramaRotationController::OnActivate() {
    // SKELETON
}

void cDioramaRotationController::OnFrame() {
    // SKELETON
}
