// The SDK's own pages, drawn on the game's canvas over everything else: the
// ad stand-in (a rewarded video with its countdown, or an interstitial that
// may be closed at once), the banner strip, the privacy settings and, with
// --debug, the debug screen. SdkPages sits in the first scene, makes the
// pages from their templates and shows each one exactly while the SDK says
// it is on screen. Shown pages take every touch.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace quenlo {

class AdPage : public engine::Component {
    ENGINE_COMPONENT(AdPage)
public:
    static void Describe(engine::Fields<AdPage>& fields);

    // Shows the ad on screen, if any; reads the time left each frame.
    void Refresh();

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Subtitle;
    engine::Ref<engine::Text> m_Countdown;
    engine::Ref<engine::Image> m_Progress;
    engine::Ref<engine::Object> m_Bar;
    engine::Ref<engine::Button> m_CloseButton;

private:
    void OnCreate() override;
};

class PrivacyPage : public engine::Component {
    ENGINE_COMPONENT(PrivacyPage)
public:
    static void Describe(engine::Fields<PrivacyPage>& fields);

    // The toggles show the consent given so far.
    void Open();
    // Stores the toggles' choice and closes the settings.
    void Done();

    engine::Ref<engine::Toggle> m_AdsToggle;
    engine::Ref<engine::Toggle> m_AnalyticsToggle;
    engine::Ref<engine::Button> m_DoneButton;

private:
    void OnCreate() override;
};

class SdkPages : public engine::Component {
    ENGINE_COMPONENT(SdkPages)
public:
    static void Describe(engine::Fields<SdkPages>&) {}

private:
    void OnCreate() override;
    void OnLateFrame() override;
    static engine::Object* Make(std::string_view name, engine::Transform& parent);

    engine::Ref<engine::Object> m_Ad;
    engine::Ref<engine::Object> m_Banner;
    engine::Ref<engine::Object> m_Privacy;
    engine::Ref<engine::Object> m_Debug;
};

}  // namespace quenlo
