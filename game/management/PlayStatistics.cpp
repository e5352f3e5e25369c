/*
 * Keeps each statistic as its own integer setting and saves the settings right after a change.
 */
#include "game/management/PlayStatistics.h"

#include "engine/settings/StoredSettings.h"

#include <algorithm>

namespace Korvel::Game::Management {
namespace {

using Engine::StoredSettings;

std::int32_t Counter(const char* key) {
    // Negative stored values read as 0, so Add with amount 1 on a stored -5 writes 1.
    return std::max(0, StoredSettings::GetInt(key, 0));
}

}  // namespace

PlayStatistics PlayStatistics::Read() {
    return {Counter(LEVELS_WON_KEY), Counter(STARS_KEY),         Counter(GAMES_PLAYED_KEY),
            Counter(HINTS_USED_KEY), Counter(SHUFFLES_USED_KEY), Counter(BEST_COMBO_KEY)};
}

void PlayStatistics::Add(const char* key, std::int32_t amount) {
    StoredSettings::SetInt(key, Counter(key) + amount);
    StoredSettings::Save();
}

void PlayStatistics::OfferCombo(std::int32_t combo) {
    // An equal combo returns here too, which spares a write that would change nothing.
    if (combo <= Counter(BEST_COMBO_KEY))
        return;
    StoredSettings::SetInt(BEST_COMBO_KEY, combo);
    StoredSettings::Save();
}

}  // namespace Korvel::Game::Management
