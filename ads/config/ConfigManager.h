#pragma once

#include "core/lifetime/SingletonBehaviour.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

// Fetches the advertising configuration once per run and keeps the last good copy in the stored
// settings, for runs that are offline or whose fetch fails. The text is not interpreted here.
class ConfigManager final : public Core::SingletonBehaviour<ConfigManager> {
public:
    static constexpr const char* FULL_NAME = "Korvel.Ads.ConfigManager";
    static constexpr const char* SHORT_NAME = "ConfigManager";
    static constexpr const char* PREVIOUS_CONFIG_KEY = "PREVIOUS_CONFIG";

    // The text of this run; nothing until LoadConfig() has ended.
    const std::optional<std::string>& Config() const { return _config; }
    // The stored copy; empty when no fetch ever succeeded.
    std::string PreviousConfig() const;
    void SetPreviousConfig(const std::string& config);

    // Fetches (online, with a device record) or falls back to the stored copy.
    Engine::Routine LoadConfig();
    Engine::Routine LoadPreviousConfig();

private:
    std::optional<std::string> _config;
};

}  // namespace Korvel::Ads
