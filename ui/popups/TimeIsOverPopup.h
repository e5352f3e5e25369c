#pragma once

#include "engine/signals/Connection.h"
#include "ui/popups/RewardedVideoPopup.h"

namespace Korvel::Engine {
class SignalBus;
}

namespace Korvel::UI::Popup {

// Opens when the level countdown runs out and offers extra seconds for a rewarded video, or a restart.
// The screen binds the extra time to GetExtra.
class TimeIsOverPopup : public RewardedVideoPopup {
public:
    TimeIsOverPopup() : RewardedVideoPopup("TimeIsOverPopup") {}

    void Constructor(Engine::SignalBus& signalBus, Game::Management::GameManager& manager);

    // The watch-video control: reports the tap, then shows the video.
    void AddTime();
    // Marks the next level load as a restart; the calling control reloads the level.
    void Restart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Engine::SignalBus* _signalBus = nullptr;
    Engine::Connection _timeIsOver;
};

}  // namespace Korvel::UI::Popup
