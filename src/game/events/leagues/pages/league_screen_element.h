// One row of the league table: place, flag, name, kills and headshots, and
// the row's cumulative league XP. Rival rows are filled from the league's
// generated field, player rows from the player's own numbers.
#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class cLeagueScreenElement : public engine::Component {
    ENGINE_COMPONENT(cLeagueScreenElement)
public:
    static constexpr const char* kDefaultPlayerName = "PLAYER475332";

    static void Describe(engine::Fields<cLeagueScreenElement>& fields);

    void Initialise(bool isPlayer, int flagId, const std::string* name);
    void Refresh(int level, int kills, int headshots, int exp);
    void SetPosition(int level);
    void SetFlag(int flagId);
    void UpdateName(const std::string& name);
    int GetExperience() const { return m_Experience; }

    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Text> m_KillsText;
    engine::Ref<engine::Text> m_ExpText;
    engine::Ref<engine::Object> m_PlayerFrame;
    engine::Ref<engine::Image> m_FlagIcon;

private:
    int m_Experience = 0;
};
