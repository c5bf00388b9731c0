// The page shown while the week's window is open but its race has not begun:
// a countdown to the start, how many rivals wait, and the rivals' portraits
// sliding past beside the player's.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/random/shuffle_bag.h"
#include "game/core/save/headshot_event_records.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class cHeadshotEventPortrait;

class cHeadshotEventPrestartScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cHeadshotEventPrestartScreen)
public:
    static void Describe(engine::Fields<cHeadshotEventPrestartScreen>& fields);

    void OnAwake() override;
    // A week that brought another number of rivals since the page was made
    // fills the page again from the saved bots.
    void OnStartShowing() override;
    void OnHide() override {}
    void OnCloseClick();
    void SetupPortrait(cHeadshotEventPortrait* portrait);
    void MoveBotPortraits(float dt);
    void UpdateTimer();

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> countLabel;
    engine::Ref<engine::Text> timerLabel;
    float portraitMoveSpeed = 3;  // units a second
    float portraitStartMoveX = 800;
    float portraitEndMoveX = -200;
    std::vector<engine::Ref<cHeadshotEventPortrait>> botPortraits;
    engine::Ref<cHeadshotEventPortrait> playerPortrait;

private:
    void OnFrame() override;
    void FillFromSave();

    cShuffleBag<SaveData::HeadshotEventBotData> bots;
};
