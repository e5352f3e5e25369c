/*
 * Translates a term and fixes right-to-left text.
 */
#include "notifications/components/LocalizeNotificationComponent.h"

#include "engine/locale/Localization.h"
#include "engine/text/RtlFixer.h"

namespace Korvel::Notifications {

std::string LocalizeNotificationComponent::Localize(const std::string& term) const {
    // An empty term must stay empty: the notification centre then uses the reminder's own text.
    if (term.empty() || _localization == nullptr) {
        return term;
    }
    return Engine::RtlFixer::Fix(_localization->Get(term));
}

}  // namespace Korvel::Notifications
