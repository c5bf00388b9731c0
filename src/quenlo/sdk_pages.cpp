/*
 * Makes the SDK's pages hidden and, late in each frame, switches them to match the state held by
 * ads and Quenlo. The pages' buttons do not hide their page themselves: they call ads::Close or
 * close the settings request, and OnLateFrame hides a page once that state says so. The debug page
 * is the exception, toggled by F1 with its own active flag as the state.
 */
#include "quenlo/sdk_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "quenlo/ads.h"
#include "quenlo/debug_page.h"
#include "quenlo/quenlo.h"

namespace quenlo {

ENGINE_REGISTER_COMPONENT(AdPage)
ENGINE_REGISTER_COMPONENT(PrivacyPage)
ENGINE_REGISTER_COMPONENT(SdkPages)

void AdPage::Describe(engine::Fields<AdPage>& fields) {
    fields.Add("m_Title", &AdPage::m_Title).Required();
    fields.Add("m_Subtitle", &AdPage::m_Subtitle);
    fields.Add("m_Countdown", &AdPage::m_Countdown).Required();
    fields.Add("m_Progress", &AdPage::m_Progress).Required();
    fields.Add("m_Bar", &AdPage::m_Bar);
    fields.Add("m_CloseButton", &AdPage::m_CloseButton).Required();
}

void AdPage::OnCreate() {
    if (engine::Button* close = m_CloseButton.Get()) close->OnClick().Add([] { ads::Close(); });
}

void AdPage::Refresh() {
    const ads::Showing& ad = ads::Current();
    const bool video = ad.kind == ads::Kind::RewardedVideo;
    if (engine::Text* title = m_Title.Get()) title->SetText(video ? "REWARDED VIDEO" : "ADVERTISEMENT");
    if (engine::Text* subtitle = m_Subtitle.Get()) subtitle->SetText(ad.placement);
    if (engine::Object* bar = m_Bar.Get(); bar && bar->ActiveSelf() != video) bar->SetActive(video);
    const float left = std::max(0.0f, ads::kRewardedVideoSeconds - ad.seconds);
    // Half the video's length gives 0.5; past the end the fill stays at 1.
    if (engine::Image* progress = m_Progress.Get())
        progress->SetFillAmount(std::min(1.0f, ad.seconds / ads::kRewardedVideoSeconds));
    // Seconds are rounded up, so 2.1 left reads 3 and 0.2 reads 1; the count does not show 0
    // before the reward line replaces it.
    if (engine::Text* countdown = m_Countdown.Get()) {
        if (!video)
            countdown->SetText("Close when you like");
        else if (left > 0)
            countdown->SetText(fmt::format("Reward in {}  -  closing now gives none", int(std::ceil(left))));
        else
            countdown->SetText("Reward earned!");
    }
}

void PrivacyPage::Describe(engine::Fields<PrivacyPage>& fields) {
    fields.Add("m_AdsToggle", &PrivacyPage::m_AdsToggle).Required();
    fields.Add("m_AnalyticsToggle", &PrivacyPage::m_AnalyticsToggle).Required();
    fields.Add("m_DoneButton", &PrivacyPage::m_DoneButton).Required();
}

void PrivacyPage::OnCreate() {
    if (engine::Button* done = m_DoneButton.Get()) done->OnClick().Add([this] { Done(); });
}

void PrivacyPage::Open() {
    const QuenloInitCallbackResult consent = Quenlo::GetConsent();
    // Set without notifying, so that showing the stored choice does not count as the player
    // changing it.
    if (engine::Toggle* toggle = m_AdsToggle.Get()) toggle->SetIsOnWithoutNotify(consent.AdsConsentGranted);
    if (engine::Toggle* toggle = m_AnalyticsToggle.Get()) toggle->SetIsOnWithoutNotify(consent.AnalyticsConsentGranted);
}

void PrivacyPage::Done() {
    const engine::Toggle* ads = m_AdsToggle.Get();
    const engine::Toggle* analytics = m_AnalyticsToggle.Get();
    // A missing toggle counts as a refusal. Consent is stored before the settings close, so the
    // closing callback already sees the new answer.
    Quenlo::SetConsent(ads && ads->IsOn(), analytics && analytics->IsOn());
    Quenlo::CloseGDPRSettings();
}

engine::Object* SdkPages::Make(std::string_view name, engine::Transform& parent) {
    engine::Object* page = engine::Instantiate(name, &parent);
    if (!page) engine::log::Error("[Quenlo] The page template {} could not be made", name);
    if (page) page->SetActive(false);
    return page;
}

void SdkPages::OnCreate() {
    m_Ad = engine::Ref<engine::Object>(Make("quenlo/ad_page", GetTransform()));
    m_Banner = engine::Ref<engine::Object>(Make("quenlo/banner", GetTransform()));
    m_Privacy = engine::Ref<engine::Object>(Make("quenlo/privacy_page", GetTransform()));
    // Decided once, here: Quenlo must be initialised before this component is created. Without
    // debug m_Debug stays empty and F1 does nothing.
    if (Quenlo::IsDebug()) m_Debug = engine::Ref<engine::Object>(Make("quenlo/debug_page", GetTransform()));
}

namespace {
// Switches a page to the state asked; true when it has just been opened.
bool Show(engine::Object* page, bool shown) {
    // A missing page, or one already in the asked state, gives false, so a caller's opening work
    // runs once per opening and not per frame.
    if (!page || page->ActiveSelf() == shown) return false;
    page->SetActive(shown);
    return shown;
}
}  // namespace

// After the frame's game code, so that an ad begun this frame shows at once.
void SdkPages::OnLateFrame() {
    Show(m_Banner.Get(), ads::IsBannerShown());
    engine::Object* ad = m_Ad.Get();
    Show(ad, ads::Current().kind != ads::Kind::None);
    if (AdPage* page = ad && ad->ActiveSelf() ? ad->GetComponent<AdPage>() : nullptr) page->Refresh();
    engine::Object* privacy = m_Privacy.Get();
    // Open runs on the opening frame alone; copying the consent in on later frames would undo the
    // player's toggles before Done reads them.
    if (Show(privacy, Quenlo::IsGDPRSettingsOpen()))
        if (PrivacyPage* page = privacy->GetComponent<PrivacyPage>()) page->Open();
    engine::Object* debug = m_Debug.Get();
    if (debug && engine::input::GetKeyDown("f1")) {
        const bool open = !debug->ActiveSelf();
        debug->SetActive(open);
        // Built anew at each opening by F1, so debuggers registered since the last one get their
        // rows.
        if (DebugPage* page = open ? debug->GetComponent<DebugPage>() : nullptr) page->Build();
    }
    // Also reached on the frame that opened the page, after Build has made the rows.
    if (debug && debug->ActiveSelf())
        if (DebugPage* page = debug->GetComponent<DebugPage>()) page->Refresh();
}

}  // namespace quenlo
