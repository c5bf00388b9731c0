// holdfire: the game in a window. See --help.
#include <cstdio>

#include "app/runtime/runtime.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = holdfire::ParseOptions(argc, argv, &exitCode);
    // ParseOptions has already printed what there was to say and set the code: 0 after --help or
    // --version, nonzero for a bad command line.
    if (!options) return exitCode;
    holdfire::Runtime runtime;
    std::string error;
    if (!runtime.Start(*options, holdfire::Runtime::Display::Window, &error)) {
        std::fprintf(stderr, "holdfire: %s\n", error.c_str());
        return 1;
    }
    return runtime.RunWindowLoop();
}
