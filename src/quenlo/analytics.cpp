/*
 * Appends events to the file chosen by Open and trims it after each write. An empty path means
 * closed, and Write then does nothing.
 */
#include "quenlo/analytics.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/file.h"
#include "engine/base/log.h"

namespace quenlo::analytics {

namespace {

struct sSink {
    std::string path;
    size_t maxBytes = kMaxBytes;
};

sSink& Sink() {
    static sSink sink;
    return sink;
}

// Keeps the newer half of the file, on whole lines.
void TrimToHalf(const sSink& sink) {
    std::error_code error;
    // On failure file_size returns the largest value, which passes for an oversized file, so the
    // error is tested as well.
    if (std::filesystem::file_size(sink.path, error) <= sink.maxBytes || error) return;
    std::optional<std::string> text = engine::file::Read(sink.path);
    if (!text || text->size() <= sink.maxBytes) return;
    // With a cap of 1000 and 1100 bytes of text the search starts at 600 and the cut falls after
    // the next newline, leaving at most 499 bytes. The size check above keeps the subtraction from
    // wrapping.
    size_t cut = text->find('\n', text->size() - sink.maxBytes / 2);
    std::string kept = cut == std::string::npos ? std::string() : text->substr(cut + 1);
    engine::file::WriteSafely(sink.path, kept);
}

}  // namespace

void Open(const std::string& path, size_t maxBytes) { Sink() = sSink{path, maxBytes}; }

void Close() { Sink() = sSink(); }

void Write(std::string_view event, const engine::Json* properties) {
    const sSink& sink = Sink();
    if (sink.path.empty()) return;
    engine::Json line = {{"time", engine::clock::UnixMilliseconds()}, {"event", event}};
    if (properties) line["properties"] = *properties;
    {
        // The inner scope closes the stream, so the new line is on file before the trim measures
        // and rewrites it.
        std::ofstream out(sink.path, std::ios::app | std::ios::binary);
        if (!out) {
            engine::log::Warning("{}: analytics not written", sink.path);
            return;
        }
        out << line.dump() << '\n';
    }
    TrimToHalf(sink);
}

}  // namespace quenlo::analytics
