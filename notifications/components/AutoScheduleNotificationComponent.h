#pragma once

#include "notifications/components/LocalizeNotificationComponent.h"

namespace Korvel::Notifications {

// Lives for the whole run and keeps its reminder pending exactly while the game is away: scheduled
// when the game loses the focus, is paused or quits, cancelled when it comes back. Leaving usually
// reports both a lost focus and a pause; the second schedule finds the reminder pending and refreshes
// it in place, so there are never two copies.
class AutoScheduleNotificationComponent : public LocalizeNotificationComponent {
public:
    using LocalizeNotificationComponent::LocalizeNotificationComponent;

protected:
    // Keeps its object across scene loads.
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // Schedules, and from then on no longer follows the focus.
    void OnApplicationQuit() override;

private:
    bool _quitting = false;
};

}  // namespace Korvel::Notifications
