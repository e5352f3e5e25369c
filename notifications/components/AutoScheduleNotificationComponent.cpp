/*
 * Maps the application's focus, pause and quit events onto the inherited Schedule and Cancel.
 */
#include "notifications/components/AutoScheduleNotificationComponent.h"

#include "engine/objects/GameObject.h"

namespace Korvel::Notifications {

void AutoScheduleNotificationComponent::Awake() {
    Engine::Object::DontDestroyOnLoad(GameObject());
}

void AutoScheduleNotificationComponent::OnApplicationFocus(bool focused) {
    // A focus event arriving after the quit could otherwise cancel the reminder that
    // OnApplicationQuit has just scheduled.
    if (_quitting) {
        return;
    }
    if (focused) {
        Cancel();
    } else {
        Schedule();
    }
}

void AutoScheduleNotificationComponent::OnApplicationPause(bool paused) {
    if (paused) {
        Schedule();
    } else {
        Cancel();
    }
}

void AutoScheduleNotificationComponent::OnApplicationQuit() {
    Schedule();
    _quitting = true;
}

}  // namespace Korvel::Notifications
