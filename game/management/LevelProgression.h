#pragma once

#include "engine/di/Container.h"
#include "game/generators/IIconsGenerator.h"
#include "game/management/LevelManagerSettings.h"
#include "game/management/LevelProductEvent.h"
#include "game/management/PreparedPlay.h"
#include "game/management/SavedLevel.h"
#include "game/settings/IIconsCollection.h"
#include "game/settings/ILevel.h"
#include "game/settings/RewardType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Korvel::Game::Management {

// The level manager's logic: which level is played, how a play is prepared (a fresh level or the
// restored level in progress), the time spent, the rewards a finished level credits, and the stored
// level number. The player's progress lives in the stored settings (integers):
//     "Level_Number"          index of the level to play (0 when absent)
//     "Unique_Levels_Count"   highest level number completed so far (0 when absent)
//     "Reward_Hint", "Reward_Shuffle"   reward charges (3 when absent)
// Product events are returned for the scene to send, so this class needs no analytics.
class LevelProgression {
public:
    static constexpr std::int32_t ABSENT_REWARD_CHARGES = 3;

    using RewardCount = std::pair<Settings::RewardType, std::int32_t>;

    explicit LevelProgression(LevelManagerSettings settings);

    const LevelManagerSettings& Configuration() const { return _settings; }

    // Set by the restart controls before they reload the game scene; the next preparation clears it
    // and sends no start event. Shared by all instances for the life of the process.
    static bool IsRestarted();
    static void SetIsRestarted(bool restarted);
    // A won level replayed for stars from the level map, until cleared: its plays are prepared instead of
    // the stored level, start afresh, credit no rewards, send no level events and leave the stored level
    // index alone. Shared by all instances for the life of the process, so a restart stays a replay.
    static std::optional<std::int32_t> ReplayIndex();
    static void SetReplayIndex(std::optional<std::int32_t> index);
    static bool IsReplay() { return ReplayIndex().has_value(); }

    // Step one of a preparation: the stored level index (or the replayed one) becomes LevelIndex.
    std::int32_t ReadLevelIndex();
    // Prepares the play of LevelIndex from the saved level in progress (SavedLevel::Empty() for none):
    // clones the level, queues its features for injection, draws the icon collection and the icons, and
    // plans the countdown, the score and the tiles. The saved level is restored only when it belongs to
    // this index and its tiles fit the grid. Nothing, with an error logged, when there is no level.
    std::optional<PreparedPlay> Prepare(const SavedLevel& saved, const Generators::IIconsGenerator& icons,
                                        Engine::Container& container);

    // The level asset of an index: the defined entry, or past the list (and for negative indices) one
    // drawn by weight from a generator seeded with the index, so the same index always meets the same
    // level. None for an empty entry or no level at all.
    std::shared_ptr<const Settings::ILevel> GetLevel(std::int32_t index) const;

    // Each frame of the play.
    void AddDuration(float seconds) { _duration += seconds; }

    std::int32_t LevelIndex() const { return _levelIndex; }
    // The play's clone of the level; none before a successful preparation.
    Settings::ILevel* Level() { return _level.get(); }
    const Settings::ILevel* Level() const { return _level.get(); }
    float Duration() const { return _duration; }
    const std::shared_ptr<const Settings::IIconsCollection>& IconsCollection() const {
        return _iconsCollection;
    }
    void SetIconsCollection(std::shared_ptr<const Settings::IIconsCollection> collection) {
        _iconsCollection = std::move(collection);
    }

    // Credits the rewards for score, records a first completion and advances the stored level index;
    // a replay does none of it. Returns the finish event of a first completion; timerCurrentTime is the
    // countdown's seconds left. send gets that event before the index advances, so that parameters
    // read from the stored index still name the finished level.
    std::optional<LevelProductEvent> LevelCompleted(
        std::int32_t score, float timerCurrentTime,
        const std::function<void(const LevelProductEvent&)>& send = {});
    // Credits the rewards for score once more (the victory screen's doubled claim); not in a replay.
    void ClaimRewards(std::int32_t score);
    // The crediting: one charge per earned reward, grouped by type in order of first appearance.
    std::vector<RewardCount> ClaimRewardsInternal(std::int32_t score);
    // Steps the stored level index back by one; there is no lower bound.
    void PrevLevel();

private:
    bool IsLevelEventDue(std::int32_t levelNumber) const;
    void StoreLevelIndex();

    LevelManagerSettings _settings;
    std::int32_t _levelIndex = 0;
    std::unique_ptr<Settings::ILevel> _level;
    std::shared_ptr<const Settings::IIconsCollection> _iconsCollection;
    float _duration = 0.0f;
};

}  // namespace Korvel::Game::Management
