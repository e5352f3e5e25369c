/*
 * Builds a reward from its parts or from JSON, where the type arrives as a name that
 * ParseRewardType turns into the enumeration.
 */
#include "game/settings/Reward.h"

#include <utility>

namespace Korvel::Game::Settings {

Reward::Reward(RewardType type, std::string icon, std::int32_t score)
    : _type(type), _icon(std::move(icon)), _score(score) {}

Reward Reward::FromJson(Engine::JsonReader& reader) {
    Reward reward;
    std::string type;
    if (reader.Required("type", type)) {
        // An unknown name is reported and the type stays Hint, the member's default; a reward is
        // returned either way.
        if (std::optional<RewardType> parsed = ParseRewardType(type))
            reward._type = *parsed;
        else
            reader.Error("type", "unknown reward type \"" + type + "\" (Hint or Shuffle)");
    }
    reader.Optional("icon", reward._icon);
    reader.Required("score", reward._score);
    return reward;
}

}  // namespace Korvel::Game::Settings
