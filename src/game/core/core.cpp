/*
 * Resets the shared slots, passes messages to the log and builds short labels for amounts.
 * LargeNumber gets the scale from Digits, one suffix step for every three digits, and leaves
 * rounding and trimming to ShortDecimal. The clock helpers all start from the same local time.
 */
#include "game/core/core.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"

// The slots are listed by hand, so a new slot in the class needs its own line here or it keeps its
// old object. The two random generators are not touched.
void Core::ClearSlots() {
    Meta.Reset();
    Level.Reset();
    Player.Reset();
    Settings.Reset();
    UIManager.Reset();
    GameStats.Reset();
    ABManager.Reset();
    AdsManager.Reset();
    EventManager.Reset();
    Pooling.Reset();
    WaveManager.Reset();
    GameManager.Reset();
    TimeManager.Reset();
    TitleScreen.Reset();
    MetaMenuMap.Reset();
    LevelManager.Reset();
    InputManager.Reset();
    LeagueScreen.Reset();
    AudioManager.Reset();
    LootBoxScreen.Reset();
    CameraManager.Reset();
    DioramaScreen.Reset();
    ResultsScreen.Reset();
    CurrencyScreen.Reset();
    MetaMenuScreen.Reset();
    GameplayScreen.Reset();
    SaveDataManager.Reset();
    CurrencyIconPool.Reset();
    ObjectDataManager.Reset();
    SlowMotionManager.Reset();
    PlayerWeaponManager.Reset();
}

void Core::Log(std::string_view message, const void*) { engine::log::Info("{}", message); }
void Core::LogWarning(std::string_view message, const void*) { engine::log::Warning("{}", message); }
void Core::LogError(std::string_view message, const void*) { engine::log::Error("{}", message); }

engine::DateTime Core::GetTimeNow() { return engine::clock::LocalNow(); }
std::string Core::GetTimeNowString() { return GetTimeNow().ToText(); }
engine::DateTime Core::GetTimeToday() { return GetTimeNow().Date(); }

// Works on UTF-16 units, not on whole characters.
std::u16string Core::Reversed(const std::u16string& text) { return std::u16string(text.rbegin(), text.rend()); }

int Core::RandomSign() { return engine::random::Value() > 0.5f ? -1 : 1; }

bool Core::IsInternetConnected() { return engine::device::NetworkReachable(); }

namespace {

// K, M, B, T, then a to z.
constexpr std::string_view kSuffixes = "KMBTabcdefghijklmnopqrstuvwxyz";

// The general number form: no group separators, no trailing zeros.
std::string ShortDecimal(double value, int decimals) {
    std::string text = engine::Format(decimals == 2 ? "{0:F2}" : "{0:F1}", value);
    // Zeros may be stripped only behind a decimal point, or a whole number would lose digits. 1.50
    // becomes 1.5, and 12.0 first becomes "12." and then 12.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string Core::LargeNumber(int64_t amount, const std::string& prefix, bool useMoneyIcon, bool moneyColorBlack) {
    std::string text;
    text.reserve(64);
    text += prefix;
    if (useMoneyIcon)
        text += moneyColorBlack ? "<sprite color=#000000 name=\"cash\"></color>" : "<sprite name=\"cash\">";
    // Whatever passes this line has at least four digits, so count below is at least 1 and count -
    // 1 is a valid suffix index.
    if (amount < 1000) return text + std::to_string(amount);

    // For 45678, Digits gives 5, count is 4 / 3 = 1 and the value 45.678, shown with one decimal
    // as 45.7K. For 2050000, count is 2 and the value 2.05 is under 10, so it keeps two decimals:
    // 2.05M.
    int count = (Digits(amount) - 1) / 3;
    double value = double(amount);
    for (int i = 0; i < count; ++i) value *= 0.001;
    text += ShortDecimal(value, value < 10 ? 2 : 1);
    if (size_t(count) <= kSuffixes.size())
        text += kSuffixes[size_t(count) - 1];
    else
        text += '?';
    return text;
}

int Core::Digits(int64_t n) {
    // Powers of ten up to 10^18; 10^19 does not fit in 64 bits.
    int digits = 1;
    if (n >= 0) {
        // power is the smallest number with one more digit than counted so far. For 1000 the loop
        // passes 10, 100 and 1000 and stops at 10000 with digits at 4.
        for (int64_t power = 10; digits < 19 && n >= power; ++digits)
            if (digits < 18) power *= 10;
        return digits;
    }
    // Negative numbers are compared with negative powers instead of being negated, because the
    // lowest 64-bit value has no positive counterpart. -250 passes -10 and -100, giving 3 digits
    // plus 1 for the sign.
    for (int64_t power = -10; digits < 19 && n <= power; ++digits)
        if (digits < 18) power *= 10;
    return digits + 1;
}
