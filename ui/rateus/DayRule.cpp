/*
 * Stores the date of the last answer and vetoes while it is still today.
 */
#include "ui/rateus/DayRule.h"

#include "engine/platform/Clock.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::RateUs {

using Engine::StoredSettings;

bool DayRule::OnOpen() {
    if (!StoredSettings::HasKey(_prefsKey))
        return true;
    return StoredSettings::GetString(_prefsKey) != Today();
}

void DayRule::OnResult(bool result) {
    // Both answers are stored, so accepting also silences the prompt for the day.
    StoredSettings::SetString(_prefsKey, Today());
    StoredSettings::Save();
}

std::string DayRule::Today() {
    return Engine::Clock::Now().ToString(DATE_FORMAT);
}

}  // namespace Korvel::UI::RateUs
