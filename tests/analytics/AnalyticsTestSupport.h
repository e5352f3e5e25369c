#pragma once

#include "analytics/services/AnalyticsManager.h"
#include "analytics/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Analytics::TestSupport {

// One call a service received: the event name and its parameters (nothing for the one-argument form).
struct ReceivedEvent {
    std::string name;
    std::optional<EventParameterMap> parameters;
};

// A service that keeps what it receives, for checks of routing and merging. Its calls go to a list the
// test owns, so they stay readable after the provider that owns the service is gone.
class RecordingService final : public AnalyticsService {
public:
    explicit RecordingService(std::vector<ReceivedEvent>& received, int* initializations = nullptr)
        : _received(received), _initializations(initializations) {}

    void Initialization() override {
        if (_initializations != nullptr) {
            ++*_initializations;
        }
    }
    void LogEvent(std::string_view eventName) override { _received.push_back({std::string(eventName), {}}); }
    void LogEvent(std::string_view eventName, const EventParameterMap& parameters) override {
        _received.push_back({std::string(eventName), parameters});
    }

private:
    std::vector<ReceivedEvent>& _received;
    int* _initializations;
};

// Installs a provider with one recording service under Everywhere for the life of the object.
class RecordedEvents {
public:
    RecordedEvents() {
        std::vector<AnalyticsServiceData> services;
        services.emplace_back(AnalyticEventDestination::Everywhere,
                              std::make_unique<RecordingService>(_received));
        AnalyticsManager::SetAnalyticsServicesProvider(
            std::make_unique<AnalyticsServicesProvider>(std::move(services)));
    }
    ~RecordedEvents() { AnalyticsManager::SetAnalyticsServicesProvider(nullptr); }

    const std::vector<ReceivedEvent>& Received() const { return _received; }

private:
    std::vector<ReceivedEvent> _received;
};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const char* value) : _name(std::move(name)) {
        if (const char* old = std::getenv(_name.c_str())) {
            _old = old;
        }
        value != nullptr ? setenv(_name.c_str(), value, 1) : unsetenv(_name.c_str());
    }
    ~ScopedEnvironment() { _old ? setenv(_name.c_str(), _old->c_str(), 1) : unsetenv(_name.c_str()); }

private:
    std::string _name;
    std::optional<std::string> _old;
};

// Every line of a JSON-lines file, parsed.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace Korvel::Analytics::TestSupport
