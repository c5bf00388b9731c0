// The save files' cipher: AES-256 in ECB mode with PKCS#7 padding, carried
// as standard Base64 on one line. The format is fixed by the files already on
// players' devices, so it must keep reading what earlier builds wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::cipher {

constexpr size_t kKeySize = 32;

// Nullopt (with an error logged) only for a key that is not 32 bytes.
std::optional<std::string> EncryptToBase64(std::string_view plainUtf8, std::string_view key32);

// Nullopt on bad Base64, a length that is not whole blocks, bad padding or a
// bad key; *why then says which.
std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key32,
                                             std::string* why = nullptr);

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::cipher
