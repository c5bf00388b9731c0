// Points the content root at one of the test data sets in tests/fixtures for
// as long as the guard lives, then puts back the root that was there and
// drops the assets cached meanwhile, so that no later test is handed one of
// them in place of the game's own.
#pragma once

#include <string>

#include "engine/content/assets.h"

class ScopedContentRoot {
public:
    // `dataSet` is a folder of tests/fixtures, e.g. "game_core".
    explicit ScopedContentRoot(const std::string& dataSet) : m_Previous(engine::content::Root()) {
        engine::content::SetRoot(std::string(HOLDFIRE_TEST_FIXTURES) + "/" + dataSet);
    }
    ~ScopedContentRoot() {
        engine::content::SetRoot(m_Previous);
        engine::ForgetAssets();
    }
    ScopedContentRoot(const ScopedContentRoot&) = delete;
    ScopedContentRoot& operator=(const ScopedContentRoot&) = delete;
    ScopedContentRoot(ScopedContentRoot&&) = delete;
    ScopedContentRoot& operator=(ScopedContentRoot&&) = delete;

private:
    std::string m_Previous;
};
