/*
 * A press on the pause button does nothing in slow motion and opens the pause page in ordinary
 * play. The same button is pressed twice, with only the game manager's state changed in between.
 */
#include <gtest/gtest.h>

#include "game/flow/game/game_manager.h"
#include "game/ui/ui_fixture.h"

namespace {

class PauseButtonTest : public UiFixture {};

TEST_F(PauseButtonTest, ThePauseButtonWaitsOutTheKillShot) {
    AddPage({cPage::ePage::GAMEPLAY_SCREEN}, "Hud");
    AddPage({cPage::ePage::PAUSE_SCREEN, false}, "Pause");
    cUIManager& ui = Start();
    auto& game = engine::CreateObject("Game").AddComponent<cGameManager>();
    ui.ShowPage(cPage::ePage::GAMEPLAY_SCREEN, true);
    Settle();
    cPage* hud = ui.TryGetPage(cPage::ePage::GAMEPLAY_SCREEN);
    ASSERT_NE(hud, nullptr);
    // AddPage gives its buttons the GENERIC id, so this one is turned into the pause button.
    hud->GetButtons().front()->m_Button = cButton::eButton::PAUSE_ENTER;

    game.m_State = cGameManager::eState::SLOW_MOTION;
    ButtonOf(*hud)->Press();
    Settle();
    EXPECT_FALSE(ui.IsPageActive(cPage::ePage::PAUSE_SCREEN));

    game.m_State = cGameManager::eState::GAMEPLAY;
    ButtonOf(*hud)->Press();
    Settle();
    EXPECT_TRUE(ui.IsPageActive(cPage::ePage::PAUSE_SCREEN));
}

}  // namespace
