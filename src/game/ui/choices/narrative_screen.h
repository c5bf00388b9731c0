// The chapter opener on the map: a character says the chapter's line and
// the player picks one of two zones, by day or by night, for the chapter's
// levels. The choice goes into the save data for the level choice to read.
#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/zone.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cNarrativeScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cNarrativeScreen)
public:
    using eZone = Enums::eZone;
    struct sZoneNames {
        static void Describe(engine::Fields<sZoneNames>& fields);
        eZone Zone = eZone::SAND;
        std::string ZoneThumbnail, ZoneThumbnailNight;  // sprites
        std::vector<std::string> Names;                 // text keys
    };
    struct sChoice {
        eZone zone01 = eZone::SAND, zone02 = eZone::SAND;
        bool night01 = false, night02 = false;
    };

    static void Describe(engine::Fields<cNarrativeScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void ButtonPressed(bool option01);
    std::string GetZoneName(eZone zone, bool night) const;
    std::string GetZonePreview(eZone zone, bool night) const;
    // The pair a chapter (zero-based) offers when no option entry names it:
    // a draw seeded by the chapter that avoids the zone chosen last.
    static sChoice DrawChoice(int chapter, eZone saved, float nightChance);
    // Whether the map should open this page now: the light narrative is on,
    // its chapters have begun, and this chapter's choice is still open.
    static bool ShouldShowNarrativeScreen();

    engine::Ref<engine::Button> m_Option01;
    engine::Ref<engine::Text> m_Option01Text;
    engine::Ref<engine::Image> m_Option01Preview;
    eZone m_Zone01 = eZone::SAND;
    bool m_Zone01Night = false;
    engine::Ref<engine::Button> m_Option02;
    engine::Ref<engine::Text> m_Option02Text;
    engine::Ref<engine::Image> m_Option02Preview;
    eZone m_Zone02 = eZone::SAND;
    bool m_Zone02Night = false;
    engine::Ref<engine::Image> m_CharacterImage;
    std::vector<std::string> m_CharacterPortraits;  // sprites
    engine::Ref<engine::Text> m_CharacterText;
    std::vector<std::string> m_CharacterTextStrings;  // text keys
    std::vector<sZoneNames> m_ZoneNames;

private:
    static int CurrentChapter();
    const sZoneNames* FindZone(eZone zone) const;
};
