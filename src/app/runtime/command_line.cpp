/*
 * Wraps the CLI11 parser behind CommandLine, so that callers never see its types. Options are
 * first bound to the caller's variables, then Parse fills them from argv or turns the library's
 * exception into an exit code.
 */
#include "app/runtime/command_line.h"

#include <CLI/CLI.hpp>

namespace holdfire {

struct CommandLine::Parser {
    CLI::App app;

    // The library keeps a reference to *value, so the variable must outlive Parse; its value at
    // this point stands if the option is not given.
    template <typename T>
    void Add(const std::string& name, T* value, const std::string& help, bool hidden) {
        CLI::Option* option = app.add_option(name, *value, help);
        if (hidden) option->group("");
    }
};

CommandLine::CommandLine(const std::string& description) : m_Parser(std::make_unique<Parser>()) {
    m_Parser->app.description(description);
}

// Defined here, where Parser is complete, because unique_ptr cannot delete an incomplete type.
CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string* value, const std::string& help, bool hidden) {
    m_Parser->Add(name, value, help, hidden);
}

void CommandLine::Option(const std::string& name, int* value, const std::string& help, bool hidden) {
    m_Parser->Add(name, value, help, hidden);
}

void CommandLine::Option(const std::string& name, size_t* value, const std::string& help, bool hidden) {
    m_Parser->Add(name, value, help, hidden);
}

void CommandLine::Flag(const std::string& name, bool* value, const std::string& help, bool hidden) {
    CLI::Option* option = m_Parser->app.add_flag(name, *value, help);
    if (hidden) option->group("");
}

bool CommandLine::Parse(int argc, char** argv, int* exitCode) {
    try {
        // --help also arrives as a ParseError; exit() prints the matching text and returns its
        // code.
        m_Parser->app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        *exitCode = m_Parser->app.exit(error);
        return false;
    }
    return true;
}

}  // namespace holdfire
