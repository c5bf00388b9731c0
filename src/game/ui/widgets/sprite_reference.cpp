/*
 * Resolves sprite names to a yes or no, later than the request, and tells the content system how
 * to copy, read and write a reference. LoadAsync shares one operation between the handle and a
 * delayed call; the call writes the result there, where the handle's queries find it.
 */
#include "game/ui/widgets/sprite_reference.h"

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace {
std::function<bool(const std::string&)>& Resolver() {
    static std::function<bool(const std::string&)> resolver;
    return resolver;
}

bool Resolve(const std::string& name) {
    // A resolver that has been set gets the name unchecked, an empty one too; the tests below
    // guard the atlas lookup only.
    if (Resolver()) return Resolver()(name);
    if (name.empty() || !engine::World::HasCurrent()) return false;
    return engine::CanvasSystem::Of(engine::World::Current()).Sprites().Knows(name);
}
}  // namespace

const char* cSpriteReference::ResultText(eResult result) {
    switch (result) {
        case eResult::NONE:
            return "None";
        case eResult::RUNNING:
            return "Running";
        case eResult::SUCCEEDED:
            return "Succeeded";
        case eResult::FAILED:
            return "Failed";
    }
    return "None";
}

void cSpriteReference::SetResolver(std::function<bool(const std::string&)> resolver) {
    Resolver() = std::move(resolver);
}

void cSpriteReference::LoadAsync(engine::Component& owner, std::function<void(bool ok)> done) {
    // Each load has an operation of its own, so an earlier call still waiting cannot write its
    // result into a later one.
    auto operation = std::make_shared<sOperation>();
    operation->sprite = m_Name;
    m_Operation = operation;
    owner.Invoke("SpriteReferenceLoad", 0, [operation, done = std::move(done)] {
        // A release in the meantime drops the operation: its result no longer matters.
        if (operation.use_count() == 1) return;
        // The result is stored before the callback runs, so the handle already answers for the
        // finished load inside it.
        operation->result = Resolve(operation->sprite) ? eResult::SUCCEEDED : eResult::FAILED;
        if (done) done(operation->result == eResult::SUCCEEDED);
    });
}

void cSpriteReference::Release() { m_Operation.reset(); }

namespace engine {
const FieldType& FieldTypeProvider<cSpriteReference>::Get() {
    static const FieldType type = [] {
        FieldType made;
        made.kind = FieldKind::Value;
        made.name = "sprite reference";
        // Plain assignment would copy m_Operation as well; that extra owner would keep the use
        // count above 1 after the source's release, and the dropped load would still call back.
        made.copy = [](const void* from, void* to) {
            *static_cast<cSpriteReference*>(to) = cSpriteReference(static_cast<const cSpriteReference*>(from)->Name());
        };
        made.read = [](const Json& json, void* value, std::string* error) {
            if (!json.is_string()) {
                *error = "expected a sprite name";
                return false;
            }
            *static_cast<cSpriteReference*>(value) = cSpriteReference(json.get<std::string>());
            return true;
        };
        made.write = [](const void* value, Json& json) { json = static_cast<const cSpriteReference*>(value)->Name(); };
        return made;
    }();
    return type;
}
}  // namespace engine
