// A world on the core services' test content (tests/fixtures/game_core),
// with the slots emptied on both sides of each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "support/content_root.h"

class CoreContentTest : public testing::Test {
protected:
    void SetUp() override { Core::ClearSlots(); }
    void TearDown() override { Core::ClearSlots(); }

    // A component on a new object, its fields read from JSON before the
    // object is made; the object is left inactive for the caller to switch on.
    template <typename T>
    T& Made(const char* name, const engine::Json& fields, engine::Object** made = nullptr) {
        engine::Object& object = engine::CreateObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        engine::ReadContext context;
        EXPECT_TRUE(engine::ReadFields(engine::FieldTableOf<T>(), fields, &component, context));
        EXPECT_EQ(context.errors, 0);
        if (made) *made = &object;
        return component;
    }

    ScopedContentRoot m_Content{"game_core"};
    engine::World m_World;
};
