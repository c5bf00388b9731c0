/*
 * Writes the clock as base-64 digits and adds a random tail, remembering the last time and tail so
 * that a repeated millisecond can count on from them. ConvertPushID reads the time back from the
 * leading digits.
 */
#include "game/core/network/push_id_generator.h"

#include <array>
#include <cstring>
#include <random>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace {

struct State {
    int64_t lastPushTime = 0;
    std::array<int, 12> lastRandChars{};
    std::mt19937 rng{std::random_device{}()};
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::string PushIDGenerator::GeneratePushID() {
    State& s = S();
    int64_t now = engine::clock::UnixMilliseconds();
    engine::log::Debug("now={}", now);
    const bool duplicate = now == s.lastPushTime;
    s.lastPushTime = now;

    std::string id(8, ' ');
    // Fills from the right, lowest six bits first. A time of 65 gives "------00", as 65 is 1 * 64
    // + 1 and digit 1 is '0'. The alphabet is in ASCII order, so comparing strings compares times.
    for (int i = 7; i >= 0; --i) {
        id[size_t(i)] = PUSH_CHARS[now % 64];
        now >>= 6;
    }
    // Eight digits hold 48 bits; anything left over would not fit.
    if (now != 0) throw std::logic_error("We should have converted the entire timestamp.");

    if (!duplicate) {
        std::uniform_int_distribution<int> digit(0, 62);
        for (int& value : s.lastRandChars) value = digit(s.rng);
    } else {
        int i = 11;
        // Adds one with carry: a tail ending in 4, 63 becomes 5, 0.
        for (; i >= 0 && s.lastRandChars[size_t(i)] == 63; --i) s.lastRandChars[size_t(i)] = 0;
        if (i >= 0) s.lastRandChars[size_t(i)]++;
    }
    for (int value : s.lastRandChars) id += PUSH_CHARS[value];
    if (id.size() != 20) throw std::logic_error("Length should be 20.");
    return id;
}

int64_t PushIDGenerator::ConvertPushID(const std::string& id) {
    int64_t result = 0;
    for (size_t i = 0; i < 8 && i < id.size(); ++i) {
        // strchr also finds the closing zero byte, hence the test of *at; such a byte or an
        // unknown character counts as 0.
        const char* at = std::strchr(PUSH_CHARS, id[i]);
        result = result * 64 + (at && *at ? at - PUSH_CHARS : 0);
    }
    return result;
}
