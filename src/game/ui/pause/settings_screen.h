// The settings page: sound, music and haptics switches and a back button that
// saves. While it is open other pages' buttons take no input.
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

class cSetttingsScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cSetttingsScreen)
public:
    static void Describe(engine::Fields<cSetttingsScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}

    void BackButtonPressed();
    void SoundButtonPressed();
    void MusicButtonPressed();
    void HapticsButtonPressed();

    engine::Ref<engine::AudioSource> m_ClickSound;
    std::string m_ToggleOn, m_ToggleOff;  // sprite names
    engine::Ref<engine::Button> m_BackButton, m_SoundButton, m_MusicButton, m_HapticsButton;
    engine::Ref<engine::Image> m_SoundToggle, m_MusicToggle, m_HapticsToggle;

private:
    void ShowToggle(engine::Image* toggle, bool on) const;
};
