/*
 * Checks that fonts which cannot be loaded are refused with a logged error, and that text still
 * builds, or comes out empty, afterwards. Bad files are written to the temporary folder, while
 * good ones come from FontFolder(). A log::Capture is created before the objects under test so
 * that it gathers the errors they raise.
 */
#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/text/font_chain.h"
#include "engine/text/text_system.h"
#include "text_fixture.h"

namespace engine::testing {
namespace {

TEST(FontChain, UnusableFilesAreLoggedAndSkipped) {
    const std::string folder = ::testing::TempDir();
    const std::string garbage = file::Join(folder, "broken.ttf");
    const std::string truncated = file::Join(folder, "truncated.ttf");
    ASSERT_TRUE(file::WriteSafely(garbage, "this is not a font at all, only words"));
    const auto real = file::Read(file::Join(FontFolder(), "NotoSansHebrew-Bold.ttf"));
    // Must stop the test here, since the next line dereferences the result.
    ASSERT_TRUE(real) << "fonts missing: run tools/setup/fonts.sh";
    // The first 600 bytes are those of a real font, so looking at the start of the file is not
    // enough to refuse it.
    ASSERT_TRUE(file::WriteSafely(truncated, real->substr(0, 600)));

    for (const std::string& path : {garbage, truncated, file::Join(folder, "missing.ttf")}) {
        // A fresh capture for each path keeps the count at exactly one error per file.
        log::Capture capture;
        FontChain chain;
        EXPECT_FALSE(chain.Add(path)) << path;
        EXPECT_EQ(chain.Count(), 0);
        EXPECT_EQ(capture.Count(log::Level::Error), 1u) << path;
        EXPECT_TRUE(capture.Contains(path)) << "the error names the file";
    }
}

TEST(FontChain, ABrokenFaceLeavesTheRestOfTheChainWorking) {
    const std::string garbage = file::Join(::testing::TempDir(), "broken2.ttf");
    ASSERT_TRUE(file::WriteSafely(garbage, std::string(4096, '\x7f')));
    log::Capture capture;
    TextSystem system;
    // A refused face takes no place in the chain, so the good font added next is the one face
    // counted below.
    EXPECT_FALSE(system.Fonts().Add(garbage));
    ASSERT_TRUE(system.Fonts().Add(file::Join(FontFolder(), "Roboto-Black.ttf")));
    EXPECT_EQ(system.Fonts().Count(), 1);
    EXPECT_FALSE(system.Build("Fire", {}).quads.empty());
}

TEST(FontChain, TextWithoutAnyFontIsEmptyAndSaysWhy) {
    log::Capture capture;
    TextSystem system;
    const TextMesh mesh = system.Build("<sprite name=\"cash\">10", {});
    EXPECT_TRUE(mesh.quads.empty());
    // The sprite tag counts as one character, plus '1' and '0'. The count comes from the text, so
    // it is right even when nothing can be drawn.
    EXPECT_EQ(mesh.characterCount, 3);
    system.Build("again", {});
    EXPECT_EQ(capture.Count(log::Level::Error), 1u) << "said once, not every frame";
}

}  // namespace
}  // namespace engine::testing
