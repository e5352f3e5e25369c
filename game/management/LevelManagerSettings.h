#pragma once

#include "game/settings/Level.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Management {

// The level manager's configuration; the defaults are the game's stored keys and event names.
struct LevelManagerSettings {
    // Key of the index of the level to play.
    std::string levelNumberPrefs = "Level_Number";
    // Key of the highest level number completed so far.
    std::string countUniqueLevelsPrefs = "Unique_Levels_Count";
    // Prefix of the reward-charge keys, followed by the reward type's name.
    std::string rewardPrefixPrefs = "Reward_";
    // The defined levels in play order; entries may be empty.
    std::vector<std::shared_ptr<const Settings::Level>> levels;
    std::string startLevelEventName = "kv_level_started";
    std::string finishLevelEventName = "kv_level_finished";
    // The extra per-level events (level events of the product events, "{0}" for the number); empty for
    // none.
    std::string startLevelEvent;
    std::string finishLevelEvent;
    // Level numbers (1-based) for which the extra per-level events are sent.
    std::vector<std::int32_t> levelsSendEvent;
};

}  // namespace Korvel::Game::Management
