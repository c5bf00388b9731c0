// The level manager's loader: unload the last level, spawn the next one,
// light its zone, and tell the game state machine which state follows.
#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/game/page_calls.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_manager.h"
#include "game/flow/level/zone_lighting.h"
#include "game/ui/bullets/special_bullets_screen.h"

// Only starts the sequence. StepLoader does the work over the following frames and decides between
// unloading and loading once the page has settled. A call in the middle of a load sends the loader
// back to SHOW_UI.
void cLevelManager::TrySpawnLevel() {
    m_LoadingState = eLoadingState::SHOW_UI;
    flow::ShowPage(cPage::ePage::LOADING_SCREEN);
}

void cLevelManager::OnFrame() { StepLoader(); }

namespace {
// The state that follows a loaded level.
cGameManager::eState StateAfterLoad(int missionIndex, Enums::eLevelType type) {
    using eState = cGameManager::eState;
    // The first mission has its own start state and skips the special-bullets test altogether.
    if (missionIndex == 0) return eState::FIRST_LEVEL_START;
    auto* ab = Core::ABManager.Get();
    if (!ab || !ab->IsABActive(cABManager::eABs::ANDROID_SPECIAL_BULLETS)) return eState::GAMEPLAY;
    // The selection is cleared before the level checks, so it is reset even when this mission
    // turns out to go straight to GAMEPLAY.
    if (auto* bullets = cSpecialBulletsScreen::Instance.Get()) bullets->ResetSelection();
    auto* settings = Core::Settings.Get();
    int available = settings ? settings->m_SpecialBulletsAvailableLevel : 0;
    bool bulletLevel = type == Enums::eLevelType::NORMAL || type == Enums::eLevelType::BOSS;
    // The setting counts levels from 1 and missionIndex from 0: a value of 5 admits index 4, the
    // fifth mission, and later ones. Without settings the limit is -1, which holds back no
    // mission.
    if (missionIndex < available - 1 || !bulletLevel) return eState::GAMEPLAY;
    return eState::SPECIAL_BULLETS_LEVEL_START;
}
}  // namespace

// Polled once a frame and takes at most one step per call. The level pointer is read afresh each
// time, because a level removes itself some frames after Despawn.
void cLevelManager::StepLoader() {
    cLevel* level = Core::Level.Get();
    auto* game = Core::GameManager.Get();
    // The loader's own state is written before SetState runs, so a state change that calls
    // TrySpawnLevel in turn would not have its SHOW_UI overwritten here.
    auto finishLoad = [&](cGameManager::eState next) {
        m_LoadingState = eLoadingState::HIDE_UI;
        flow::HidePage(cPage::ePage::LOADING_SCREEN);
        if (auto* cameras = Core::CameraManager.Get())
            cameras->ShowCamera(IsInHelicopter() ? Enums::eCameraType::TITLE_HELICOPTER : Enums::eCameraType::TITLE);
        if (game) game->SetState(next);
    };
    switch (m_LoadingState) {
        case eLoadingState::NONE:
            break;
        case eLoadingState::SHOW_UI:
            // Nothing is torn down or built until the page transition ends, which keeps the swap
            // behind the loading screen.
            if (flow::PagesTransitioning()) break;
            m_LoadingState = level ? eLoadingState::UNLOAD_LEVEL : eLoadingState::LOAD_LEVEL;
            break;
        case eLoadingState::UNLOAD_LEVEL:
            // Despawn just starts the unload. The level drops its stages one by one in its own
            // frames and destroys its object last, so the next state waits for the pointer to
            // become null.
            if (level) level->Despawn();
            m_LoadingState = eLoadingState::UNLOADING_LEVEL;
            break;
        case eLoadingState::UNLOADING_LEVEL:
            if (!level) {
                // A new level follows only while the game is in LOADING_LEVEL. In any other state,
                // or with no game manager, the unload stands alone and the loader winds down.
                bool loading = game && game->GetState() == cGameManager::eState::LOADING_LEVEL;
                m_LoadingState = loading ? eLoadingState::LOAD_LEVEL : eLoadingState::HIDE_UI;
            } else if (level->GetState() == cLevel::eLoadingState::COMPLETE) {
                Core::LogError(
                    "How did you get here!? You've just unloaded a level but the level isnt gone?? "
                    "Please tell the developer.");
                finishLoad(GetLevelIndex() == 0 ? cGameManager::eState::FIRST_LEVEL_START
                                                : cGameManager::eState::GAMEPLAY);
            }
            break;
        case eLoadingState::LOAD_LEVEL:
            SpawnLevel();
            m_LoadingState = eLoadingState::LOADING_LEVEL;
            break;
        case eLoadingState::LOADING_LEVEL:
            // cLevel keeps COMPLETE only until its next StepLoading, which turns it into NONE, so
            // this test has to run every frame.
            if (level && level->GetState() == cLevel::eLoadingState::COMPLETE)
                finishLoad(StateAfterLoad(GetLevelIndex(), level->GetLevelType()));
            break;
        case eLoadingState::HIDE_UI:
            if (!flow::PagesTransitioning()) m_LoadingState = eLoadingState::NONE;
            break;
    }
}

void cLevelManager::SpawnLevel() {
    int missionIndex = GetLevelIndex();
    // Seeding with the mission index makes a replayed mission repeat its draws, as long as they
    // are made in the same order. It has to precede GetLevelTemplate, which takes a draw.
    Core::LevelRandom = SeededRandom(missionIndex);
    // Set before the template is chosen, because GetZoneName reads m_CurrentZone to filter the
    // templates.
    m_CurrentZone = GetZoneIndex();
    engine::TemplateRef levelTemplate = GetLevelTemplate();
    std::shared_ptr<cLevelData> data = GetLevelData(missionIndex);
    engine::Object* made = levelTemplate ? engine::Instantiate(levelTemplate, &GetTransform()) : nullptr;
    cLevel* level = made ? made->GetComponent<cLevel>() : nullptr;
    if (!level || !data || m_ZoneOrder.empty()) {
        // A broken catalogue must not leave the loader waiting for ever.
        engine::log::Error("Mission {} cannot be built: {}", missionIndex,
                           !data    ? "no level data"
                           : !level ? "no level template with a cLevel"
                                    : "no zone order");
        if (made) engine::World::Current().Destroy(*made);
        m_LoadingState = eLoadingState::NONE;
        return;
    }
    made->GetTransform().SetParent(nullptr);
    // The index comes from a modulo over m_ZoneOrder, and the empty list was turned away above.
    // The level receives this zone even when the narrative choice decides the lighting.
    const sZone& zone = m_ZoneOrder[size_t(m_CurrentZone)];
    level->Spawn(data, zone.Zone);

    // The first match wins: the test zone, then daylight for an onboarding convoy, then the saved
    // narrative choice, and otherwise the zone order's flag. SaveDataManager can be dereferenced
    // because NarrativeZoneInUse is true only when it exists.
    bool night = zone.Night;
    if (m_UseTestLevel && m_TestLevelData) {
        night = m_TestZone.Night;
    } else if (data->Onboarding && data->m_LevelType == Enums::eLevelType::CONVOY) {
        night = false;
    } else if (NarrativeZoneInUse()) {
        night = Core::SaveDataManager->SaveData().m_LightNarrativeNight;
    }
    // The zone's own light first, then the catalogue's day or night grading on top.
    m_DressedZone =
        NarrativeZoneInUse() ? Enums::eZone(Core::SaveDataManager->SaveData().m_LightNarrativeZone) : zone.Zone;
    // The returned sun is stored before ApplyLightingSetting runs, since that method multiplies it
    // by the chosen record. If no sun comes back, the default sZoneSun is used.
    m_ZoneSun = ApplyZoneLighting(m_DressedZone, night, m_MainLightSource.Get(), m_SkyBox.Get()).value_or(sZoneSun{});
    const bool chase = data->m_LevelType == Enums::eLevelType::CAR_CHASE;
    // The car chase record applies only at night; a chase by day takes the ordinary day record.
    ApplyLightingSetting(!night ? m_DayLighting : chase ? m_NightCarChaseLighting : m_NightLighting);
}

// Works from the stored m_ZoneSun and not from the light's present values, so repeated calls do
// not compound. A sun of intensity 2 with a record of 0.5 gives 1, however often it is applied.
void cLevelManager::ApplyLightingSetting(const sLightingSettings& settings) {
    if (auto* light = m_MainLightSource.Get()) {
        // The record tints and scales the zone's sun (white and 1 leave it).
        const engine::Color& sun = m_ZoneSun.Color;
        const engine::Color& tint = settings.MainLightColor;
        light->SetColor(engine::Color(sun.r * tint.r, sun.g * tint.g, sun.b * tint.b, sun.a * tint.a));
        light->SetIntensity(m_ZoneSun.Intensity * settings.MainLightIntensity);
    }
    if (auto* air = m_SkyBox.Get()) {
        air->SetAmbientIntensity(settings.AmbientIntensity);
        // Sky and fog are tinted together, so the fog keeps the horizon's colour.
        air->SetOverlay(settings.BackgroundTint, settings.BackgroundBlend);
    }
}
