/*
 * Holds the cipher to what the openssl command line does: text sealed by either side must be
 * readable by the other, with AES-256 in ECB mode and Base64 around it. The texts pass through
 * files in a temporary folder, and openssl's answer is read from its standard output. Further
 * tests cover the reason given for each kind of bad input and the Base64 coding alone.
 */
#include "engine/platform/cipher.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/file.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

// AES-256 takes a key of exactly 32 bytes, and this string has 32 characters.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

std::string Hex(const std::string& bytes) {
    std::string out;
    char pair[3];
    // unsigned char keeps bytes from 0x80 up positive. A negative value would be widened and print
    // as ffffff.., of which pair has room for only the first two digits.
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

// Runs a shell command and returns its standard output.
std::string Run(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, count);
    ::pclose(pipe);
    return out;
}

std::string OpenSsl(const std::string& direction, const std::string& inputFile) {
    // -K expects the key in hex, -A keeps the Base64 on one line, and ECB needs no initialisation
    // vector.
    return Run("openssl enc " + direction + " -aes-256-ecb -K " + Hex(kKey) + " -base64 -A -in '" + inputFile + "'");
}

// Lengths around the block size, and text beyond ASCII.
const std::string kTexts[] = {"",
                              "a",
                              std::string(15, 'x'),
                              std::string(16, 'y'),
                              std::string(17, 'z'),
                              "{\"m_Level\":12,\"m_Name\":\"Zoë – 射手\"}",
                              std::string(1000, 'q')};

TEST(Cipher, OpenSslReadsWhatWeWrite) {
    testing::TempFolder folder;
    for (const std::string& text : kTexts) {
        std::optional<std::string> sealed = cipher::EncryptToBase64(text, kKey);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->find('\n'), std::string::npos);
        // Padding adds 1 to 16 bytes, so 15 bytes of text become 16, while 16 and 17 both become
        // 32.
        EXPECT_EQ(cipher::Base64Decode(*sealed)->size(),
                  (text.size() / 16 + 1) * 16);  // a whole block of padding at 16
        ASSERT_TRUE(file::WriteSafely(folder.File("sealed.txt"), *sealed));
        EXPECT_EQ(OpenSsl("-d", folder.File("sealed.txt")), text) << text.size();
    }
}

TEST(Cipher, WeReadWhatOpenSslWrites) {
    testing::TempFolder folder;
    for (const std::string& text : kTexts) {
        ASSERT_TRUE(file::WriteSafely(folder.File("plain.txt"), text));
        std::string sealed = OpenSsl("-e", folder.File("plain.txt"));
        // Padding makes the sealed form at least one block long, so empty output means that the
        // command failed.
        ASSERT_FALSE(sealed.empty());
        std::string why;
        std::optional<std::string> opened = cipher::DecryptFromBase64(sealed, kKey, &why);
        ASSERT_TRUE(opened) << why;
        EXPECT_EQ(*opened, text);
    }
}

TEST(Cipher, DamagedInputIsReportedNotTrusted) {
    std::string good = *cipher::EncryptToBase64("hello, world", kKey);
    // The wrong key is noticed through the padding. Another key or text could by chance decrypt to
    // valid padding, so changing either may change this result.
    std::string wrongKey = "vutsrqponmlkjihgfedcba9876543210";
    struct Case {
        std::string input;
        std::string key;
        const char* why;
    };
    // The 12 bytes of text seal to 16, which is 24 Base64 characters. Dropping the last four
    // leaves 15 bytes: still valid Base64, but no whole block.
    const Case cases[] = {
        {"not base64 at all!", kKey, "bad Base64"},
        {cipher::Base64Encode(std::string(15, 'a')), kKey, "length is not a whole number of blocks"},
        {"", kKey, "length is not a whole number of blocks"},
        {good.substr(0, 8) + "*" + good.substr(9), kKey, "bad Base64"},
        {good.substr(0, good.size() - 4), kKey, "length is not a whole number of blocks"},
        {good, wrongKey, "bad padding"},
        {good, "short", "bad key length"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(cipher::DecryptFromBase64(c.input, c.key, &why)) << c.input;
        EXPECT_EQ(why, c.why) << c.input;
    }
    EXPECT_EQ(cipher::DecryptFromBase64(good + "\n", kKey), "hello, world");
    EXPECT_FALSE(cipher::EncryptToBase64("x", "short"));
}

TEST(Cipher, Base64RoundTrip) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    EXPECT_EQ(cipher::Base64Decode(cipher::Base64Encode(bytes)), bytes);
    // This input is chosen for its last character, which is / in the standard alphabet and _ in
    // the URL one.
    EXPECT_EQ(cipher::Base64Encode("ab?"), "YWI/");
    EXPECT_EQ(cipher::Base64Encode("a"), "YQ==");
}

}  // namespace
}  // namespace engine
