/*
 * Appends JSON records to a file, one line each, for threads that share the object. One mutex
 * guards the file handle, and a null handle means closed. Write builds its timestamped text first
 * and takes the mutex only to output it, so serialization does not hold up other threads.
 */
#include "analytics/sdk/JsonLinesFile.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>

namespace Korvel::Analytics::Sdk {
namespace {

// "2024-05-01T19:00:00.123Z"
std::string UtcTimeText() {
    auto now = std::chrono::system_clock::now();
    // The remainder keeps the part below one second: 1714590000123 ms leaves 123, printed as .123.
    auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(milliseconds));
    return text;
}

}  // namespace

JsonLinesFile::~JsonLinesFile() {
    Close();
}

void JsonLinesFile::Open(const std::filesystem::path& file) {
    std::lock_guard lock(_mutex);
    if (_file != nullptr) {
        std::fclose(_file);
        _file = nullptr;
    }
    _file = std::fopen(file.c_str(), "a");
    if (_file == nullptr) {
        Engine::Log::Error(Engine::Format("<b>[JsonLinesFile]:</b> Cannot open {0}: {1}", file.string(),
                                          std::strerror(errno)));
    }
}

void JsonLinesFile::Close() {
    std::lock_guard lock(_mutex);
    if (_file != nullptr) {
        std::fclose(_file);
        _file = nullptr;
    }
}

void JsonLinesFile::Write(const nlohmann::ordered_json& record) {
    nlohmann::ordered_json line;
    // Goes in before the record's members because ordered_json keeps insertion order.
    line["time"] = UtcTimeText();
    for (const auto& [key, value] : record.items()) {
        line[key] = value;
    }
    // Replace invalid UTF-8 instead of throwing: the texts come from game data and the network.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The lock spans text, newline and flush, so that lines from two threads cannot mix.
    std::lock_guard lock(_mutex);
    if (_file == nullptr) {
        return;
    }
    std::fputs(text.c_str(), _file);
    std::fputc('\n', _file);
    std::fflush(_file);
}

}  // namespace Korvel::Analytics::Sdk
