/*
 * Keeps one stored integer as the answer flag: a missing key or 0 lets the prompt open, and a yes
 * writes 1.
 */
#include "ui/rateus/RateUsCompletedRule.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::RateUs {

using Engine::StoredSettings;

bool RateUsCompletedRule::OnOpen() {
    return !StoredSettings::HasKey(_prefsKey) || StoredSettings::GetInt(_prefsKey) == 0;
}

void RateUsCompletedRule::OnResult(bool result) {
    if (!result)
        return;
    StoredSettings::SetInt(_prefsKey, 1);
    StoredSettings::Save();
}

}  // namespace Korvel::UI::RateUs
