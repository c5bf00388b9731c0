// The analytics sink: one JSON object per line in analytics.jsonl. The file
// is cut to its newer half once it passes its cap, so it never grows
// without bound.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace quenlo::analytics {

constexpr size_t kMaxBytes = 1u << 20;

void Open(const std::string& path, size_t maxBytes = kMaxBytes);
void Close();
// Appends {"time": unix ms, "event": name, "properties": {...}}.
void Write(std::string_view event, const engine::Json* properties);

}  // namespace quenlo::analytics
