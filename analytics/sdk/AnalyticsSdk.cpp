/*
 * Turns event, user property, log level and dependency check calls into JSON records and writes
 * them to one file per world. The same state owns the single check thread, and a mutex guards
 * starting and joining it. The status is read on the calling thread; the worker then records it
 * and runs the completion. Close() joins the worker before it closes the file, so that the
 * worker's records still get in.
 */
#include "analytics/sdk/AnalyticsSdk.h"

#include "analytics/sdk/JsonLinesFile.h"
#include "engine/world/World.h"

#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Korvel::Analytics::Sdk {
namespace {

struct State {
    JsonLinesFile file;
    std::mutex checkMutex;
    std::thread check;

    // Destroying a joinable std::thread calls std::terminate, so the worker is joined here, while
    // the file and the mutex still exist.
    ~State() { JoinCheck(); }

    void JoinCheck() {
        // Held for the whole join, so a new check on another thread waits. The completion must not
        // call Close() or start a check itself, as the worker would then be joining itself.
        std::lock_guard lock(checkMutex);
        if (check.joinable()) {
            check.join();
        }
    }
};

State& Current() {
    struct Slot {
        State state;
    };
    return Engine::World::Current().Get<Slot>().state;
}

std::string_view LogLevelName(AnalyticsSdk::LogLevel level) {
    switch (level) {
        case AnalyticsSdk::LogLevel::Verbose:
            return "Verbose";
        case AnalyticsSdk::LogLevel::Debug:
            return "Debug";
        case AnalyticsSdk::LogLevel::Info:
            return "Info";
        case AnalyticsSdk::LogLevel::Warning:
            return "Warning";
        case AnalyticsSdk::LogLevel::Error:
            return "Error";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Info";
}

nlohmann::ordered_json ToJson(const AnalyticsParameter& parameter) {
    nlohmann::ordered_json json;
    json["name"] = parameter.name;
    std::visit(
        [&json](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The alternative held picks the type name, not the number's form: 3 held as a double
            // is still written as "double".
            if constexpr (std::is_same_v<T, std::int64_t>) {
                json["type"] = "integer";
            } else if constexpr (std::is_same_v<T, double>) {
                json["type"] = "double";
            } else {
                json["type"] = "string";
            }
            json["value"] = value;
        },
        parameter.value);
    return json;
}

void RunCheck(DependencyStatus status, AnalyticsSdk::DependencyCallback completion) {
    // Written before the completion runs, so the status is on record even when the completion
    // throws. An exception that left the thread's function would end the process, hence the two
    // handlers below; an empty completion throws std::bad_function_call and lands in the first.
    Current().file.Write({{"call", "CheckAndFixDependencies"}, {"status", DependencyStatusName(status)}});
    try {
        completion(status);
    } catch (const std::exception& error) {
        Current().file.Write({{"call", "CheckAndFixDependencies"}, {"completionError", error.what()}});
    } catch (...) {
        Current().file.Write({{"call", "CheckAndFixDependencies"}, {"completionError", "unknown exception"}});
    }
}

}  // namespace

void AnalyticsSdk::Open(const std::filesystem::path& dataFolder) {
    Current().file.Open(dataFolder / FILE_NAME);
}

void AnalyticsSdk::Close() {
    Current().JoinCheck();
    Current().file.Close();
}

void AnalyticsSdk::LogEvent(std::string_view name) {
    Current().file.Write({{"call", "LogEvent"}, {"name", name}});
}

void AnalyticsSdk::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an array so that an empty parameter list is written as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        list.push_back(ToJson(parameter));
    }
    Current().file.Write({{"call", "LogEvent"}, {"name", name}, {"parameters", list}});
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    Current().file.Write({{"call", "SetUserProperty"}, {"name", name}, {"value", value}});
}

void AnalyticsSdk::SetLogLevel(LogLevel level) {
    Current().file.Write({{"call", "SetLogLevel"}, {"level", LogLevelName(level)}});
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(DependencyCallback completion) {
    State& state = Current();
    std::lock_guard lock(state.checkMutex);
    // A finished thread stays joinable until it is joined, and assigning over a joinable
    // std::thread calls std::terminate. A second check therefore blocks its caller until the first
    // one and its completion have ended.
    if (state.check.joinable()) {
        state.check.join();
    }
    // The environment is read here: getenv beside a setenv on another thread is a data race.
    state.check = std::thread(RunCheck, ConfiguredStatus(), std::move(completion));
}

DependencyStatus AnalyticsSdk::ConfiguredStatus() {
    const char* value = std::getenv(DEPENDENCIES_VARIABLE);
    // A variable that is set but empty gives Available, the same as an unset one.
    if (value == nullptr || *value == '\0') {
        return DependencyStatus::Available;
    }
    return DependencyStatusFromName(value).value_or(DependencyStatus::UnavailableOther);
}

}  // namespace Korvel::Analytics::Sdk
