// A playtest script: commands separated by new lines or ';', '#' starts a
// comment. Each command is a name and its words.
#pragma once

#include <string>
#include <vector>

namespace playtest {

struct Command {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
    std::string text;
};

std::vector<Command> ParseScript(const std::string& text);

}  // namespace playtest
