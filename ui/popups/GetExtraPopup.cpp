/*
 * Handles the player's answer to the offer. Accepting sends the started event even if no video
 * turns out to be ready, and leaves the popup open.
 */
#include "ui/popups/GetExtraPopup.h"

#include "analytics/events/ProductEventSystem.h"
#include "engine/objects/GameObject.h"

namespace Korvel::UI::Popup {

void GetExtraPopup::ClosePopup(bool result) {
    if (result) {
        SendStartedEvent();
        ShowRewardedVideo();
        return;
    }
    Cancel.Invoke();
    ClosePopup();
    Analytics::ProductEventSystem::SendEvent(_rejectedEventName, {{"screen_id", GameObject().Name()}});
}

}  // namespace Korvel::UI::Popup
