/*
 * Listens to the log from construction to destruction and keeps a copy of each message. A mutex
 * guards the list, so messages may arrive from other threads while a test searches it.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace Korvel::Engine {

LogCapture::LogCapture() {
    Log::SetConsoleEnabled(false);
    _listener = Log::AddListener([this](const LogMessage& message) {
        std::lock_guard lock(_mutex);
        _messages.push_back(message);
    });
}

LogCapture::~LogCapture() {
    // Disconnected first, so no message can arrive once the list and its mutex are being
    // destroyed.
    _listener.Disconnect();
    Log::SetConsoleEnabled(true);
}

std::vector<LogMessage> LogCapture::Messages() const {
    std::lock_guard lock(_mutex);
    return _messages;
}

bool LogCapture::Contains(std::string_view text) const {
    // Takes no lock here, because Count takes it and the mutex is not recursive.
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_messages.begin(), _messages.end(), [&](const LogMessage& m) {
        return m.level == level && m.text.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    // Counts messages, not occurrences: a line holding the text twice adds one.
    return static_cast<std::size_t>(
        std::count_if(_messages.begin(), _messages.end(),
                      [&](const LogMessage& m) { return m.text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _messages.clear();
}

}  // namespace Korvel::Engine
