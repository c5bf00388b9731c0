#include "game/events/leagues/pages/league_screen_element.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"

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

void cLeagueScreenElement::Initialise(bool, int, const std::string*) {}             // SKELETON
void cLeagueScreenElement::Refresh(int, int, int, int exp) { m_Experience = exp; }  // SKELETON
void cLeagueScreenElement::SetPosition(int) {}                                      // SKELETON
void cLeagueScreenElement::SetFlag(int) {}                                          // SKELETON
void cLeagueScreenElement::UpdateName(const std::string&) {}                        // SKELETON
