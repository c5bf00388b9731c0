// The heads-up display reads each of its scene references and quietly skips
// a widget whose reference is empty, so a widget that the page never wires
// is simply missing from the game with no error anywhere. Every reference of
// the gameplay screen must therefore name an object, and every list of them
// must hold at least one, each set.
#include <string>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/scene/handle.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/pages/template_walk.h"

namespace {

bool IsReference(const engine::FieldType& type) {
    return type.kind == engine::FieldKind::ObjectRef || type.kind == engine::FieldKind::ComponentRef;
}

bool ReferenceSet(const engine::FieldType& type, const void* value) {
    if (type.kind == engine::FieldKind::ObjectRef) return bool(type.getObject(value));
    return bool(type.getComponent(value));
}

template <typename T>
void CheckReferencesSet(const std::string& where, T& component, engine::content::CheckReport& report) {
    for (const engine::FieldRecord& record : engine::FieldTableOf<T>().records) {
        const engine::FieldType& type = *record.type;
        void* value = record.access(&component);
        const std::string field = where + ": " + std::string(T::kTypeName) + "." + record.name;
        if (IsReference(type)) {
            if (!ReferenceSet(type, value)) report.Fail(field + " is not set");
        } else if (type.kind == engine::FieldKind::List && type.element && IsReference(*type.element)) {
            const size_t count = type.size(value);
            if (count == 0) report.Fail(field + " lists no object");
            for (size_t i = 0; i < count; ++i)
                if (!ReferenceSet(*type.element, type.at(value, i)))
                    report.Fail(field + "[" + std::to_string(i) + "] is not set");
        }
    }
}

[[maybe_unused]] const bool kRule =
    engine::content::AddCheck("hud references", [](engine::content::CheckReport& report) {
        pages::ForEachInTemplates<cGameplayScreen>(
            [&](const std::string& name, cGameplayScreen& screen) { CheckReferencesSet(name, screen, report); });
    });

}  // namespace
