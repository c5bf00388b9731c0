// The save files' cipher with the game's build-time key.
#pragma once

#include <optional>
#include <string>

namespace SaveData::cEncryption {

std::string EncryptString(const std::string& text);
// Nullopt when the text is not a cipher text of ours; *why says why.
std::optional<std::string> DecryptString(const std::string& text, std::string* why = nullptr);

}  // namespace SaveData::cEncryption
