/*
 * Cuts a script's text into commands in one pass: characters gather until a newline or ';', then
 * flush turns the piece into at most one command.
 */
#include "script.h"

#include <sstream>

namespace playtest {

std::vector<Command> ParseScript(const std::string& text) {
    std::vector<Command> commands;
    int line = 1;
    std::string current;
    auto flush = [&] {
        std::string body = current;
        current.clear();
        // The text is already split at ';' here, so a comment ends there too: "tap # x; wait"
        // gives two commands, tap and wait.
        size_t hash = body.find('#');
        if (hash != std::string::npos) body = body.substr(0, hash);
        std::istringstream words(body);
        Command command;
        if (!(words >> command.name)) return;
        std::string word;
        while (words >> word) command.args.push_back(word);
        command.line = line;
        command.text = body;
        while (!command.text.empty() && (command.text.back() == ' ' || command.text.back() == '\t'))
            command.text.pop_back();
        size_t start = command.text.find_first_not_of(" \t");
        command.text = start == std::string::npos ? "" : command.text.substr(start);
        commands.push_back(std::move(command));
    };
    for (char c : text) {
        if (c == '\n' || c == ';') {
            flush();
            if (c == '\n') ++line;
        } else {
            current += c;
        }
    }
    // The last command may have no newline after it.
    flush();
    return commands;
}

}  // namespace playtest
