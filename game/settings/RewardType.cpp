/*
 * Converts reward types to their names and back; parsing compares against RewardTypeName, so each
 * name is spelled once.
 */
#include "game/settings/RewardType.h"

namespace Korvel::Game::Settings {

std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Hint:
            return "Hint";
        case RewardType::Shuffle:
            return "Shuffle";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<RewardType> ParseRewardType(std::string_view name) {
    // A type added to the enumeration must join this list too, or its name parses as nullopt.
    for (RewardType type : {RewardType::Hint, RewardType::Shuffle})
        if (RewardTypeName(type) == name)
            return type;
    return std::nullopt;
}

}  // namespace Korvel::Game::Settings
