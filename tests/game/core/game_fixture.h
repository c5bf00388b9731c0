// A world with a fresh, locked data folder and preferences store, for the
// game's core services. Slots are emptied on both sides of each test.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/clock.h"
#include "engine/base/file.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"

class GameFixture : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        engine::lifecycle::ResetForTests();
        engine::Time::SetScale(1);
        std::string error;
        m_Folder.emplace(*engine::DataFolder::Open(m_Temp.Path(), &error));
        ReopenPreferences();
    }
    void TearDown() override {
        engine::file::SetFaultHook(nullptr);
        engine::clock::Reset();
        Core::ClearSlots();
        engine::Preferences::Shared().DeleteAll();
        engine::lifecycle::ResetForTests();
    }

    // As a new start would find them.
    void ReopenPreferences() {
        engine::Preferences::Shared().DeleteAll();
        engine::Preferences::Shared().Open(File("preferences.json"));
    }

    // A start of the game: a new save manager that loads the files.
    SaveData::cSaveDataManager& StartSaves() {
        Core::SaveDataManager.Reset();
        engine::Object& object = engine::CreateObject("SaveDataManager");
        return object.AddComponent<SaveData::cSaveDataManager>();
    }

    std::string File(const std::string& name) const { return m_Temp.File(name); }

    engine::testing::TempFolder m_Temp;
    std::optional<engine::DataFolder> m_Folder;
    engine::World m_World;
};
