#include "engine/platform/cipher.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine::cipher {
namespace {

constexpr size_t kBlock = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Owns an mbedtls AES context for one call.
class Aes {
public:
    Aes() { mbedtls_aes_init(&m_Context); }
    ~Aes() { mbedtls_aes_free(&m_Context); }
    Aes(const Aes&) = delete;
    Aes& operator=(const Aes&) = delete;

    bool SetKey(std::string_view key, int mode) {
        m_Mode = mode;
        int result = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc(&m_Context, Bytes(key), 256)
                                                 : mbedtls_aes_setkey_dec(&m_Context, Bytes(key), 256);
        return result == 0;
    }

    // Each block on its own: ECB.
    void Run(std::string& data) {
        for (size_t at = 0; at < data.size(); at += kBlock) {
            mbedtls_aes_crypt_ecb(&m_Context, m_Mode, Bytes(data) + at, Bytes(data) + at);
        }
    }

private:
    mbedtls_aes_context m_Context;
    int m_Mode = MBEDTLS_AES_ENCRYPT;
};

std::optional<std::string> Fail(std::string* why, const char* what) {
    if (why) *why = what;
    return std::nullopt;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    size_t needed = 0;
    mbedtls_base64_encode(nullptr, 0, &needed, Bytes(bytes), bytes.size());
    std::string out(needed, '\0');
    size_t written = 0;
    mbedtls_base64_encode(Bytes(out), out.size(), &written, Bytes(bytes), bytes.size());
    out.resize(written);
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // A line break at the end (an editor's, or echo's) is not part of the data.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    size_t needed = 0;
    int probe = mbedtls_base64_decode(nullptr, 0, &needed, Bytes(text), text.size());
    if (probe == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return std::nullopt;
    std::string out(needed, '\0');
    size_t written = 0;
    if (mbedtls_base64_decode(Bytes(out), out.size(), &written, Bytes(text), text.size()) != 0) return std::nullopt;
    out.resize(written);
    return out;
}

std::optional<std::string> EncryptToBase64(std::string_view plainUtf8, std::string_view key32) {
    Aes aes;
    if (key32.size() != kKeySize || !aes.SetKey(key32, MBEDTLS_AES_ENCRYPT)) {
        log::Error("Cipher key must be {} bytes, got {}", kKeySize, key32.size());
        return std::nullopt;
    }
    // PKCS#7: always 1..16 bytes, each holding the count.
    size_t padding = kBlock - plainUtf8.size() % kBlock;
    std::string data(plainUtf8.size() + padding, static_cast<char>(padding));
    std::copy(plainUtf8.begin(), plainUtf8.end(), data.begin());
    aes.Run(data);
    return Base64Encode(data);
}

std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key32, std::string* why) {
    Aes aes;
    if (key32.size() != kKeySize || !aes.SetKey(key32, MBEDTLS_AES_DECRYPT)) return Fail(why, "bad key length");
    std::optional<std::string> data = Base64Decode(base64);
    if (!data) return Fail(why, "bad Base64");
    if (data->empty() || data->size() % kBlock != 0) return Fail(why, "length is not a whole number of blocks");
    aes.Run(*data);
    auto padding = static_cast<unsigned char>(data->back());
    if (padding == 0 || padding > kBlock) return Fail(why, "bad padding");
    for (size_t i = data->size() - padding; i < data->size(); ++i) {
        if (static_cast<unsigned char>((*data)[i]) != padding) return Fail(why, "bad padding");
    }
    return data->substr(0, data->size() - padding);
}

}  // namespace engine::cipher
