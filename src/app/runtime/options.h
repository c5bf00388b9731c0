// The game's command line, shared by the window and by playtest.
#pragma once

#include <optional>
#include <string>

namespace holdfire {

struct Options {
    std::string dataDir;  // empty: the user's data folder
    std::string remoteFile;
    int width = 540;
    int height = 1170;
    std::string language;
    int memoryMb = 0;  // 0: the device's
    bool debug = false;
    std::string scene;  // a scene to start in instead of the splash (development)
};

// Parses argv; on --help, --version or an error it prints and returns the
// exit code in *exitCode and no options.
std::optional<Options> ParseOptions(int argc, char** argv, int* exitCode);

// "540x1170" into width and height; false when it is not that shape.
bool ParseSize(const std::string& text, int* width, int* height);

}  // namespace holdfire
