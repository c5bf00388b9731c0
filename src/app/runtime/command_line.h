// The programs' command lines (the game, playtest, check-content): options
// and flags bound to variables, with help and errors printed in one style.
// The parser behind it is a large header library; only command_line.cpp
// includes it, so that it is compiled once rather than in every program.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace holdfire {

class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // "--name" for an option, a bare name for a positional argument. Hidden
    // ones are left out of the help.
    void Option(const std::string& name, std::string* value, const std::string& help, bool hidden = false);
    void Option(const std::string& name, int* value, const std::string& help, bool hidden = false);
    void Option(const std::string& name, size_t* value, const std::string& help, bool hidden = false);
    void Flag(const std::string& name, bool* value, const std::string& help, bool hidden = false);

    // False when the program should stop at once (--help, or an error, which
    // is printed): *exitCode then holds its exit code.
    bool Parse(int argc, char** argv, int* exitCode);

private:
    struct Parser;
    std::unique_ptr<Parser> m_Parser;
};

}  // namespace holdfire
