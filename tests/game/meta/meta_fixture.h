// A world with the save manager, an A/B set built from a remote file, and a
// cMeta made in code with small data sets, for the meta rules' tests.
#pragma once

#include <string>

#include "engine/base/file.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/meta/meta.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/quenlo.h"

class MetaFixture : public GameFixture {
protected:
    void TearDown() override {
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }

    // A start with this remote file; a validated fresh save adds
    // BOSS_LEVELS_REVIVE, LEAGUE_SYSTEM and LIGHT_NARRATIVE.
    cABManager& StartAB(const std::string& remote = "{}", bool validated = false, bool headshotEvent = false) {
        engine::file::WriteSafely(File("remote.json"), remote);
        quenlo::Quenlo::Initialise({m_Temp.Path(), "", false});
        if (!Core::SaveDataManager) StartSaves();
        Core::SaveDataManager->SaveData().m_UseValidatedABs = validated;
        Core::ABManager.Reset();
        auto& ab = engine::CreateObject("AB").AddComponent<cABManager>();
        ab.InitialiseData(headshotEvent);
        return ab;
    }

    // A page root under ui with cPage and an inactive page object named
    // "Page", no animator, so shows and hides end at once.
    static cPage& AddPage(engine::Object& ui, cPage::ePage id) {
        engine::Object& root = engine::CreateObject("Root", &ui.GetTransform());
        root.AddComponent<engine::RectTransform>();
        cPage& page = root.AddComponent<cPage>();
        page.m_Page = id;
        page.m_SinglePageOnly = false;
        engine::Object& object = engine::CreateObject("Page", &root.GetTransform());
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        return page;
    }

    static std::shared_ptr<cMetaABMeta> Set(const std::string& name, cABManager::eABs cohort) {
        auto set = std::make_shared<cMetaABMeta>();
        set->m_Name = name;
        set->m_ABCohort = cohort;
        return set;
    }

    static cMetaUpgrade Item(Enums::eUpgradeType type, int id, int unlock, int basePrice = 100) {
        cMetaUpgrade item;
        item.m_Name = "item";
        item.m_Type = type;
        item.m_ItemId = id;
        item.m_UnlockAtLevel = item.m_UnlockAtLevel_BossLevelsAB = unlock;
        item.m_UnlockAtDiorama = unlock;
        item.m_BasePrice = basePrice;
        item.m_PriceIncrease = 0.1f;
        return item;
    }

    cMeta& MakeMeta(std::initializer_list<std::shared_ptr<cMetaABMeta>> sets) {
        Core::Meta.Reset();
        cMeta& meta = engine::CreateObject("Meta").AddComponent<cMeta>();
        meta.m_MaxWeaponLevel = meta.m_MaxSeconadryWeaponLevel = meta.m_MaxCrewLevel = 5;
        meta.m_MaxDroneLevel = 5;
        for (const auto& set : sets) meta.m_Data.emplace_back(set);
        return meta;
    }

    SaveData::cSaveData& Save() { return Core::SaveDataManager->SaveData(); }
};
