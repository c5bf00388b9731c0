/*
 * Checks the number helpers of Core against tables that reach the ends of the int64 range, and
 * checks that a service slot follows the life of the component that fills it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"

TEST(CoreTest, LargeNumberText) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // Shortened amounts keep three significant digits and drop trailing zeros. 999999 rounds to
    // 1000K without moving up to M, and negative amounts stay unshortened.
    const Case cases[] = {{999, "999"},         {1000, "1K"},       {1234, "1.23K"},  {12345, "12.3K"},
                          {1500000, "1.5M"},    {999999, "1000K"},  {-5000, "-5000"}, {0, "0"},
                          {INT64_MAX, "9.22b"}, {2000000000, "2B"}, {125, "125"}};
    for (const Case& c : cases) EXPECT_EQ(Core::LargeNumber(c.amount), c.text) << c.amount;
    EXPECT_EQ(Core::LargeNumber(2500, "+", true), "+<sprite name=\"cash\">2.5K");
    EXPECT_EQ(Core::LargeNumber(5, "", true, true), "<sprite color=#000000 name=\"cash\"></color>5");
}

TEST(CoreTest, DigitsCountsTheSign) {
    // INT64_MIN has 19 digits and a sign, hence 20. It has no positive counterpart in int64_t, so
    // negating it first would overflow.
    const std::pair<int64_t, int> cases[] = {{0, 1},          {9, 1},          {10, 2},
                                             {-1, 2},         {-10, 3},        {999999999999999999, 18},
                                             {INT64_MAX, 19}, {INT64_MIN, 20}, {-1000000000000000000, 20}};
    for (auto [n, digits] : cases) EXPECT_EQ(Core::Digits(n), digits) << n;
}

TEST(CoreTest, ASlotReadsEmptyOnceItsObjectIsDestroyed) {
    Core::ClearSlots();
    engine::World world;
    EXPECT_FALSE(Core::Settings);  // before its owner exists
    engine::Object& object = engine::CreateObject("Settings");
    auto& settings = object.AddComponent<cSettings>();
    // Nothing here assigns the slot: adding the component is enough to fill it.
    EXPECT_EQ(Core::Settings.Get(), &settings);
    engine::Destroy(object);
    world.Frame(0.016f);
    EXPECT_FALSE(Core::Settings);
    EXPECT_EQ(Core::Settings.Get(), nullptr);
    Core::ClearSlots();
}
