#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Game::Settings {

// What a reward pays out: one charge of the hint or the shuffle button. The names are part of the
// stored keys of the charges ("Reward_Hint"), so they never change.
enum class RewardType : std::int32_t { Hint = 0, Shuffle = 1 };

// "Hint", "Shuffle"; the number for a value outside the enumeration.
std::string RewardTypeName(RewardType type);
std::optional<RewardType> ParseRewardType(std::string_view name);

}  // namespace Korvel::Game::Settings
