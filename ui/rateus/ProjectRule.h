#pragma once

#include "engine/world/World.h"
#include "ui/rateus/BaseComponentRule.h"

#include <cstdint>
#include <string>

namespace Korvel::UI::RateUs {

// Asks only a player who has gained _levelsCount - 1 levels since the rule first looked in this run, or
// since it last allowed. The reference level is shared by every instance and lasts for the run.
class ProjectRule : public BaseComponentRule {
public:
    static constexpr const char* DEFAULT_PREFS_KEY = "Level_Number";
    static constexpr std::int32_t DEFAULT_LEVELS_COUNT = 3;

    explicit ProjectRule(std::string prefsKey = DEFAULT_PREFS_KEY,
                         std::int32_t levelsCount = DEFAULT_LEVELS_COUNT)
        : _prefsKey(std::move(prefsKey)), _levelsCount(levelsCount) {}

    // Negative until the first opening of the run.
    static std::int32_t StartLevelNumber() { return Shared()._startLevelNumber; }
    static void SetStartLevelNumber(std::int32_t level) { Shared()._startLevelNumber = level; }

    bool OnOpen() override;

private:
    // Kept by the current world: it lasts for the run.
    struct SharedState {
        std::int32_t _startLevelNumber = -1;
    };
    static SharedState& Shared() { return Engine::World::Current().Get<SharedState>(); }

    std::string _prefsKey;
    std::int32_t _levelsCount;
};

}  // namespace Korvel::UI::RateUs
