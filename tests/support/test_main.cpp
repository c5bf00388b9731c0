#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::log::InitForTests();
    // The game's random source is seeded from the clock; tests want the same draws every run.
    engine::random::Seed(20261229);
    return RUN_ALL_TESTS();
}
