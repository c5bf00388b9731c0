// For content checks: visits every component of one type in every
// template's prototype, inactive objects included, with the template's name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace pages {

template <typename T>
void ForEachInTemplates(const std::function<void(const std::string&, T&)>& visit) {
    for (const std::string& name : engine::content::ListContent("templates")) {
        engine::Object* prototype = engine::TemplatePrototype(name);
        if (!prototype) continue;
        std::vector<T*> found;
        prototype->GetComponentsInChildren(found, true);
        for (T* component : found) visit(name, *component);
    }
}

}  // namespace pages
