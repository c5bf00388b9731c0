// A HUD built in code over the core services: an audio manager with an
// ambient loop, a save, an A/B set from a remote file, and a gameplay screen
// whose widgets are plain objects made on demand.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_fixture.h"
#include "game/ui/hud/gameplay_screen.h"
#include "quenlo/quenlo.h"
#include "support/content_root.h"

// Call order for a test: StartTests first if it needs an A/B set, then MakeHud, then Widget for
// each field, and last the HUD's OnAwake.
class HudFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        StartSaves();
        engine::Object& audio = engine::CreateObject("AudioManager");
        // Kept inactive while its fields are read, so that the manager wakes with its sound list
        // in place.
        audio.SetActive(false);
        m_Audio = &audio.AddComponent<cAudioManager>();
        const engine::Json fields = engine::Json::parse(
            R"({"m_SoundsList": [{"m_SoundId": "AMBIENT_DEFAULT", "m_AudioClip": "sounds/long_swell"}]})");
        engine::ReadContext context;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // half-filled manager.
        ASSERT_TRUE(engine::ReadFields(engine::FieldTableOf<cAudioManager>(), fields, m_Audio, context));
        audio.SetActive(true);
    }
    void TearDown() override {
        // Goes before the base class, since the service was started on the fixture's temporary
        // folder.
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }

    // The file has to be on disk before Initialise, and the service has to be up before the
    // manager reads its data.
    void StartTests(const std::string& remote) {
        engine::file::WriteSafely(File("remote.json"), remote);
        quenlo::Quenlo::Initialise({m_Temp.Path(), "", false});
        engine::CreateObject("AB").AddComponent<cABManager>().InitialiseData();
    }

    // The HUD under a canvas, initialised as its page would.
    cGameplayScreen& MakeHud() {
        // OnAwake is left to the caller, who assigns the widgets in between. A second call would
        // point m_Hud, and with it later widgets, at the new HUD.
        engine::Object& canvas = engine::CreateObject("UI");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::Object& page = engine::CreateObject("Hud", &canvas.GetTransform());
        auto& rect = page.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        m_Hud = &page.AddComponent<cGameplayScreen>();
        m_Hud->m_RootTransformRect = &rect;
        return *m_Hud;
    }

    // Parents the object to m_Hud, so MakeHud must have run.
    engine::Object& Widget(const std::string& name) {
        engine::Object& object = engine::CreateObject(name, &m_Hud->GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    // Returns the added component instead of the object, ready to be stored in a HUD field.
    template <typename T>
    T& Widget(const std::string& name) {
        return Widget(name).AddComponent<T>();
    }

    void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) m_World.Frame(delta);
    }

    // A member, so the content root is in place before SetUp runs.
    ScopedContentRoot m_Content{"game_core"};
    cAudioManager* m_Audio = nullptr;
    cGameplayScreen* m_Hud = nullptr;
};
