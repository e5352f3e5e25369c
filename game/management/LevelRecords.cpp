/*
 * Rates a result in stars and keeps the best stars, score and time of each level in the stored
 * settings. Record compares a play with what Get reads, takes the better of each value on its own,
 * and writes just those that changed. The three values of a record can therefore come from
 * different plays.
 */
#include "game/management/LevelRecords.h"

#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "game/management/PlayStatistics.h"
#include "game/settings/ILevel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvel::Game::Management {
namespace {

using Engine::StoredSettings;

std::string Key(const char* name, std::int32_t levelIndex) {
    // Index 0 with the name Best_Score gives Level_Best_Score_1.
    return Engine::Format("Level_{0}_{1}", name, levelIndex + 1);
}

}  // namespace

std::int32_t LevelRecords::Stars(const Settings::ILevel& level, std::int32_t result) {
    std::vector<std::int32_t> thresholds;
    for (const Settings::Reward* reward : level.Rewards())
        thresholds.push_back(reward->Score());
    // Also keeps the lookups below from reading an empty list.
    if (thresholds.empty())
        return MAX_STARS;
    std::sort(thresholds.begin(), thresholds.end());
    // The lower middle for an even count: of 100, 200, 300 and 400 it is 200, so 150 earns 1 star,
    // 250 earns 2 and 400 earns 3. With a single threshold a result earns 1 or 3.
    const std::int32_t middle = thresholds[(thresholds.size() - 1) / 2];
    return 1 + (result >= middle ? 1 : 0) + (result >= thresholds.back() ? 1 : 0);
}

LevelRecord LevelRecords::Get(std::int32_t levelIndex) {
    LevelRecord record;
    // Stored values out of range are pulled back into it.
    record.stars = std::clamp(StoredSettings::GetInt(Key("Stars", levelIndex), 0), 0, MAX_STARS);
    record.bestScore = std::max(0, StoredSettings::GetInt(Key("Best_Score", levelIndex), 0));
    record.bestTime = std::max(0.0f, StoredSettings::GetFloat(Key("Best_Time", levelIndex), 0.0f));
    return record;
}

LevelRecord LevelRecords::Record(std::int32_t levelIndex, const LevelRecord& play) {
    const LevelRecord old = Get(levelIndex);
    LevelRecord best = old;
    // A recorded play gets at least 1 star.
    best.stars = std::max(old.stars, std::clamp(play.stars, 1, MAX_STARS));
    best.bestScore = std::max(old.bestScore, play.bestScore);
    // An absent time reads as 0, which no win takes.
    best.bestTime = old.bestTime > 0 ? std::min(old.bestTime, play.bestTime) : play.bestTime;
    if (best.stars != old.stars) {
        StoredSettings::SetInt(Key("Stars", levelIndex), best.stars);
        // Only the gain is added: going from 1 star to 3 adds 2.
        PlayStatistics::Add(PlayStatistics::STARS_KEY, best.stars - old.stars);
        if (!old.IsWon())
            PlayStatistics::Add(PlayStatistics::LEVELS_WON_KEY);
    }
    if (best.bestScore != old.bestScore)
        StoredSettings::SetInt(Key("Best_Score", levelIndex), best.bestScore);
    // Exact comparison works here because the best time is a copy of one of the two times.
    if (best.bestTime != old.bestTime)
        StoredSettings::SetFloat(Key("Best_Time", levelIndex), best.bestTime);
    StoredSettings::Save();
    return best;
}

}  // namespace Korvel::Game::Management
