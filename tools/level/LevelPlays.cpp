/*
 * Runs the plays one after another, each in a session that is destroyed before the next is built.
 */
#include "tools/level/LevelPlays.h"

#include "engine/platform/Random.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Tools::Level {

std::vector<Play> LevelPlays::Run(const std::shared_ptr<const Game::Settings::Level>& level,
                                  std::int32_t runs, std::uint32_t seed, const BotStyle& style,
                                  const Progress& progress) {
    std::vector<Play> plays;
    for (std::int32_t i = 0; i < runs; ++i) {
        // Seed 7 with three runs gives 7, 8 and 9; the unsigned sum wraps round to 0 past its
        // largest value.
        const std::uint32_t playSeed = seed + static_cast<std::uint32_t>(i);
        Engine::Random::InitState(playSeed);
        BotStyle playStyle = style;
        playStyle.seed = playSeed;
        GameSession session(level, std::move(playStyle));
        const PlayResult result = session.Play(MAX_PLAY_SECONDS, [&progress, i](double seconds) {
            // Calling an empty std::function throws, and progress is empty by default, so it is
            // tested here.
            if (progress)
                progress(i + 1, seconds);
        });
        plays.push_back({i + 1, playSeed, result});
    }
    // The sessions' store lived in memory only.
    Engine::StoredSettings::Close();
    return plays;
}

}  // namespace Korvel::Tools::Level
