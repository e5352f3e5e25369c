/*
 * Runs typed console lines against the registered commands. Execute splits the line, finds the
 * command by its first token, checks the argument count and hands the other tokens to invoke,
 * which Register built to parse them and call the function. Unknown names, unusable arguments and
 * errors derived from std::exception come back as a failed Result.
 */
#include "core/development/ConsoleCommandRegistry.h"

#include <exception>
#include <stdexcept>

#include "engine/text/Format.h"

namespace Korvel::Core {
namespace {

// A run of spaces and tabs is one separator and quotes have no meaning, so a string argument
// cannot contain a blank; "  LoadLevel  5 " gives "LoadLevel" and "5".
std::vector<std::string> SplitBlanks(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // After trailing blanks start is already at the end of the line, and no empty token is
        // added.
        if (i > start)
            tokens.emplace_back(line.substr(start, i - start));
    }
    return tokens;
}

// Builds the usage text, such as "LoadLevel <int>" for a command with one int argument.
std::string Signature(const ConsoleCommandRegistry::Command& command) {
    std::string text = command.name;
    for (ConsoleCommandRegistry::ArgumentType type : command.arguments)
        text += " <" + std::string(ConsoleCommandRegistry::TypeName(type)) + ">";
    return text;
}

}  // namespace

std::string_view ConsoleCommandRegistry::TypeName(ArgumentType type) {
    switch (type) {
        case ArgumentType::Int:
            return "int";
        case ArgumentType::Float:
            return "float";
        case ArgumentType::Bool:
            return "bool";
        case ArgumentType::String:
            return "string";
    }
    return "?";
}

void ConsoleCommandRegistry::Add(Command command) {
    // Find returns the first match, so a second command of the same name could not be reached.
    if (Find(command.name))
        throw std::invalid_argument("A console command of this name is registered already: " + command.name);
    _commands.push_back(std::move(command));
}

// Names match exactly, case included. The pointer leads into _commands, so a later Add may
// invalidate it.
const ConsoleCommandRegistry::Command* ConsoleCommandRegistry::Find(std::string_view name) const {
    for (const Command& command : _commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

ConsoleCommandRegistry::Result ConsoleCommandRegistry::Execute(std::string_view line) const {
    std::vector<std::string> tokens = SplitBlanks(line);
    if (tokens.empty())
        return {false, "No command given"};
    const Command* command = Find(tokens.front());
    if (!command)
        return {false, Engine::Format("Unknown command '{0}'", tokens.front())};
    // The name is present here, so a command without arguments gets an empty span. The span views
    // tokens and must not be kept after the call.
    std::span<const std::string> texts(tokens.data() + 1, tokens.size() - 1);
    if (texts.size() != command->arguments.size())
        return {false, "Usage: " + Signature(*command)};
    try {
        if (!command->invoke(texts))
            return {false, "Usage: " + Signature(*command)};
    } catch (const std::exception& error) {
        return {false, Engine::Format("{0} failed: {1}", command->name, error.what())};
    }
    return {true, command->name};
}

}  // namespace Korvel::Core
