/*
 * Ties a popup's opening and closing to one pause of the game, and an earned video reward to its
 * grant. ShowRewardedVideo leaves OnRewardedComplete waiting for the reward; when it comes, Grant
 * runs first, then the GetExtra listeners, then ClosePopup, which gives the pause back.
 */
#include "ui/popups/RewardedVideoPopup.h"

#include "analytics/events/ProductEventSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "game/management/GameManager.h"

namespace Korvel::UI::Popup {

void RewardedVideoPopup::ShowPopup() {
    BasePopup::ShowPopup();
    // The flag pairs each Pause with one Resume, so showing an open popup again does not pause
    // twice.
    if (_manager && !_pausing) {
        _pausing = true;
        _manager->Pause();
    }
    Analytics::ProductEventSystem::Settings().SendDefaultEvent(_suggestedEventName,
                                                               {{"screen_id", GameObject().Name()}});
}

void RewardedVideoPopup::ClosePopup() {
    BasePopup::ClosePopup();
    if (_manager && _pausing) {
        _pausing = false;
        _manager->Resume();
    }
}

void RewardedVideoPopup::ShowRewardedVideo() {
    if (_video.Show([this] { OnRewardedComplete(); })) {
        LogLine("Show reward");
        return;
    }
    LogLine("Video unavailable");
    Unavailable.Invoke();
}

void RewardedVideoPopup::OnRewardedComplete() {
    // Ends the wait when this is called directly too, so a later report cannot grant again.
    _video.Cancel();
    LogLine("Rewarded complete");
    Grant();
    GetExtra.Invoke();
    ClosePopup();
}

void RewardedVideoPopup::SendStartedEvent() const {
    Analytics::ProductEventSystem::SendEvent(_startedEventName, {{"button_id", _buttonId}});
}

void RewardedVideoPopup::LogLine(std::string_view text) const {
    Engine::Log::Info("<b>[" + _className + "]:</b> " + std::string(text), &GameObject());
}

}  // namespace Korvel::UI::Popup
