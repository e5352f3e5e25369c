/*
 * Forwards opening and closing to the four SDK layers, giving each the same data folder for its
 * own file.
 */
#include "analytics/sdk/DesktopSdks.h"

#include "analytics/sdk/AnalyticsSdk.h"
#include "analytics/sdk/AttributionSdk.h"
#include "analytics/sdk/CrashReporterSdk.h"
#include "analytics/sdk/EngineAnalytics.h"

namespace Korvel::Analytics::Sdk {

void DesktopSdks::Open(const std::filesystem::path& dataFolder) {
    AnalyticsSdk::Open(dataFolder);
    AttributionSdk::Open(dataFolder);
    CrashReporterSdk::Open(dataFolder);
    EngineAnalytics::Open(dataFolder);
}

void DesktopSdks::Close() {
    // Closed first: it waits for a running dependency check, whose completion can then still write
    // to the other three files.
    AnalyticsSdk::Close();
    AttributionSdk::Close();
    CrashReporterSdk::Close();
    EngineAnalytics::Close();
}

}  // namespace Korvel::Analytics::Sdk
