/*
 * Counts refusals in the stored settings and vetoes once the limit is reached.
 */
#include "ui/rateus/AskMeLaterRule.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::RateUs {

using Engine::StoredSettings;

bool AskMeLaterRule::OnOpen() {
    if (!StoredSettings::HasKey(_prefsKey))
        return true;
    _currentCount = StoredSettings::GetInt(_prefsKey);
    return _currentCount < _maxCount;
}

void AskMeLaterRule::OnResult(bool result) {
    if (result)
        return;
    // Builds on the count OnOpen read, so OnOpen must run first.
    StoredSettings::SetInt(_prefsKey, _currentCount + 1);
    StoredSettings::Save();
}

}  // namespace Korvel::UI::RateUs
