/*
 * Offers the player two zones for a chapter and saves the one picked. ShouldShowNarrativeScreen
 * decides whether the page is due. OnStartShowing takes the pair from the settings, or draws it
 * with DrawChoice when they list none for the chapter, and keeps it in m_Zone01, m_Zone02 and
 * their night flags. ButtonPressed saves from those same fields, so what is stored is what was on
 * display, and the saved chapter number then keeps the page from being due again.
 */
#include "game/ui/choices/narrative_screen.h"

#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/random/seeded_random.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cNarrativeScreen)

using eZone = Enums::eZone;
using eABs = cABManager::eABs;

void cNarrativeScreen::sZoneNames::Describe(engine::Fields<sZoneNames>& fields) {
    fields.Add("Zone", &sZoneNames::Zone);
    fields.Add("ZoneThumbnail", &sZoneNames::ZoneThumbnail).Required();
    fields.Add("ZoneThumbnailNight", &sZoneNames::ZoneThumbnailNight).Required();
    fields.Add("Names", &sZoneNames::Names).Required();
}

void cNarrativeScreen::Describe(engine::Fields<cNarrativeScreen>& fields) {
    using N = cNarrativeScreen;
    fields.Add("m_Option01", &N::m_Option01).Required();
    fields.Add("m_Option01Text", &N::m_Option01Text).Required();
    fields.Add("m_Option01Preview", &N::m_Option01Preview).Required();
    fields.Add("m_Option02", &N::m_Option02).Required();
    fields.Add("m_Option02Text", &N::m_Option02Text).Required();
    fields.Add("m_Option02Preview", &N::m_Option02Preview).Required();
    fields.Add("m_CharacterImage", &N::m_CharacterImage).Required();
    fields.Add("m_CharacterPortraits", &N::m_CharacterPortraits).Required();
    fields.Add("m_CharacterText", &N::m_CharacterText).Required();
    fields.Add("m_CharacterTextStrings", &N::m_CharacterTextStrings).Required();
    // Looked up by zone through FindZone; a zone without an entry gets an empty name and preview.
    fields.Add("m_ZoneNames", &N::m_ZoneNames).Required();
}

// The two options are bound here rather than in content: our buttons carry
// no authored handlers.
void cNarrativeScreen::OnAwake() {
    // The flag tells ButtonPressed which option was taken: true for the first, false for the
    // second.
    if (auto* button = m_Option01.Get()) button->OnClick().Add([this] { ButtonPressed(true); });
    if (auto* button = m_Option02.Get()) button->OnClick().Add([this] { ButtonPressed(false); });
}

int cNarrativeScreen::CurrentChapter() {
    const cLevelManager* levels = Core::LevelManager.Get();
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    // Falls back to 0, the same number as a real chapter 0, when either manager is absent.
    return levels && saves ? levels->GetChapterNumber(saves->GetMissionIndex()) : 0;
}

bool cNarrativeScreen::ShouldShowNarrativeScreen() {
    const cABManager* ab = Core::ABManager.Get();
    const cSettings* settings = Core::Settings.Get();
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    if (!ab || !settings || !saves || !ab->IsABActive(eABs::LIGHT_NARRATIVE)) return false;
    const int chapter = CurrentChapter();
    // The setting counts chapters from one and CurrentChapter from zero: a start chapter of 3 is
    // met from chapter 2 on. The second test fails once ButtonPressed has stored this chapter.
    return chapter + 1 >= settings->GetLightNarrativeStartChapter() &&
           saves->SaveData().m_LightNarrativeChapter != chapter;
}

cNarrativeScreen::sChoice cNarrativeScreen::DrawChoice(int chapter, eZone saved, float nightChance) {
    constexpr int kZones = 7;
    // Seeded by the chapter, so the same chapter, saved zone and night chance give the same offer
    // each time the page opens. Adding, removing or reordering draws below changes the offers.
    SeededRandom random(chapter + 1);
    sChoice choice;
    // Both zones are drawn again until they differ from each other and from the saved one. With
    // SAND saved, SNOW and SNOW is refused, and so is SAND with anything. The test comes before
    // the first draw, so it relies on a fresh sChoice failing it.
    while (choice.zone01 == choice.zone02 || choice.zone01 == saved || choice.zone02 == saved) {
        choice.zone01 = eZone(random.Next(0, kZones));
        choice.zone02 = eZone(random.Next(0, kZones));
    }
    // Only the open zones read well by moonlight.
    auto nightFits = [](eZone zone) { return zone == eZone::SAND || zone == eZone::SNOW; };
    // A number is drawn only for a zone that fits, so whether the first zone does decides which
    // number the second one gets.
    if (nightFits(choice.zone01)) choice.night01 = random.NextDouble() <= nightChance;
    if (nightFits(choice.zone02)) choice.night02 = random.NextDouble() <= nightChance;
    return choice;
}

void cNarrativeScreen::OnStartShowing() {
    const int chapter = CurrentChapter();
    const cSettings* settings = Core::Settings.Get();
    const cABManager* ab = Core::ABManager.Get();
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    sChoice choice;
    bool matched = false;
    if (settings) {
        // The alternative progression wins over the diorama when both apply; the plain list serves
        // when neither does or there is no AB manager.
        const auto& options = ab && ab->IsABActive(eABs::ALTERNATIVE_PROGRESSION)
                                  ? settings->m_AlternateProgression_LightNarrativeZoneOptions
                              : ab && ab->IsDioramaPresent() ? settings->m_Diorama_LightNarrativeZoneOptions
                                                             : settings->m_LightNarrativeZoneOptions;
        for (const auto& entry : options) {
            // The lists count chapters from one, so chapter 2 looks for entry 3. The loop runs on
            // after a match, so the last of several entries for a chapter counts.
            if (entry.ChapterNumber != chapter + 1) continue;
            choice = {entry.Zone01, entry.Zone02, entry.Zone01Night, entry.Zone02Night};
            matched = true;
        }
    }
    if (!matched) {
        // The saved zone matters only for a drawn pair; one from the settings is used as listed,
        // even if it repeats that zone.
        const eZone saved = saves ? eZone(saves->SaveData().m_LightNarrativeZone) : eZone::SAND;
        choice = DrawChoice(chapter, saved, settings ? settings->m_LightNarrativeNightChance : 0);
    }
    // Kept for ButtonPressed, which saves these fields and does not work the pair out again.
    m_Zone01 = choice.zone01;
    m_Zone01Night = choice.night01;
    m_Zone02 = choice.zone02;
    m_Zone02Night = choice.night02;

    if (auto* text = m_Option01Text.Get()) text->SetText(GetZoneName(m_Zone01, false));
    if (auto* text = m_Option02Text.Get()) text->SetText(GetZoneName(m_Zone02, false));
    if (auto* preview = m_Option01Preview.Get()) preview->SetOverrideSprite(GetZonePreview(m_Zone01, m_Zone01Night));
    if (auto* preview = m_Option02Preview.Get()) preview->SetOverrideSprite(GetZonePreview(m_Zone02, m_Zone02Night));
    // Portraits and lines each wrap round by their own count: with 4 portraits, chapter 5 shows
    // number 1. The emptiness test also prevents a remainder by zero.
    if (auto* image = m_CharacterImage.Get(); image && !m_CharacterPortraits.empty())
        image->SetOverrideSprite(m_CharacterPortraits[size_t(chapter) % m_CharacterPortraits.size()]);
    if (auto* text = m_CharacterText.Get(); text && !m_CharacterTextStrings.empty())
        text->SetText(
            Localization::GetTranslation(m_CharacterTextStrings[size_t(chapter) % m_CharacterTextStrings.size()]));
}

const cNarrativeScreen::sZoneNames* cNarrativeScreen::FindZone(eZone zone) const {
    // The first entry wins if a zone is listed twice.
    for (const sZoneNames& entry : m_ZoneNames)
        if (entry.Zone == zone) return &entry;
    return nullptr;
}

// The night flag is ignored, so a zone draws on the same names by day and by night. The pick is
// not seeded, so the name can change between two showings of the same pair.
std::string cNarrativeScreen::GetZoneName(eZone zone, bool) const {
    const sZoneNames* entry = FindZone(zone);
    if (!entry || entry->Names.empty()) return {};
    const int pick = engine::random::Range(0, int(entry->Names.size()));
    return Localization::GetTranslation(entry->Names[size_t(pick)]);
}

std::string cNarrativeScreen::GetZonePreview(eZone zone, bool night) const {
    const sZoneNames* entry = FindZone(zone);
    if (!entry) return {};
    return night ? entry->ZoneThumbnailNight : entry->ZoneThumbnail;
}

void cNarrativeScreen::ButtonPressed(bool option01) {
    cUIManager* ui = Core::UIManager.Get();
    // Without a UI manager the press still counts and the choice is saved; just the page changes
    // below are left out.
    if (ui && !ui->CanPressButton()) return;
    if (SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get()) {
        auto& data = saves->SaveData();
        // Marks the chapter as answered, which is what ShouldShowNarrativeScreen checks.
        data.m_LightNarrativeChapter = CurrentChapter();
        // Stored as a number and cast back to eZone on the next draw, so renumbering the zones
        // would change the meaning of existing saves.
        data.m_LightNarrativeZone = int(option01 ? m_Zone01 : m_Zone02);
        data.m_LightNarrativeNight = option01 ? m_Zone01Night : m_Zone02Night;
    }
    if (ui) {
        ui->HidePage(cPage::ePage::NARRATIVE_SCREEN);
        // Comes after the save data is changed, so the map refreshes with the new choice already
        // in place.
        ui->RefreshPage(cPage::ePage::MAP_SCREEN);
    }
}
