/*
 * Parses JSON text and, when it is malformed, logs where the error lies instead of letting the
 * parse exception escape.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {

// `*out` is assigned only after a successful parse, so a syntax error leaves its old value.
bool ParseJson(const std::string& text, const std::string& origin, Json* out) {
    try {
        *out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& error) {
        // nlohmann reports a byte offset; turn it into a line and a column.
        size_t offset = std::min<size_t>(error.byte, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = error.what();
        // Drops the library's own prefix with its exception id and position, keeping the text
        // after the first ": ".
        size_t colon = what.find(": ", what.find("parse_error"));
        log::Error("{}:{}:{}: invalid JSON: {}", origin, line, column,
                   colon == std::string::npos ? what : what.substr(colon + 2));
        return false;
    }
}

}  // namespace engine
