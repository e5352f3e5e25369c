#include "ui/rateus/ProjectRule.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::RateUs {

using Engine::StoredSettings;

bool ProjectRule::OnOpen() {
    if (!StoredSettings::HasKey(_prefsKey))
        return false;
    std::int32_t level = StoredSettings::GetInt(_prefsKey);
    std::int32_t& startLevelNumber = Shared()._startLevelNumber;
    if (startLevelNumber < 0)
        startLevelNumber = level;
    // In 64 bits: a level far below a large reference must not overflow into a pass.
    if (static_cast<std::int64_t>(level) - startLevelNumber < static_cast<std::int64_t>(_levelsCount) - 1)
        return false;
    startLevelNumber = level;
    return true;
}

}  // namespace Korvel::UI::RateUs
