/*
 * Turns the stored progress and the saved board into a plan for one play, and a finished play back
 * into stored progress. ReadLevelIndex has to run first, since Prepare and LevelCompleted both
 * work on the index it leaves in _levelIndex. Prepare then clones the level and chooses between
 * restoring and dealing afresh, and AddDuration adds up the time until LevelCompleted credits,
 * reports and advances. The restart flag and the replay index sit in the world rather than in an
 * instance, and they change what both ends of a play do.
 */
#include "game/management/LevelProgression.h"

#include "engine/di/IInjectable.h"
#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/world/World.h"
#include "game/generators/LevelChoice.h"
#include "game/generators/TilePlanGenerator.h"
#include "game/generators/TileSetPreference.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace Korvel::Game::Management {
namespace {

using Engine::StoredSettings;

// What the next play of the run starts from, kept by the current world.
struct NextPlay {
    bool isRestarted = false;
    // Empty means that no replay is on; 0 is a real index, that of the first level.
    std::optional<std::int32_t> replayIndex;
};

NextPlay& Next() {
    return Engine::World::Current().Get<NextPlay>();
}

// A saved level can only be restored on a grid that holds each of its tiles in a cell of its own.
bool FitsGrid(const SavedLevel& saved, Engine::Vector2Int size) {
    // A save without tiles counts as not fitting, so it is never restored as a board that is
    // already cleared.
    if (saved.tiles.empty())
        return false;
    std::set<std::pair<std::int32_t, std::int32_t>> cells;
    for (const Generators::TileEntry& tile : saved.tiles) {
        const Engine::Vector2Int position = tile.position;
        // On a grid of 4 by 3, x runs from 0 to 3 and y from 0 to 2, so a tile at (4, 0) rejects
        // the whole save.
        if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y)
            return false;
        // emplace reports false when the cell is already in the set, which means two tiles share
        // it.
        if (!cells.emplace(position.x, position.y).second)
            return false;
    }
    return true;
}

}  // namespace

LevelProgression::LevelProgression(LevelManagerSettings settings) : _settings(std::move(settings)) {}

bool LevelProgression::IsRestarted() {
    return Next().isRestarted;
}

void LevelProgression::SetIsRestarted(bool restarted) {
    Next().isRestarted = restarted;
}

std::optional<std::int32_t> LevelProgression::ReplayIndex() {
    return Next().replayIndex;
}

void LevelProgression::SetReplayIndex(std::optional<std::int32_t> index) {
    Next().replayIndex = index;
}

std::int32_t LevelProgression::ReadLevelIndex() {
    _levelIndex = Next().replayIndex.value_or(StoredSettings::GetInt(_settings.levelNumberPrefs, 0));
    return _levelIndex;
}

std::optional<PreparedPlay> LevelProgression::Prepare(const SavedLevel& saved,
                                                      const Generators::IIconsGenerator& icons,
                                                      Engine::Container& container) {
    std::shared_ptr<const Settings::ILevel> asset = GetLevel(_levelIndex);
    // Checked before the clone is made, so a failed preparation leaves _level, the icon collection
    // and _duration as they were.
    if (asset == nullptr || asset->GridSettings() == nullptr) {
        Engine::Log::Error("<b>[Level Manager]</b> Level cannot be null!");
        return std::nullopt;
    }
    _level = asset->Clone();
    Engine::Log::Info(Engine::Format("<b>[Level Manager]</b> Level = {0}", _level->ToString()));
    // Features that are not injectable are skipped here but stay part of the level.
    for (Features::IFeature* feature : _level->Features())
        if (auto* injectable = dynamic_cast<Engine::IInjectable*>(feature))
            container.QueueForInject(*injectable);

    // Drawn also when the player chose a set, so a seeded run (a replay) deals the same tiles either way.
    _iconsCollection = icons.GetRandomIconsCollection();
    if (auto chosen = Generators::TileSetPreference::Find(icons.IconsCollections(), _level->UniqueImages())) {
        _iconsCollection = std::move(chosen);
        Engine::Log::Info(Engine::Format("<b>[Level Manager]</b> The player's tile set: {0}",
                                         _iconsCollection->ToString()));
    }
    // Drawn only after the player's set has had its chance to replace the random one, so the
    // pictures match _iconsCollection.
    const std::vector<std::string> pictures =
        icons.GetRandomIcons(_iconsCollection.get(), _level->UniqueImages());
    const Engine::Vector2Int size = _level->GridSettings()->Size();
    // A limit of 0 or less means no countdown: timerStart is not set, and a saved time of 0 is not
    // mistaken for a lost play.
    const bool timed = _level->Time() > 0;

    PreparedPlay play;
    // The level in progress belongs to the stored level, never to a replay.
    const bool savedHere = saved.levelIndex == _levelIndex && !IsReplay();
    // A record whose countdown has run out is a lost play: it starts over, as the restart would.
    const bool lost = savedHere && timed && !(saved.time > 0);
    // A saved time that is not a number ends up here as well, because it is not greater than 0
    // either.
    if (lost)
        Engine::Log::Warning(
            "<b>[Level Manager]</b> The saved play had run out of time; the level starts over");
    if (savedHere && !lost && FitsGrid(saved, size)) {
        play.restored = true;
        if (timed)
            play.timerStart = saved.time;
        play.restoredScore = saved.score;
        play.tiles = Generators::TilePlanGenerator::FromEntries(saved.tiles, pictures);
        play.useCellsPosition = true;
        // The time spent goes on from the save. The fresh branch leaves _duration alone, so there
        // it counts from the 0 of a new instance.
        _duration = saved.duration;
    } else {
        // A lost play has had its own warning above, and a save of another level or a replay is no
        // reason for one.
        if (savedHere && !lost)
            Engine::Log::Warning(
                "<b>[Level Manager]</b> The saved level does not fit the grid; the play starts afresh");
        if (timed)
            play.timerStart = _level->Time();
        const Settings::IconMatrix matrix = _level->Matrix();
        if (!matrix.IsEmpty()) {
            std::vector<Generators::TileEntry> entries;
            entries.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
            // Row by row, so the entry at position y * size.x + x belongs to cell (x, y): with a
            // width of 3, cell (1, 2) is entry 7.
            for (std::int32_t y = 0; y < size.y; ++y)
                for (std::int32_t x = 0; x < size.x; ++x)
                    entries.push_back({matrix(x, y), {x, y}});
            play.tiles = Generators::TilePlanGenerator::FromEntries(entries, pictures);
            play.useCellsPosition = true;
        } else {
            // Without a matrix only the number of tiles is planned, 24 for a grid of 6 by 4, and
            // useCellsPosition is not set.
            play.tiles = Generators::TilePlanGenerator::Pairs(size.x * size.y, pictures);
        }
    }

    // Reached only when the preparation succeeded, so a failed one leaves the flag set for the
    // next attempt.
    if (IsRestarted()) {
        SetIsRestarted(false);
    } else if (!play.restored && !lost && !IsReplay()) {
        const std::int32_t number = _levelIndex + 1;
        play.startEvent =
            LevelProductEvent{_settings.startLevelEventName, {}, IsLevelEventDue(number), number};
    }
    return play;
}

std::shared_ptr<const Settings::ILevel> LevelProgression::GetLevel(std::int32_t index) const {
    // Empty entries keep their place as absent weights, so the position chosen from the weights is
    // also the right index into levels.
    std::vector<std::optional<float>> weights;
    weights.reserve(_settings.levels.size());
    for (const auto& level : _settings.levels)
        weights.push_back(level != nullptr ? std::optional<float>(level->Weight()) : std::nullopt);
    const std::optional<std::size_t> chosen = Generators::ChooseLevel(index, weights);
    if (!chosen)
        return nullptr;
    return _settings.levels[*chosen];
}

std::optional<LevelProductEvent> LevelProgression::LevelCompleted(
    std::int32_t score, float timerCurrentTime, const std::function<void(const LevelProductEvent&)>& send) {
    if (IsReplay())
        return std::nullopt;
    // Each call credits again and moves the index on, also for a level completed before, so call
    // this once per win.
    const std::vector<RewardCount> credited = ClaimRewardsInternal(score);
    const std::int32_t number = _levelIndex + 1;
    std::optional<LevelProductEvent> finished;
    // With 7 stored, finishing level 7 or a lower one reports nothing, while level 8 stores 8 and
    // builds the event.
    if (StoredSettings::GetInt(_settings.countUniqueLevelsPrefs, 0) < number) {
        StoredSettings::SetInt(_settings.countUniqueLevelsPrefs, number);
        const float limit = _level != nullptr ? _level->Time() : -1.0f;
        // With a limit of 120 and 45.5 seconds left, 74.5 were used and 74 is reported. A negative
        // limit, which also stands for no level, falls back to the measured time.
        const float used = limit < 0 ? _duration : limit - timerCurrentTime;
        // Ties go to the even neighbour.
        const auto duration = static_cast<std::int64_t>(std::nearbyint(used));
        EventParameters parameters = {{"level_score", std::to_string(score)},
                                      {"level_duration", std::to_string(duration)}};
        for (std::size_t i = 0; i < credited.size(); ++i) {
            // Counted from 1: the second kind of reward is sent as level_reward_2 with
            // level_reward_amount_2.
            parameters.emplace_back(Engine::Format("level_reward_{0}", i + 1),
                                    Settings::RewardTypeName(credited[i].first));
            parameters.emplace_back(Engine::Format("level_reward_amount_{0}", i + 1),
                                    std::to_string(credited[i].second));
        }
        finished = LevelProductEvent{_settings.finishLevelEventName, std::move(parameters),
                                     IsLevelEventDue(number), number};
        if (send)
            send(*finished);
    }
    // The 1-based number of this level is also the 0-based index of the next: index 4 is level 5,
    // and 5 is stored.
    _levelIndex = number;
    StoreLevelIndex();
    return finished;
}

void LevelProgression::ClaimRewards(std::int32_t score) {
    if (!IsReplay())
        ClaimRewardsInternal(score);
}

std::vector<LevelProgression::RewardCount> LevelProgression::ClaimRewardsInternal(std::int32_t score) {
    std::vector<RewardCount> counts;
    if (_level != nullptr) {
        // Rewards of the types Hint, Shuffle, Hint become two counts, Hint 2 and Shuffle 1.
        for (const Settings::Reward* reward : _level->GetRewards(score)) {
            auto found = std::find_if(counts.begin(), counts.end(), [&](const RewardCount& count) {
                return count.first == reward->Type();
            });
            if (found == counts.end())
                counts.emplace_back(reward->Type(), 1);
            else
                ++found->second;
        }
    }
    for (const auto& [type, count] : counts) {
        const std::string key =
            Engine::Format("{0}{1}", _settings.rewardPrefixPrefs, Settings::RewardTypeName(type));
        // An absent key reads as 3 and not 0, so two charges earned before the key exists store 5.
        StoredSettings::SetInt(key, StoredSettings::GetInt(key, ABSENT_REWARD_CHARGES) + count);
    }
    StoredSettings::Save();
    return counts;
}

void LevelProgression::PrevLevel() {
    _levelIndex -= 1;
    StoreLevelIndex();
}

bool LevelProgression::IsLevelEventDue(std::int32_t levelNumber) const {
    return std::find(_settings.levelsSendEvent.begin(), _settings.levelsSendEvent.end(), levelNumber) !=
           _settings.levelsSendEvent.end();
}

void LevelProgression::StoreLevelIndex() {
    StoredSettings::SetInt(_settings.levelNumberPrefs, _levelIndex);
    StoredSettings::Save();
}

}  // namespace Korvel::Game::Management
