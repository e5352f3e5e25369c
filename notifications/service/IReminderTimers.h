#pragma once

#include "engine/platform/DateTime.h"

#include <optional>

namespace Korvel::Notifications {

// The platform's part of a desktop reminder: something outside the game that shows it at its fire time
// while the game is closed. The service keeps its records either way.
class IReminderTimers {
public:
    virtual ~IReminderTimers() = default;
    // Hands reminder id over, to fire at fireTime (local time) and then every repeat, if given; false
    // when the platform cannot take it (the service then keeps only its record).
    virtual bool Schedule(int id, const Engine::DateTime& fireTime,
                          std::optional<Engine::DateTime::Duration> repeat) = 0;
    virtual void Cancel(int id) = 0;
    // Whether the platform still holds the reminder pending; nothing when it cannot tell.
    virtual std::optional<bool> IsPending(int id) const = 0;
};

}  // namespace Korvel::Notifications
