// Rules on the authored pools: a type without an entry or one that cannot
// be popped, an enemy kind without a pool, a pool without a template or
// without tracking, a template whose scale the pool resets.
#include <fmt/format.h>

#include <set>

#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"

namespace {

// Both the name of the template that is looked up and the prefix of each message.
constexpr const char* kTemplate = "core/pools";

// Goes through the entries first, then through all types below COUNT to find those that no entry
// named. It reports every problem it meets instead of stopping at the first.
void CheckObjectList(const cObjectDataManager& manager, engine::content::CheckReport& report) {
    std::set<Enums::eObjectType> seen;
    for (const cObjectData& entry : manager.GetObjectsList()) {
        const std::string_view name = engine::EnumName(entry.Type);
        if (entry.Type == Enums::eObjectType::NOT_SET || entry.Type == Enums::eObjectType::COUNT)
            report.Fail(fmt::format("{}: an object entry has no type", kTemplate));
        // The manager indexes only the first entry of a type, so a second one's icon and template
        // would never be used.
        if (!seen.insert(entry.Type).second) report.Fail(fmt::format("{}: {} is listed twice", kTemplate, name));
        // With size 0 nothing is made at the start, and the first Pop has to instantiate during
        // play.
        if (entry.PoolSize <= 0) report.Fail(fmt::format("{}: {} makes no objects in advance", kTemplate, name));
        // The scale rule needs a template, so the entry ends here. Its type is already in seen and
        // is not reported again as missing.
        if (!entry.Template) {
            report.Fail(fmt::format("{}: {} has no template", kTemplate, name));
            continue;
        }
        const engine::Object* model = engine::TemplatePrototype(entry.Template.Name());
        // Push sets the local scale to 1, so a template authored at 2 would shrink after its first
        // return.
        if (model && model->GetTransform().LocalScale() != engine::Vec3(1))
            report.Fail(fmt::format("{}: {}'s template {} must have scale 1 (the pool resets it)", kTemplate, name,
                                    entry.Template.Name()));
    }
    // A type without an entry would be served entry 0's object.
    for (int type = 0; type < int(Enums::eObjectType::COUNT); ++type)
        if (!seen.count(Enums::eObjectType(type)))
            report.Fail(fmt::format("{}: {} has no entry", kTemplate, engine::EnumName(Enums::eObjectType(type))));
}

void CheckEnemyPools(const cPoolingManager& manager, engine::content::CheckReport& report) {
    for (int kind = 0; kind < int(Enums::eEnemyType::COUNT); ++kind) {
        const std::string_view name = engine::EnumName(Enums::eEnemyType(kind));
        // Null means the kind's reference is unset; the remaining rules read the pool, so they are
        // skipped.
        const cObjectPool* pool = manager.Pool(Enums::eEnemyType(kind));
        if (!pool) {
            report.Fail(fmt::format("{}: the {} kind has no pool", kTemplate, name));
            continue;
        }
        if (!pool->Template()) report.Fail(fmt::format("{}: the {} pool has no template", kTemplate, name));
        // PullAll returns at once on an untracked pool, which would leave its enemies out after
        // CleanUp.
        if (!pool->TracksActiveObjects())
            report.Fail(fmt::format("{}: the {} pool must track its enemies (revive and level end)", kTemplate, name));
        // 1 and 30 pass, 0 and 31 fail. A pool left at the component's default of 100 fails too.
        if (pool->InitialPoolSize() < 1 || pool->InitialPoolSize() > 30)
            report.Fail(fmt::format("{}: the {} pool makes {} enemies in advance; 1 to 30 keep the start quick",
                                    kTemplate, name, pool->InitialPoolSize()));
    }
}

// Initialising this constant is what registers the check; nothing reads its value, hence
// maybe_unused.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("pools", [](engine::content::CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype(kTemplate);
    const cObjectDataManager* objects =
        prototype ? prototype->GetComponentInChildren<cObjectDataManager>(true) : nullptr;
    const cPoolingManager* enemies = prototype ? prototype->GetComponentInChildren<cPoolingManager>(true) : nullptr;
    // One message covers three cases: no template, no object manager in it, or no enemy manager in
    // it. Both are needed, as they are dereferenced below.
    if (!objects || !enemies) {
        report.Fail(fmt::format("{}: the template with the object and enemy pools is missing", kTemplate));
        return;
    }
    CheckObjectList(*objects, report);
    CheckEnemyPools(*enemies, report);
});

}  // namespace
