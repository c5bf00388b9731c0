/*
 * Runs the start-up as a chain of states, moved on by Step once a frame. BaseSystems loads first,
 * then the chain waits for the SDK, loads MainScene, starts the game, and fades an image in and
 * out over the change to the first page. The load callbacks and InitFinished arrive from outside
 * Step and pass their results through m_Loading and m_State. Those two fields must therefore be
 * set before the call that may trigger the callback.
 */
#include "game/ui/startup/splash_screen.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/headshot/headshot_event_config.h"
#include "game/flow/game/game_manager.h"
#include "game/meta/meta.h"
#include "game/ui/debug/game_debugger.h"
#include "game/ui/pages/gdpr_popup_marker.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cSplashScreen)

void cSplashScreen::Describe(engine::Fields<cSplashScreen>& fields) {
    fields.Add("m_Image", &cSplashScreen::m_Image);
    fields.Add("m_BackgroundImages", &cSplashScreen::m_BackgroundImages);
    fields.Add("m_EventSystem", &cSplashScreen::m_EventSystem);
    fields.Add("m_FadeOutDelay", &cSplashScreen::m_FadeOutDelay);
    fields.Add("m_ConsentPopup", &cSplashScreen::m_ConsentPopup);
}

cSplashScreen::sFramePolicy cSplashScreen::FramePolicyFor(int systemMemoryMegabytes) {
    // The limit itself still counts as low memory. Such devices get 30 frames a second and quality
    // level 0.
    if (systemMemoryMegabytes <= kLowMemoryMegabytes) return {30, 0};
    return {60, -1};
}

void cSplashScreen::OnCreate() {
    const sFramePolicy policy = FramePolicyFor(engine::device::MemoryMb());
    if (OnFramePolicy) OnFramePolicy(policy);
    engine::log::Info("Start-up: {} frames per second{}", policy.frameRate,
                      policy.qualityLevel == 0 ? ", lowest quality" : "");
    if (auto* image = m_Image.Get()) image->SetEnabled(false);
    cGameDebugger::Register();  // listed on the debug screen, which exists only with --debug
    // The consent question comes before anything else on a first start; the
    // sequence waits in START_GAME while it is up.
    if (quenlo::Quenlo::IsConsentPending() && !m_ConsentPopup.empty()) engine::Instantiate(m_ConsentPopup);
}

void cSplashScreen::OnFrame() { Step(engine::Time::Delta()); }

namespace {
void SetImageAlpha(engine::Image* image, float alpha) {
    // The fade lets alpha run past both ends, so it is clamped here: 1.33 draws as 1 and -0.05 as
    // 0.
    if (image) image->SetColor({1, 1, 1, alpha < 0 ? 0 : alpha > 1 ? 1 : alpha});
}
}  // namespace

// Handles one state per call; a new state is acted on in the next call. Time is passed in, so the
// sequence does not read the clock itself.
void cSplashScreen::Step(float dt) {
    engine::Image* image = m_Image.Get();
    switch (m_State) {
        case eLoadingState::INITIALISED: {
            m_State = eLoadingState::LOAD_BASE_SYSTEMS;
            engine::Ref<cSplashScreen> self(this);
            // The flag goes up before the load is requested, so a callback that runs at once can
            // still bring it down. Set afterwards, it could stay at 1 and hold the sequence for
            // good.
            m_Loading = 1;
            engine::scenes::LoadAsync("BaseSystems", [self](engine::SceneId) {
                if (cSplashScreen* splash = self.Get()) splash->m_Loading = 0;
            });
            break;
        }
        case eLoadingState::LOAD_BASE_SYSTEMS:
            if (m_Loading != 0) break;
            // InitFinished ignores calls in other states, so the state must change before
            // subscribing. An SDK that is already finished and answers at once would otherwise be
            // missed.
            m_State = eLoadingState::WAIT_FOR_GDPR;
            {
                engine::Ref<cSplashScreen> self(this);
                // The result is not read: consent only decides what the SDK sends.
                quenlo::Quenlo::SubscribeOnInitFinishedEvent([self](const quenlo::QuenloInitCallbackResult&) {
                    if (cSplashScreen* splash = self.Get()) splash->InitFinished();
                });
            }
            break;
        // Step does nothing here; InitFinished is what moves the sequence on.
        case eLoadingState::WAIT_FOR_GDPR:
            break;
        case eLoadingState::LOAD_MAIN_SCENE:
            if (m_Loading != 0) break;
            if (const auto* scene = engine::World::Current().FindScene("MainScene"))
                engine::World::Current().SetActiveScene(scene->id);
            m_State = eLoadingState::START_GAME;
            break;
        case eLoadingState::START_GAME:
            // The game starts once its manager exists and no consent marker is left. Until then
            // this state is tried again on each call.
            if (!Core::GameManager || GDPRPopupMarker::IsPresent()) break;
            Core::GameManager->SetState(cGameManager::eState::START_GAME);
            if (image) {
                image->SetEnabled(true);
                SetImageAlpha(image, 0);
            }
            m_State = eLoadingState::START_FADE;
            break;
        case eLoadingState::START_FADE:
            m_Alpha += dt * 4;
            m_Timer += dt * 3;
            SetImageAlpha(image, m_Alpha);
            // Alpha reaches 1 after 0.25 seconds, but the timer needs a little over a third of a
            // second to pass 1, so the timer decides. Alpha is then about 1.33.
            if (m_Alpha >= 1 && m_Timer > 1) {
                for (const auto& background : m_BackgroundImages)
                    if (engine::Object* object = background.Get()) object->SetActive(false);
                m_State = eLoadingState::FADE_OUT;
                const int mission = Core::SaveDataManager ? Core::SaveDataManager->GetMissionIndex() : 0;
                // A player at mission index 0, or a game without save data, gets the loading page;
                // later missions open on the title screen.
                if (mission <= 0) {
                    if (Core::UIManager) Core::UIManager->ShowPage(cPage::ePage::LOADING_SCREEN, true);
                } else if (Core::GameManager) {
                    Core::GameManager->ShowTitleScreen();
                }
            }
            break;
        case eLoadingState::FADE_OUT:
            // The delay counts down in the field itself, and alpha does not change until it is
            // used up.
            if (m_FadeOutDelay > 0) {
                m_FadeOutDelay -= dt;
                break;
            }
            // Starts above 1, so the image stays opaque for a moment longer.
            m_Alpha -= dt * 4;
            SetImageAlpha(image, m_Alpha);
            if (m_Alpha <= 0) m_State = eLoadingState::FINISHED;
            break;
        case eLoadingState::FINISHED:
            // The state moves on before the manager is told, so LoadingFinished is called once.
            m_State = eLoadingState::UNLOAD;
            if (image) image->SetEnabled(false);
            if (Core::GameManager) Core::GameManager->LoadingFinished();
            break;
        case eLoadingState::UNLOAD:
            break;
    }
}

void cSplashScreen::InitFinished() {
    // A repeated or late event ends here, so MainScene is not loaded twice.
    if (m_State != eLoadingState::WAIT_FOR_GDPR) return;
    m_State = eLoadingState::LOAD_MAIN_SCENE;
    // The remote setting is read now that the SDK has finished, and the test groups and meta data
    // are set up from here before MainScene is requested.
    const bool headshotEvent = quenlo::Quenlo::GetItemOrDefault<RemoteData::HeadshotEventConfig>().isEventEnabled;
    if (Core::ABManager) Core::ABManager->InitialiseData(headshotEvent);
    if (Core::Meta) Core::Meta->InitialiseData();
    engine::Ref<cSplashScreen> self(this);
    m_Loading = 1;
    engine::scenes::LoadAsync("MainScene", [self](engine::SceneId) {
        if (cSplashScreen* splash = self.Get()) splash->m_Loading = 0;
    });
    if (engine::Object* events = m_EventSystem.Get()) engine::World::Current().Destroy(*events);
}
