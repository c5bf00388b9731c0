// Points the content root at one of the test data sets in tests/fixtures (or
// at the game's own content) for as long as the guard lives, then puts back
// the root that was there. The asset cache is emptied on the way in and on
// the way out, so that no test is handed an asset of another root.
#pragma once

#include <string>

#include "engine/content/assets.h"

class ScopedContentRoot {
public:
    // The game's own content folder, as a data set.
    static constexpr const char* kGameContent = "../../content";

    // `dataSet` is a folder of tests/fixtures, e.g. "game_core".
    explicit ScopedContentRoot(const std::string& dataSet) : m_Previous(engine::content::Root()) {
        engine::content::SetRoot(std::string(HOLDFIRE_TEST_FIXTURES) + "/" + dataSet);
        engine::ForgetAssets();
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
