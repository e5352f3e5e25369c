#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Core {

// The commands of the in-game debug console: each has a name, a description and typed arguments, which
// the registry parses from the typed line ("LoadLevel 5") before it calls the command. The console overlay
// shows Commands() as its help and the result of Execute. Main thread only.
class ConsoleCommandRegistry {
public:
    enum class ArgumentType { Int, Float, Bool, String };

    struct Command {
        std::string name;
        std::string description;
        std::vector<ArgumentType> arguments;
        // Takes the argument texts, one per argument; false when one does not parse.
        std::function<bool(std::span<const std::string> texts)> invoke;
    };

    struct Result {
        bool succeeded = false;
        std::string message;  // what the console shows
    };

    // The argument types are those of the function's parameters: std::int32_t, float, bool or
    // std::string. A name registered twice is a programming error (std::invalid_argument).
    template <class... TArgs>
    void Register(std::string name, std::string description, std::function<void(TArgs...)> function);
    template <class... TArgs>
    void Register(std::string name, std::string description, void (*function)(TArgs...)) {
        Register(std::move(name), std::move(description), std::function<void(TArgs...)>(function));
    }

    const std::vector<Command>& Commands() const { return _commands; }
    const Command* Find(std::string_view name) const;

    // Runs a typed line: the command's name, then its arguments separated by blanks. An unknown name, a
    // wrong number of arguments, an argument that does not parse or a command that throws is a failed
    // result with the reason; the command then has not run, or has stopped.
    Result Execute(std::string_view line) const;

    static std::string_view TypeName(ArgumentType type);

private:
    template <class T>
    static constexpr ArgumentType TypeOf();
    template <class T>
    static std::optional<T> Parse(const std::string& text);

    void Add(Command command);

    std::vector<Command> _commands;
};

template <class T>
constexpr ConsoleCommandRegistry::ArgumentType ConsoleCommandRegistry::TypeOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return ArgumentType::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return ArgumentType::Float;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ArgumentType::Bool;
    } else {
        static_assert(std::is_same_v<T, std::string>, "console arguments are int32, float, bool or string");
        return ArgumentType::String;
    }
}

template <class T>
std::optional<T> ConsoleCommandRegistry::Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "True" || text == "1")
            return true;
        if (text == "false" || text == "False" || text == "0")
            return false;
        return std::nullopt;
    } else {
        T value{};
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end)
            return std::nullopt;
        return value;
    }
}

template <class... TArgs>
void ConsoleCommandRegistry::Register(std::string name, std::string description,
                                      std::function<void(TArgs...)> function) {
    Command command;
    command.name = std::move(name);
    command.description = std::move(description);
    command.arguments = {TypeOf<std::decay_t<TArgs>>()...};
    command.invoke = [function = std::move(function)](std::span<const std::string> texts) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::tuple<std::optional<std::decay_t<TArgs>>...> values{Parse<std::decay_t<TArgs>>(texts[I])...};
            if (!(std::get<I>(values).has_value() && ...))
                return false;
            function(std::move(*std::get<I>(values))...);
            return true;
        }
        (std::index_sequence_for<TArgs...>{});
    };
    Add(std::move(command));
}

}  // namespace Korvel::Core
