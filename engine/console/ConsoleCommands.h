#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Korvel::Engine {

enum class ConsoleArgumentType { Int, Float, String, Bool };

using ConsoleValue = std::variant<int, float, std::string, bool>;

struct ConsoleArgument {
    std::string name;
    ConsoleArgumentType type = ConsoleArgumentType::String;
};

struct ConsoleCommand {
    std::string name;
    std::string description;
    std::vector<ConsoleArgument> arguments;
    std::function<void(const std::vector<ConsoleValue>&)> action;

    // "LoadLevel <levelIndex:int>".
    std::string Usage() const;
};

// The debug console's commands: a name (matched without regard to case), a description for help and
// typed arguments taken from the action's parameters (int, float, string or bool). A line is split at
// blanks, double quotes keep blanks inside one argument, and each argument must read fully as its
// type ("5", "2.5", "on"/"off", "true"/"false", "1"/"0"). Running a line answers with the text the
// console shows: an error for an unknown command, a wrong argument count or an unreadable argument
// (the action is not called then), or what the action threw.
class ConsoleCommands {
public:
    // Replaces a command of the same name. Argument names default to the types'.
    template <class... Args>
    void Register(std::string name, std::string description, std::function<void(Args...)> action,
                  std::vector<std::string> argumentNames = {}) {
        static_assert((IsArgument<std::decay_t<Args>>() && ...),
                      "console arguments are int, float, std::string or bool");
        ConsoleCommand command{std::move(name),
                               std::move(description),
                               {ConsoleArgument{{}, TypeOf<std::decay_t<Args>>()}...},
                               {}};
        for (std::size_t i = 0; i < command.arguments.size(); ++i) {
            command.arguments[i].name =
                i < argumentNames.size() ? argumentNames[i] : TypeName(command.arguments[i].type);
        }
        command.action = [action = std::move(action)](const std::vector<ConsoleValue>& values) {
            Call(action, values, std::index_sequence_for<Args...>{});
        };
        Add(std::move(command));
    }
    // Any callable: a lambda, a function.
    template <class F>
    void Register(std::string name, std::string description, F&& action,
                  std::vector<std::string> argumentNames = {}) {
        Register(std::move(name), std::move(description), std::function(std::forward<F>(action)),
                 std::move(argumentNames));
    }

    bool Unregister(std::string_view name);
    const ConsoleCommand* Find(std::string_view name) const;
    // In name order.
    std::vector<const ConsoleCommand*> All() const;

    // Runs one line; returns what to show (empty when the command succeeded silently).
    std::string Execute(std::string_view line) const;

    // Splits a line into arguments; false, with the reason, for an unclosed quote.
    static bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error);
    static bool Parse(std::string_view text, ConsoleArgumentType type, ConsoleValue& value);
    static const char* TypeName(ConsoleArgumentType type);

private:
    template <class T>
    static constexpr bool IsArgument() {
        return std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
               std::is_same_v<T, bool>;
    }
    template <class T>
    static constexpr ConsoleArgumentType TypeOf() {
        if constexpr (std::is_same_v<T, int>)
            return ConsoleArgumentType::Int;
        else if constexpr (std::is_same_v<T, float>)
            return ConsoleArgumentType::Float;
        else if constexpr (std::is_same_v<T, bool>)
            return ConsoleArgumentType::Bool;
        else
            return ConsoleArgumentType::String;
    }
    template <class... Args, std::size_t... I>
    static void Call(const std::function<void(Args...)>& action, const std::vector<ConsoleValue>& values,
                     std::index_sequence<I...>) {
        action(std::get<std::decay_t<Args>>(values[I])...);
    }
    void Add(ConsoleCommand command);

    // Keyed by the lower-case name.
    std::map<std::string, ConsoleCommand, std::less<>> _commands;
};

}  // namespace Korvel::Engine
