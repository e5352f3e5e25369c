/*
 * Forwards crash log lines to one JsonLinesFile held by the current World; Open must come before
 * Log, because a closed file drops whatever it is given.
 */
#include "analytics/sdk/CrashReporterSdk.h"

#include "analytics/sdk/JsonLinesFile.h"
#include "engine/world/World.h"

namespace Korvel::Analytics::Sdk {
namespace {

JsonLinesFile& EventFile() {
    struct Slot {
        JsonLinesFile file;
    };
    return Engine::World::Current().Get<Slot>().file;
}

}  // namespace

void CrashReporterSdk::Open(const std::filesystem::path& dataFolder) {
    EventFile().Open(dataFolder / FILE_NAME);
}

void CrashReporterSdk::Close() {
    EventFile().Close();
}

void CrashReporterSdk::Log(std::string_view message) {
    EventFile().Write({{"call", "Log"}, {"message", message}});
}

}  // namespace Korvel::Analytics::Sdk
