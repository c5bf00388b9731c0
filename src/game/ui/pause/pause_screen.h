// The pause page: freezes play while open; continue, quit to the map and
// restart (the last two behind an interstitial), and sound and music switches.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace engine {
class AudioSource;
}

class cPauseScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cPauseScreen)
public:
    static void Describe(engine::Fields<cPauseScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void MapButtonPressed();
    void RestartButtonPressed();
    void ContinueButtonPressed();
    void SoundButtonPressed();
    void MusicButtonPressed();

    engine::Ref<engine::AudioSource> m_ClickSound;
    std::string m_ToggleOn, m_ToggleOff;  // sprite names
    engine::Ref<engine::Button> m_MapButton, m_RestartButton, m_ContinueButton;
    engine::Ref<engine::Button> m_SoundButton;
    engine::Ref<engine::Image> m_SoundToggle;
    engine::Ref<engine::Button> m_MusicButton;
    engine::Ref<engine::Image> m_MusicToggle;

private:
    void ShowToggle(engine::Image* toggle, bool on) const;
    void EndPause();
};
