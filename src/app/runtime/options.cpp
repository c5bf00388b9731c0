/*
 * Turns argv into Options, starting from the struct's defaults and overwriting what the user gave.
 * The size is read as text and checked afterwards by ParseSize, and the requests that end the
 * program return no options but an exit code.
 */
#include "app/runtime/options.h"

#include <cstdio>

#include "app/runtime/command_line.h"
#include "build_config.h"

namespace holdfire {

bool ParseSize(const std::string& text, int* width, int* height) {
    int w = 0, h = 0;
    char extra = 0;
    // The trailing %c catches leftovers: "540x1170" converts two items and passes, "540x1170p"
    // converts three and "540" one, and both fail.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &extra) != 2) return false;
    // Either side may be 64 to 8192 inclusive; the outputs are untouched on failure.
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    *width = w;
    *height = h;
    return true;
}

std::optional<Options> ParseOptions(int argc, char** argv, int* exitCode) {
    Options options;
    CommandLine line("Holdfire: drag to aim, hold to fire.");
    std::string size;
    bool version = false;
    line.Option("--data-dir", &options.dataDir, "folder for saves, preferences and the log");
    line.Option("--remote", &options.remoteFile, "remote records (JSON) to use instead of DATA_DIR/remote.json");
    line.Option("--size", &size, "window size, e.g. 540x1170");
    line.Option("--language", &options.language, "language code, e.g. EN or DE");
    line.Option("--memory-mb", &options.memoryMb, "pretend the device has this much memory");
    line.Flag("--debug", &options.debug, "F1 opens the debug screen");
    line.Option("--scene", &options.scene, "start in this scene instead of the splash (development)");
    line.Flag("--version", &version, "print the version and exit");
    if (!line.Parse(argc, argv, exitCode)) return std::nullopt;
    // Tested before the size, so --version succeeds even beside a malformed --size.
    if (version) {
        std::printf("holdfire %s\n", HOLDFIRE_VERSION);
        *exitCode = 0;
        return std::nullopt;
    }
    if (!size.empty() && !ParseSize(size, &options.width, &options.height)) {
        std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, like 540x1170\n");
        *exitCode = 2;
        return std::nullopt;
    }
    return options;
}

}  // namespace holdfire
