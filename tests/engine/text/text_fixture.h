// One text system with the game's font chain, shared by the tests that need
// real fonts. The fonts come from content/fonts (HOLDFIRE_CONTENT points at
// content/); when they were never copied there, the setup script is run once.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/text/text_system.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace engine::testing {

inline std::string ContentRoot() {
    const char* content = std::getenv("HOLDFIRE_CONTENT");
    return content ? content : "content";
}

inline std::string FontFolder() {
    std::string folder = file::Join(ContentRoot(), "fonts");
    if (!file::Exists(file::Join(folder, "Roboto-Black.ttf"))) {
        const std::string script = file::Join(ContentRoot(), "../tools/setup/fonts.sh");
        if (file::Exists(script)) {
            const int status = std::system(("\"" + script + "\"").c_str());
            if (status != 0) ADD_FAILURE() << script << " failed with status " << status;
        }
    }
    return folder;
}

class TextTest : public ::testing::Test {
protected:
    static constexpr int kChainLength = 7;

    static void SetUpTestSuite() {
        s_System = std::make_unique<TextSystem>();
        s_Loaded = s_System->Fonts().AddDefaults(FontFolder());
    }
    static void TearDownTestSuite() { s_System.reset(); }

    void SetUp() override {
        ASSERT_EQ(s_Loaded, kChainLength) << "the fonts are missing from " << FontFolder()
                                          << ": run tools/setup/fonts.sh (it copies them from Debian's font packages)";
    }

    static TextSystem& System() { return *s_System; }

    static TextMesh Build(const std::string& text, const TextSettings& settings = {}) {
        return s_System->Build(text, settings);
    }

    inline static std::unique_ptr<TextSystem> s_System;
    inline static int s_Loaded = 0;
};

}  // namespace engine::testing
