#pragma once

#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

// Collects every log line written while it lives; for tests. Silences the console meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> Messages() const;
    // True when some line, markup included, contains the text (at the level, when given).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogMessage> _messages;
    Connection _listener;
};

}  // namespace Korvel::Engine
