#pragma once

#include <filesystem>
#include <string_view>

namespace Korvel::Analytics::Sdk {

// The crash reporter on desktop: each line of its log is written as a JSON line to FILE_NAME in the data
// folder. Until opened, lines are dropped. Thread-safe.
class CrashReporterSdk {
public:
    static constexpr const char* FILE_NAME = "crash_reporter.jsonl";

    static void Open(const std::filesystem::path& dataFolder);
    static void Close();

    static void Log(std::string_view message);
};

}  // namespace Korvel::Analytics::Sdk
