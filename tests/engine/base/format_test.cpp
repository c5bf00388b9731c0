/*
 * Compares formatted text with exact expected strings, for single values as well as for whole
 * patterns with several placeholders. Rounding, grouping and padding are covered by a table of
 * cases. Errors are checked through a log capture, because a bad placeholder or format does not
 * stop the call: it logs and still returns usable text.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

struct Case {
    const char* pattern;
    FormatArg value;
    const char* expected;
};

TEST(Format, NumbersByFormat) {
    // N groups thousands and defaults to two decimals, F fixes the decimals, D pads whole numbers
    // with zeros not counting the sign. In custom patterns 0 forces a digit, # drops an absent one
    // and other characters are copied. Ties go to the even digit, so 2.5 gives 2 and 3.5 gives 4,
    // and a value rounded to zero loses its minus sign.
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0}", 0.1f, "0.1"},  // shortest float text, not 0.100000001
        {"{0}", 3.0f, "3"},
        {"{0}", 1.0f / 3.0f, "0.33333334"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1e20f, "1E+20"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N0}", 999, "999"},
        {"{0:N0}", 2.5f, "2"},  // half to even
        {"{0:N0}", 3.5f, "4"},
        {"{0:N0}", 1234.5f, "1,234"},
        {"{0:N0}", -0.4f, "0"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:N}", 1000, "1,000.00"},
        {"{0:F1}", 2.25f, "2.2"},  // exactly representable tie
        {"{0:F1}", 2.35f, "2.3"},  // the float is 2.34999990
        {"{0:F1}", 7, "7.0"},
        {"{0:F0}", 0.5f, "0"},
        {"{0:F2}", -1.005, "-1.00"},  // the double is 1.00499999...
        {"{0:D2}", 5, "05"},
        {"{0:D2}", 123, "123"},
        {"{0:D3}", -5, "-005"},
        {"{0:000}", 7, "007"},
        {"{0:000}", 7.5f, "008"},
        {"{0:000}", 1234, "1234"},
        {"{0:0.0}", 2.25f, "2.2"},
        {"{0:0.0}", 12, "12.0"},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:0.##}", 2.0f, "2"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:0x}", 3, "3x"},
        {"{0:+0}", 3, "+3"},
        {"{0:N0}", 4294967295u, "4,294,967,295"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatList(c.pattern, {c.value}), c.expected) << c.pattern;
}

TEST(Format, CompositesTextsAndEscapes) {
    EXPECT_EQ(Format("{0} of {1}", 3, "five"), "3 of five");
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format("a}}b"), "a}b");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 26, 5, 0), "26:05:00");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("[{0,4}][{1,-3}]", 7, "x"), "[   7][x  ]");
    EXPECT_EQ(Format("{0}", true), "True");
    EXPECT_EQ(Format("{0:N0}", "text ignores formats"), "text ignores formats");
}

TEST(Format, BadPlaceholdersAreLoggedAndKept) {
    log::Capture capture;
    // Index 1 is out of range with a single argument, so the placeholder stays in the text.
    EXPECT_EQ(Format("x {1} y", 5), "x {1} y");
    EXPECT_EQ(Format("x {abc} {0}", 5), "x {abc} 5");
    EXPECT_EQ(Format("open {0", 5), "open {0");
    // The index is too large for any integer type, so reading it must not wrap round to a valid
    // one.
    EXPECT_EQ(Format("{99999999999999999999}", 5), "{99999999999999999999}");
    EXPECT_EQ(Format("{0,x}", 5), "{0,x}");
    // One error for each of the five calls above, the one with a good placeholder beside the bad
    // one included.
    EXPECT_EQ(capture.Count(log::Level::Error), 5u);
}

TEST(Format, WholeNumberFormatOfAFloatIsAnError) {
    log::Capture capture;
    // D accepts whole numbers only; a fraction falls back to its plain shortest text.
    EXPECT_EQ(FormatValue(2.5f, "D2"), "2.5");
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
}

}  // namespace
}  // namespace engine
