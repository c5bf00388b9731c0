/*
 * Binds the engine's cipher to one key fixed at build time, so both directions use the same key.
 */
#include "game/core/save/encryption.h"

#include "build_config.h"
#include "engine/platform/cipher.h"

namespace SaveData::cEncryption {

namespace {
constexpr std::string_view kKey = HOLDFIRE_SAVE_KEY;
// A key of another length stops the build, not the running game.
static_assert(kKey.size() == engine::cipher::kKeySize, "the save key is 32 characters");
}  // namespace

std::string EncryptString(const std::string& text) { return engine::cipher::EncryptToBase64(text, kKey).value(); }

std::optional<std::string> DecryptString(const std::string& text, std::string* why) {
    return engine::cipher::DecryptFromBase64(text, kKey, why);
}

}  // namespace SaveData::cEncryption
