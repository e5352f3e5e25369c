/*
 * Swaps the log's console output for a sink that drops info messages and writes the rest to a
 * stream, for as long as the object lives.
 */
#include "tools/level/QuietLog.h"

#include "engine/log/Log.h"
#include "engine/log/RichText.h"

#include <mutex>

namespace Korvel::Tools::Level {

class QuietLog::WarningSink final : public Engine::ILogSink {
public:
    explicit WarningSink(std::ostream& err) : _err(err) {}
    void Write(const Engine::LogMessage& message) override {
        if (message.level == Engine::LogLevel::Info)
            return;
        // Keeps lines whole when several threads log at once.
        const std::lock_guard lock(_mutex);
        _err << Engine::LogLevelName(message.level) << ": " << Engine::StripRichText(message.text) << '\n';
    }

private:
    // Only a reference, so the stream must outlive the sink.
    std::ostream& _err;
    std::mutex _mutex;
};

QuietLog::QuietLog(std::ostream& err) : _sink(std::make_shared<WarningSink>(err)) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::AddSink(_sink);
}

QuietLog::~QuietLog() {
    Engine::Log::RemoveSink(_sink);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace Korvel::Tools::Level
