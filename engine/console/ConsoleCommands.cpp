/*
 * Keeps a table of named commands and runs typed lines against it. A line is cut into tokens, the
 * first token picks the command, and the rest are converted to the declared argument types before
 * the action is called. Each step that fails ends the run with a message for the user, so an
 * action starts only with a full set of converted values. Lookups, additions and removals lower
 * the name first, which makes them agree on one key.
 */
#include "engine/console/ConsoleCommands.h"

#include "engine/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>

namespace Korvel::Engine {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::string ConsoleCommand::Usage() const {
    std::string usage = name;
    for (const ConsoleArgument& argument : arguments)
        usage += Format(" <{0}:{1}>", argument.name, ConsoleCommands::TypeName(argument.type));
    return usage;
}

const char* ConsoleCommands::TypeName(ConsoleArgumentType type) {
    switch (type) {
        case ConsoleArgumentType::Int:
            return "int";
        case ConsoleArgumentType::Float:
            return "float";
        case ConsoleArgumentType::Bool:
            return "bool";
        case ConsoleArgumentType::String:
            break;
    }
    return "string";
}

void ConsoleCommands::Add(ConsoleCommand command) {
    // The key is a lowered copy made before the command is moved from; the stored command keeps
    // its own spelling for usage texts.
    std::string key = Lower(command.name);
    _commands.insert_or_assign(std::move(key), std::move(command));
}

bool ConsoleCommands::Unregister(std::string_view name) {
    return _commands.erase(Lower(name)) > 0;
}

// The pointer refers to the map's own element. It stays valid while other commands come and go,
// and dangles once this one is unregistered.
const ConsoleCommand* ConsoleCommands::Find(std::string_view name) const {
    const auto found = _commands.find(Lower(name));
    return found == _commands.end() ? nullptr : &found->second;
}

std::vector<const ConsoleCommand*> ConsoleCommands::All() const {
    std::vector<const ConsoleCommand*> all;
    for (const auto& [key, command] : _commands)
        all.push_back(&command);
    return all;
}

bool ConsoleCommands::Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error) {
    tokens.clear();
    std::string current;
    // inToken is kept apart from the text so that "" yields an empty argument instead of nothing.
    // Quotes may also open or close inside a token: a" b"c gives the single token a bc.
    bool inToken = false, quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inToken = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inToken)
                tokens.push_back(std::move(current));
            // A moved-from string has unspecified content, so it is cleared before the next token
            // starts.
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (quoted) {
        error = "Unclosed quote";
        return false;
    }
    if (inToken)
        tokens.push_back(std::move(current));
    return true;
}

bool ConsoleCommands::Parse(std::string_view text, ConsoleArgumentType type, ConsoleValue& value) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    switch (type) {
        case ConsoleArgumentType::Int: {
            int number = 0;
            const auto [stop, error] = std::from_chars(begin, end, number);
            // The number must use up the whole text: "12x" stops at the x and "2.5" at the dot,
            // and both are refused. A value outside the range of int sets the error.
            if (error != std::errc() || stop != end)
                return false;
            value = number;
            return true;
        }
        case ConsoleArgumentType::Float: {
            float number = 0;
            const auto [stop, error] = std::from_chars(begin, end, number);
            // from_chars also reads "inf" and "nan"; the finite check keeps these from the
            // actions.
            if (error != std::errc() || stop != end || !std::isfinite(number))
                return false;
            value = number;
            return true;
        }
        case ConsoleArgumentType::Bool: {
            const std::string lower = Lower(text);
            if (lower == "true" || lower == "on" || lower == "1")
                value = true;
            else if (lower == "false" || lower == "off" || lower == "0")
                value = false;
            else
                return false;
            return true;
        }
        case ConsoleArgumentType::String:
            value = std::string(text);
            return true;
    }
    return false;
}

std::string ConsoleCommands::Execute(std::string_view line) const {
    std::vector<std::string> tokens;
    std::string error;
    if (!Tokenize(line, tokens, error))
        return error;
    if (tokens.empty())
        return {};
    const ConsoleCommand* command = Find(tokens[0]);
    if (!command)
        return Format("Unknown command '{0}'; type help for the list", tokens[0]);
    // The first token is the command's name, so "LoadLevel 5" has 2 - 1 = 1 argument. The empty
    // check above keeps this subtraction from wrapping.
    if (tokens.size() - 1 != command->arguments.size())
        return Format("Usage: {0}", command->Usage());
    // Parse leaves in each value the alternative that its declared type names. The registered
    // action reads it back with std::get for the same type, which would throw on a mismatch.
    std::vector<ConsoleValue> values(command->arguments.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ConsoleArgument& argument = command->arguments[i];
        if (!Parse(tokens[i + 1], argument.type, values[i])) {
            return Format("'{0}' is not a {1} for {2}; usage: {3}", tokens[i + 1], TypeName(argument.type),
                          argument.name, command->Usage());
        }
    }
    try {
        command->action(values);
    } catch (const std::exception& failure) {
        return Format("{0} failed: {1}", command->name, failure.what());
    }
    return {};
}

}  // namespace Korvel::Engine
