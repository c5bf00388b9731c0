// An object pool for the test worlds, made as a scene makes one: an inactive
// object with the data manager, its list of pooled objects read from JSON,
// then switched on and started. Null, with a test failure, when the list
// does not read.
#pragma once

#include <gtest/gtest.h>

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/pooling/object_data_manager.h"

inline cObjectDataManager* CreateObjectPool(const char* name, const engine::Json& list) {
    engine::Object& object = engine::CreateObject(name);
    object.SetActive(false);
    auto& manager = object.AddComponent<cObjectDataManager>();
    engine::ReadContext context;
    if (!engine::ReadFields(engine::FieldTableOf<cObjectDataManager>(), list, &manager, context)) {
        ADD_FAILURE() << "the pool list of " << name << " does not read";
        return nullptr;
    }
    object.SetActive(true);
    manager.StartGame();
    return &manager;
}
