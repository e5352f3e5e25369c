#pragma once

#include <filesystem>
#include <string_view>

namespace Korvel::Engine {

// Finds and creates the folder that holds the player's stored settings and logs: the --data-dir flag
// (parsed by the app), else the KORVEL_DATA_DIR environment variable, else the platform's preference
// folder for the organisation "Korvel" and the application "KorvelPairs".
class DataFolder {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "KORVEL_DATA_DIR";
    static constexpr const char* ORGANIZATION = "Korvel";
    static constexpr const char* APPLICATION = "KorvelPairs";

    // An absolute, existing folder; an empty path (with the error logged) when none can be made.
    // flagValue is the text given to --data-dir, empty when the flag is absent.
    static std::filesystem::path Resolve(std::string_view flagValue = {});
};

}  // namespace Korvel::Engine
