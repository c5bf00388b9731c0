#include <gtest/gtest.h>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::log::InitForTests();
    return RUN_ALL_TESTS();
}
