#pragma once

namespace Korvel::Ads {

// When the data-protection popup must open, from what is known at the SDK's start.
struct ConsentRules {
    // applies: privacy rules apply (or are assumed to, when the consent server never answered);
    // confirmed: consent was granted or found unnecessary before; shown: the popup opened in an earlier
    // run; offline: the platform reports no network.
    static constexpr bool IsPopupNeeded(bool applies, bool confirmed, bool shown, bool offline) {
        if (confirmed) {
            return false;
        }
        // Rules that apply; a popup left unanswered in an earlier run; or no way to ask the server.
        return applies || shown || offline;
    }
};

}  // namespace Korvel::Ads
