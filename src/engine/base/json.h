// The JSON value type used across the engine. Only the forward declaration
// lives here: the full header costs seconds of compile time per includer, so
// include <nlohmann/json.hpp> in the .cpp files that read or write JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

// Ordered, so that sibling order and hand-written key order survive a round trip.
using Json = nlohmann::ordered_json;

// Parses text; on failure logs "<origin>: <line:column>: <what>" and returns false.
bool ParseJson(const std::string& text, const std::string& origin, Json* out);

}  // namespace engine
