/*
 * Routes each log line to the sinks and listeners held in the current World's LogState, or
 * straight to standard error when no such state is found. The level helpers all go through
 * Log::Write, which looks the state up with Existing(), copies the sink list under the mutex, then
 * calls the sinks and after them the listeners with that mutex released. The calls that change the
 * setup reach the state through State() instead.
 */
#include "engine/log/Log.h"

#include "engine/log/RichText.h"
#include "engine/signals/CallbackList.h"
#include "engine/world/World.h"

#include <algorithm>
#include <cstdio>

namespace Korvel::Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    std::shared_ptr<ILogSink> console = std::make_shared<ConsoleLogSink>();
    bool consoleEnabled = true;
    CallbackList<Log::Listener, std::mutex> listeners;
};

LogState& State() {
    return World::Current().Get<LogState>();
}

// The current world's log when one has been set up; a line written before, or with no world, goes to the
// console alone.
LogState* Existing() {
    const World* world = World::TryCurrent();
    return world != nullptr ? world->Find<LogState>() : nullptr;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "log";
}

void Log::Info(std::string_view text, const GameObject* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const GameObject* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const GameObject* context) {
    Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const GameObject* context) {
    LogMessage message{level, std::string(text), context};
    std::vector<std::shared_ptr<ILogSink>> sinks;
    LogState* existing = Existing();
    if (existing == nullptr) {
        ConsoleLogSink().Write(message);
        return;
    }
    auto& state = *existing;
    {
        // The lock covers just the copy. A sink that adds or removes sinks from inside its Write
        // would otherwise lock this non-recursive mutex twice. The copied pointers also keep a
        // sink alive when RemoveSink runs meanwhile, so a removed sink may still receive this
        // line.
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
        if (state.consoleEnabled)
            sinks.push_back(state.console);
    }
    for (auto& sink : sinks)
        sink->Write(message);
    state.listeners.Call(message);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Erases every entry with this pointer, so a sink added twice goes in one call; an unknown one
    // changes nothing.
    std::erase(state.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

Connection Log::AddListener(Listener listener) {
    return State().listeners.Add(std::move(listener));
}

void ConsoleLogSink::Write(const LogMessage& message) {
    std::string text = StripRichText(message.text);
    std::lock_guard lock(_mutex);
    const char* prefix = message.level == LogLevel::Error     ? "error: "
                         : message.level == LogLevel::Warning ? "warning: "
                                                              : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

// Append mode keeps earlier contents. A failed open leaves _file null, which turns Write and the
// destructor into no-ops.
FileLogSink::FileLogSink(const std::string& path) : _file(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (_file)
        std::fclose(_file);
}

void FileLogSink::Write(const LogMessage& message) {
    if (!_file)
        return;
    std::string text = StripRichText(message.text);
    std::lock_guard lock(_mutex);
    // A string_view need not end in a null character, which %s relies on, hence the temporary
    // string.
    std::fprintf(_file, "[%s] %s\n", std::string(LogLevelName(message.level)).c_str(), text.c_str());
    std::fflush(_file);
}

}  // namespace Korvel::Engine
