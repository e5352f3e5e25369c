#pragma once

#include "analytics/sdk/AnalyticsParameter.h"
#include "analytics/sdk/DependencyStatus.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Korvel::Analytics::Sdk {

// The analytics SDK on desktop: every call is written as a JSON line to FILE_NAME in the data folder.
// The dependency check answers on a worker thread with Available, or with the status named by the
// environment variable DEPENDENCIES_VARIABLE ("UnavailableMissing" makes the start-up fail). Calls may
// come from any thread.
class AnalyticsSdk {
public:
    static constexpr const char* FILE_NAME = "analytics_sdk.jsonl";
    static constexpr const char* DEPENDENCIES_VARIABLE = "KORVEL_ANALYTICS_DEPENDENCIES";

    enum class LogLevel { Verbose, Debug, Info, Warning, Error };
    using DependencyCallback = std::function<void(DependencyStatus)>;

    // Until opened, calls are dropped.
    static void Open(const std::filesystem::path& dataFolder);
    // Waits for a dependency check still running, then closes the file.
    static void Close();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetLogLevel(LogLevel level);

    // Starts the check; completion runs once on a worker thread. An exception it throws ends the
    // completion and is written to the file, as a faulted continuation.
    static void CheckAndFixDependenciesAsync(DependencyCallback completion);
    // The status the check reports now: the environment variable's, Available when it is unset; an
    // unknown name counts as UnavailableOther.
    static DependencyStatus ConfiguredStatus();
};

}  // namespace Korvel::Analytics::Sdk
