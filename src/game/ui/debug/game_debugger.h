// The game's own page of the debug screen: jump to a mission, repeat the
// current one, flag the save for clearing, add currencies, read a few facts
// of the running configuration and switch the language.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "quenlo/debug_screen.h"

class cGameDebugger : public quenlo::CustomDebugger {
public:
    static inline const std::array<const char*, 9> SizeSuffixes{"bytes", "KB", "MB", "GB", "TB",
                                                                "PB",    "EB", "ZB", "YB"};

    std::string GetTitle() const override { return "Game Debug"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(quenlo::DebugScreen& screen) override;

    std::string GetInput() const { return {}; }
    bool GetLevelRepeat() const;
    bool IsSetToClear() const;
    bool IsLanguageUsed(const std::string& code) const;
    static int GetAPILevel();
    static std::string SizeSuffix(int64_t value, int decimalPlaces);

    // The actions behind the page's widgets.
    static void LevelOverride(const std::string& text);
    static void MoveToNextLevel();
    static void ToggleClearSaveData();
    // Credits 100, then half as much again of the new balance, capped at
    // the largest 32-bit amount.
    static void AddCurrencyTwice(int currency);
    // After a jump: the map, its chapter and the menu show the new mission
    // when the map is up.
    static void RefreshMapAfterJump();

    // Adds this page to the debug screen.
    static void Register();
};
