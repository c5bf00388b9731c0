// Rules on the authored effects: a ground or wall collider that bullets hit
// needs a decal (else every hit logs and leaves nothing), grass needs what
// it burns with, a gun tint must rise (the default curve fades out as the
// player fires), a pooled effect's holder emits nothing of its own, and a
// transform animation needs a length.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/checks.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/effects/auto_destruct_particle_system.h"
#include "game/core/effects/burned_grass.h"
#include "game/core/effects/decal.h"
#include "game/core/effects/gun_tint_controller.h"
#include "game/core/effects/transform_animation.h"

namespace {

// The layers whose hits place the surface's decal: the ground and walls.
constexpr int kDecalLayers[] = {11, 28};

// Whether a reference points at a living component; the component's type
// need not be complete here.
template <typename T>
bool Points(const engine::Ref<T>& ref) {
    return ref.RawId() && engine::World::Current().Resolve(ref.RawId()) != nullptr;
}

void CheckDecals(const std::string& where, const engine::Object& object, engine::content::CheckReport& report) {
    if (const cDecal* decal = object.GetComponent<cDecal>(); decal && decal->m_DecalScale == engine::Vec3(0))
        report.Fail(fmt::format("{}: {}: cDecal has a decal scale of 0", where, object.Name()));
    if (!object.GetComponent<engine::Collider>()) return;
    const bool decalLayer =
        std::find(std::begin(kDecalLayers), std::end(kDecalLayers), object.Layer()) != std::end(kDecalLayers);
    if (decalLayer && !object.GetComponentInParent<cDecal>())
        report.Fail(fmt::format("{}: {}: a collider on layer {} needs a cDecal on it or above it", where, object.Name(),
                                object.Layer()));
}

void CheckGrass(const std::string& where, const engine::Object& object, engine::content::CheckReport& report) {
    const cBurnedGrass* grass = object.GetComponent<cBurnedGrass>();
    if (!grass) return;
    if (!Points(grass->m_MeshRenderer) || !grass->m_BurnedGrass || !Points(grass->m_BurnEffect))
        report.Fail(fmt::format("{}: {}: cBurnedGrass needs its renderer, burned texture and fire effect", where,
                                object.Name()));
}

void CheckGunTint(const std::string& where, const engine::Object& object, engine::content::CheckReport& report) {
    const auto* tint = object.GetComponent<MachineGunPowerupEffectController>();
    if (!tint) return;
    if (!Points(tint->affectedRenderer) || !tint->m_FrostEffect.Get() || !tint->m_ElectricEffect.Get())
        report.Fail(fmt::format("{}: {}: the gun tint needs its renderer and its frost and electric effects", where,
                                object.Name()));
    if (!(tint->blendCurve.Evaluate(1) > tint->blendCurve.Evaluate(0)))
        report.Fail(fmt::format("{}: {}: the gun tint's blendCurve must rise from 0 to 1", where, object.Name()));
}

// A pooled effect made of child systems needs a system on its root only so
// that it knows when the effect is over. Left at the engine's defaults that
// holder sprays ten white squares a second for five seconds at every impact.
void CheckPooledHolder(const std::string& where, const engine::Object& object, engine::content::CheckReport& report) {
    const auto* holder = object.GetComponent<engine::ParticleSystem>();
    if (!holder || !object.GetComponent<cAutoDestructParticleSystem>()) return;
    std::vector<engine::ParticleSystem*> systems;
    object.GetComponentsInChildren(systems, true);
    if (systems.size() < 2) return;
    const engine::ParticleSystem defaults;
    if (holder->Rate() == defaults.Rate() && holder->StartSize() == defaults.StartSize() &&
        holder->Duration() == defaults.Duration())
        report.Fail(
            fmt::format("{}: {}: the ParticleSystem that holds the pooled effect emits at the engine's defaults; "
                        "give it m_Rate 0 and a short m_Duration",
                        where, object.Name()));
}

[[maybe_unused]] const bool kEffects = engine::content::AddCheck("effects", [](engine::content::CheckReport& report) {
    engine::content::ForEachAuthoredObject([&](const std::string& where, const engine::Object& object) {
        CheckDecals(where, object, report);
        CheckGrass(where, object, report);
        CheckGunTint(where, object, report);
        CheckPooledHolder(where, object, report);
    });
});

[[maybe_unused]] const bool kAnimations =
    engine::content::AddCheck("transform animations", [](engine::content::CheckReport& report) {
        for (const std::string& name : engine::content::ListContent("data")) {
            std::string error;
            const auto asset = engine::LoadDataAsset(name, &error);
            const auto* animation = dynamic_cast<const cScriptableTransformAnimation*>(asset.get());
            if (animation && !(animation->m_Length > 0))
                report.Fail(fmt::format("data/{}: a transform animation needs a length above 0", name));
        }
    });

}  // namespace
