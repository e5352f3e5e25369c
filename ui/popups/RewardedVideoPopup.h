#pragma once

#include "engine/signals/Event.h"
#include "game/management/GameManager.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/RewardedVideo.h"

#include <string>
#include <string_view>

namespace Korvel::Ads {
class AdsManager;
}

namespace Korvel::UI::Popup {

// The common part of the continue popups (time is over, bomb exploded, get extra): while open the game
// is paused; opening reports the offer; the watch control shows a rewarded video through the ad
// manager, and the earned reward grants the continuation (GetExtra) and closes the popup. A video
// closed before its reward leaves the popup open and still waiting, so a later reward completes it.
class RewardedVideoPopup : public BasePopup {
public:
    static constexpr const char* DEFAULT_SUGGESTED_EVENT = "kv_rewarded_suggested";
    static constexpr const char* DEFAULT_STARTED_EVENT = "kv_rewarded_started";
    static constexpr const char* DEFAULT_BUTTON_ID = "get_";

    Engine::Event<> GetExtra;
    Engine::Event<> Unavailable;

    void ShowPopup() override;
    void ClosePopup() override;
    // The ad manager has reported the earned reward.
    void OnRewardedComplete();

    // The ad manager of the run, or null when there is none; a popup never creates one.
    static Ads::AdsManager* AdsManager() { return RewardedVideo::AdsManager(); }

    const std::string& ButtonId() const { return _buttonId; }
    void SetButtonId(std::string buttonId) { _buttonId = std::move(buttonId); }
    void SetSuggestedEventName(std::string name) { _suggestedEventName = std::move(name); }
    void SetStartedEventName(std::string name) { _startedEventName = std::move(name); }

protected:
    // className tags the popup's log lines ("<b>[TimeIsOverPopup]:</b> Show reward").
    explicit RewardedVideoPopup(std::string_view className) : _className(className) {}

    void SetManager(Game::Management::GameManager& manager) { _manager = &manager; }
    // Shows a video when one is ready, and waits for its reward; otherwise raises Unavailable.
    void ShowRewardedVideo();
    void SendStartedEvent() const;
    // What the popup itself does for the reward, before GetExtra.
    virtual void Grant() {}
    void LogLine(std::string_view text) const;

private:
    std::string _suggestedEventName = DEFAULT_SUGGESTED_EVENT;
    std::string _startedEventName = DEFAULT_STARTED_EVENT;
    std::string _buttonId = DEFAULT_BUTTON_ID;
    std::string _className;
    Game::Management::GameManager* _manager = nullptr;
    // Whether this popup holds one of the game's pauses, so a second close cannot resume another's.
    bool _pausing = false;
    RewardedVideo _video;
};

}  // namespace Korvel::UI::Popup
