/*
 * Shows the wait before the race: a countdown refreshed each frame and rival portraits sliding
 * from portraitStartMoveX to portraitEndMoveX. FillFromSave copies the saved bots into a shuffle
 * bag, and SetupPortrait draws faces from it, at the fill and again when a portrait wraps round.
 * The bag must therefore be filled before a portrait is set up. OnAwake fills it, and
 * OnStartShowing does so again if the number of bots has changed.
 */
#include "game/events/headshot/pages/event_prestart_screen.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/events/headshot/headshot_event_so.h"
#include "game/events/headshot/ladder/event_portrait.h"
#include "game/events/headshot/pages/event_page_helpers.h"
#include "game/events/headshot/widgets/event_widgets.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cHeadshotEventPrestartScreen)

using S = cHeadshotEventPrestartScreen;

void cHeadshotEventPrestartScreen::Describe(engine::Fields<cHeadshotEventPrestartScreen>& fields) {
    fields.Add("closeButton", &S::closeButton).Required();
    fields.Add("countLabel", &S::countLabel);
    fields.Add("timerLabel", &S::timerLabel);
    fields.Add("portraitMoveSpeed", &S::portraitMoveSpeed);
    fields.Add("portraitStartMoveX", &S::portraitStartMoveX);
    fields.Add("portraitEndMoveX", &S::portraitEndMoveX);
    fields.Add("botPortraits", &S::botPortraits);
    fields.Add("playerPortrait", &S::playerPortrait);
}

void cHeadshotEventPrestartScreen::OnAwake() {
    if (engine::Button* button = closeButton.Get()) button->OnClick().Add([this] { OnCloseClick(); });
    FillFromSave();
}

void cHeadshotEventPrestartScreen::OnStartShowing() {
    const auto* save = headshot_pages::EventSave();
    // Comparing the counts spares an ordinary showing the refill, so the portraits keep their
    // faces.
    if (save && static_cast<int>(save->bots.size()) != bots.GetNumberOfElements()) FillFromSave();
}

void cHeadshotEventPrestartScreen::FillFromSave() {
    const auto* save = headshot_pages::EventSave();
    const int count = save ? static_cast<int>(save->bots.size()) : 0;
    // The bag is made anew at the right size, so rivals from an earlier fill cannot be drawn.
    bots = cShuffleBag<SaveData::HeadshotEventBotData>(count);
    if (save)
        for (const auto& bot : save->bots) bots.Add(bot);
    // With no rivals there is nothing to slide past.
    for (auto& portrait : botPortraits)
        if (cHeadshotEventPortrait* p = portrait.Get()) {
            p->GetObject().SetActive(count > 0);
            if (count > 0) SetupPortrait(p);
        }
    cHeadshotEventSO* so = headshot_pages::Settings();
    if (cHeadshotEventPortrait* player = playerPortrait.Get(); player && so) player->SetSprite(so->playerSprite);
    if (engine::Text* label = countLabel.Get())
        label->SetText(headshot_pages::KeyWith("event_headshot_prestart_description", count));
}

void cHeadshotEventPrestartScreen::OnCloseClick() {
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::HEADSHOT_EVENT_PRESTART_SCREEN);
}

void cHeadshotEventPrestartScreen::SetupPortrait(cHeadshotEventPortrait* portrait) {
    cHeadshotEventSO* so = headshot_pages::Settings();
    if (!portrait || !so || bots.GetNumberOfElements() == 0) return;
    // More portraits than rivals would run the bag dry, so it is restarted before the draw: with
    // three rivals and five portraits, the fourth draw begins a second round.
    if (bots.HasFinished()) bots.Restart();
    const SaveData::HeadshotEventBotData bot = bots.GetNext(false);
    portrait->SetSprite(so->GetBotPortraitSpriteWithIndex(bot.portraitIndex));
}

void cHeadshotEventPrestartScreen::MoveBotPortraits(float dt) {
    for (auto& ref : botPortraits) {
        cHeadshotEventPortrait* portrait = ref.Get();
        engine::RectTransform* rect = portrait ? portrait->Rect() : nullptr;
        if (!rect || !portrait->GetObject().ActiveSelf()) continue;
        engine::Vec2 position = rect->AnchoredPosition();
        // The end is tested before the move, so a portrait that has crossed it is put back at the
        // start on the next frame, with a new face drawn at the same moment.
        if (position.x < portraitEndMoveX) {
            position.x = portraitStartMoveX;
            SetupPortrait(portrait);
        } else {
            position.x -= dt * portraitMoveSpeed;
        }
        rect->SetAnchoredPosition(position);
    }
}

void cHeadshotEventPrestartScreen::UpdateTimer() {
    engine::Text* label = timerLabel.Get();
    const auto* save = headshot_pages::EventSave();
    if (!label) return;
    // Without a save the start counts as 0. The clamp below holds the countdown at zero once the
    // start has passed: a start 60 seconds ahead gives 60, one 5 seconds ago gives 0.
    const long long start = save ? save->raceStartTime : 0;
    label->SetText(HeadshotCountdownText(std::max<long long>(0, start - engine::clock::UnixSeconds())));
}

void cHeadshotEventPrestartScreen::OnFrame() {
    MoveBotPortraits(engine::Time::Delta());
    UpdateTimer();
}
