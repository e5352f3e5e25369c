#pragma once

#include "engine/signals/Connection.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

class GameObject;

enum class LogLevel { Info, Warning, Error };

// The platform's name of a level, as on-screen logs show it ("log", "warning", "error").
std::string_view LogLevelName(LogLevel level);

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;                     // rich-text markup kept; sinks that cannot show it strip it
    const GameObject* context = nullptr;  // optional object the line is about
};

// A destination of log lines. Write may be called from any thread; implementations lock as needed.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogMessage& message) = 0;
};

// The application log. Sinks and listeners belong to the current World; the console sink is installed by
// default and can be switched off (tests that capture do not want the noise).
class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(std::string_view text, const GameObject* context = nullptr);
    static void Warning(std::string_view text, const GameObject* context = nullptr);
    static void Error(std::string_view text, const GameObject* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const GameObject* context = nullptr);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void SetConsoleEnabled(bool enabled);

    // Listeners run on the thread that writes, for as long as the connection lives; any thread may add or
    // disconnect one, a listener itself included while it runs.
    static Connection AddListener(Listener listener);
};

// Writes every line to standard error without markup, with a level prefix for warnings and errors.
class ConsoleLogSink final : public ILogSink {
public:
    void Write(const LogMessage& message) override;

private:
    std::mutex _mutex;
};

// Appends every line, without markup, to a file (the data folder's log); flushed per line.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return _file != nullptr; }
    void Write(const LogMessage& message) override;

private:
    std::mutex _mutex;
    std::FILE* _file = nullptr;
};

}  // namespace Korvel::Engine
