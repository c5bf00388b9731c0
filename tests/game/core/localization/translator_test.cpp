/*
 * Tests that a Translator writes the text for its key into the Text component on the same object,
 * and how equipment levels and cards are kept in the save data. Label builds such an object, a
 * world frame starts the translator, and a later SetLanguage makes the active ones translate
 * again. The equipment test needs neither world nor content and works on a bare cSaveData.
 */
#include "game/core/localization/translator.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data.h"
#include "support/content_root.h"

namespace {

class TranslatorTest : public testing::Test {
protected:
    void SetUp() override {
        engine::device::OverrideLanguage(std::string("en_GB"));
        Localization::Dispose();
    }
    void TearDown() override {
        engine::device::OverrideLanguage(std::nullopt);
        Localization::Dispose();
    }
    // The fields are set after the component is added but before the first frame, which is when
    // the translator reads them; a test must therefore run a frame before it checks the text.
    engine::Text& Label(const char* key, const char* prefix, const char* format) {
        engine::Object& object = engine::CreateObject("Label");
        engine::Text& text = object.AddComponent<engine::Text>();
        Translator& translator = object.AddComponent<Translator>();
        translator.key = key;
        translator._prefixString = prefix;
        translator._formatString = format;
        return text;
    }
    // Declared before the world, so it is destroyed after it and the content root outlives the
    // objects that use it.
    ScopedContentRoot m_Content{"game_core"};
    engine::World m_World;
};

TEST_F(TranslatorTest, PrefixTranslationAndFormatAndTheLanguageSwitch) {
    // The format string fills the prefix's placeholder: "+{0} " with "20" gives "+20 ", and the
    // translation follows it.
    engine::Text& ammo = Label("ExtraAmmo", "+{0} ", "20");
    engine::Text& play = Label("Play", "", "");
    m_World.Frame(0.016f);  // translators translate as they start
    EXPECT_EQ(ammo.GetText(), "+20 Extra\nAmmo");
    EXPECT_EQ(play.GetText(), "PLAY");
    const float size = play.FontSize();

    Localization::SetLanguage("FR");  // reaches every active translator
    EXPECT_EQ(play.GetText(), "JOUER");
    EXPECT_TRUE(play.AutoSize()) << "other languages fit themselves";
    EXPECT_FLOAT_EQ(play.FontSize(), size);

    play.GetObject().SetActive(false);
    Localization::SetLanguage("EN");
    // The switch to English passes the inactive label by, so it keeps its French text while the
    // active one changes.
    EXPECT_EQ(play.GetText(), "JOUER") << "an inactive one waits";
    EXPECT_EQ(ammo.GetText(), "+20 Extra\nAmmo");
}

TEST_F(TranslatorTest, AMissingKeyShowsItself) {
    engine::log::Capture log;
    engine::Text& text = Label("NoSuchKey", "", "");
    m_World.Frame(0.016f);
    EXPECT_EQ(text.GetText(), "NoSuchKey");
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

TEST(EquipmentDictionaries, EntriesAreMadeOnUseAndSpendingWithoutOneIsRefused) {
    SaveData::cSaveData save;
    using Enums::eEquipType;
    // Reading a level that was never stored gives 0 rather than an error.
    EXPECT_EQ(save.GetEquipUpgradeLevel(eEquipType::SOLDIER, 2), 0);
    save.IncreaseEquipUpgradeLevel(eEquipType::SOLDIER, 2);
    save.AddEquipUpgradeCards(eEquipType::SOLDIER, 2, 7);
    save.SpendEquipUpgradeCards(eEquipType::SOLDIER, 2, 3);
    EXPECT_EQ(save.GetEquipUpgradeLevel(eEquipType::SOLDIER, 2), 1);
    // 7 cards added less 3 spent leaves 4.
    EXPECT_EQ(save.GetEquipUpgradeCardsCount(eEquipType::SOLDIER, 2), 4);
    EXPECT_EQ(save.GetEquipUpgradeCardsCount(eEquipType::WEAPON, 2), 0) << "one dictionary per kind";
    EXPECT_EQ(save.GetEquipUpgradeDict(eEquipType::NONE), nullptr);

    engine::log::Capture log;
    save.SpendEquipUpgradeCards(eEquipType::MELEE, 1, 1);
    save.AddEquipUpgradeCards(eEquipType::NONE, 1, 1);
    // One error for the two calls together. The refused spending also leaves no entry behind, so
    // the dictionary is still empty.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
    EXPECT_TRUE(save.GetEquipUpgradeDict(eEquipType::MELEE)->empty());
}

}  // namespace
