/*
 * Shows one table row and remembers the XP by which the page ranks it. A row is first set up by
 * Initialise as player or rival, then given its numbers by Refresh; the page later corrects the
 * place alone through SetPosition. Flag sprites come from the page registered in
 * Core::LeagueScreen.
 */
#include "game/events/leagues/pages/league_screen_element.h"

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/events/leagues/pages/league_screen.h"

ENGINE_REGISTER_COMPONENT(cLeagueScreenElement)

using E = cLeagueScreenElement;

void cLeagueScreenElement::Describe(engine::Fields<cLeagueScreenElement>& fields) {
    fields.Add("m_LevelText", &E::m_LevelText);
    fields.Add("m_NameText", &E::m_NameText);
    fields.Add("m_KillsText", &E::m_KillsText);
    fields.Add("m_ExpText", &E::m_ExpText);
    fields.Add("m_PlayerFrame", &E::m_PlayerFrame);
    fields.Add("m_FlagIcon", &E::m_FlagIcon);
}

void cLeagueScreenElement::Initialise(bool isPlayer, int flagId, const std::string* name) {
    if (engine::Object* frame = m_PlayerFrame.Get()) frame->SetActive(isPlayer);
    if (isPlayer) {
        // The player's flag is set when the rows are placed.
        UpdateName(engine::Preferences::Shared().GetString("_playerName", kDefaultPlayerName));
        // Player rows ignore the flag and name arguments; the name comes from the preferences.
        return;
    }
    UpdateName(name ? *name : std::string());
    SetFlag(flagId);
}

void cLeagueScreenElement::Refresh(int level, int kills, int headshots, int exp) {
    m_Experience = exp;
    SetPosition(level);
    if (engine::Text* text = m_KillsText.Get()) {
        // Headshots are filled in first because both texts use the same placeholder. With "Kills:
        // {0}" and "Headshots: {0}", 12 and 3, the line becomes "Kills: {0}  Headshots: 3" and
        // then takes the 12.
        const std::string line = Localization::GetTranslation("Kills") + "  " +
                                 engine::Format(Localization::GetTranslation("Headshots"), headshots);
        text->SetText(engine::Format(line, kills));
    }
    if (engine::Text* text = m_ExpText.Get()) text->SetText(engine::Format("{0}<sprite name=\"XP\">", exp));
}

void cLeagueScreenElement::SetPosition(int level) {
    if (engine::Text* text = m_LevelText.Get()) text->SetText(engine::Format("{0}.", level));
}

void cLeagueScreenElement::SetFlag(int flagId) {
    engine::Image* icon = m_FlagIcon.Get();
    cLeagueScreen* page = Core::LeagueScreen.Get();
    if (!icon || !page) return;
    const std::string flag = page->GetFlag(flagId);
    icon->SetSprite(flag);
    // The sprite is empty only when the page has no flags at all, as GetFlag replaces a bad index
    // with another flag.
    icon->SetEnabled(!flag.empty());
}

void cLeagueScreenElement::UpdateName(const std::string& name) {
    if (engine::Text* text = m_NameText.Get()) text->SetText(name);
}
