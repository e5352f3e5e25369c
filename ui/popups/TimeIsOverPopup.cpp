/*
 * Opens the popup on TimeIsOverSignal and offers a rewarded video or a restart. Injection and
 * enabling may come in either order, so both try to subscribe.
 */
#include "ui/popups/TimeIsOverPopup.h"

#include "engine/signals/SignalBus.h"
#include "game/management/LevelManager.h"
#include "game/management/TimeIsOverSignal.h"

namespace Korvel::UI::Popup {

void TimeIsOverPopup::Constructor(Engine::SignalBus& signalBus, Game::Management::GameManager& manager) {
    _signalBus = &signalBus;
    SetManager(manager);
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void TimeIsOverPopup::OnEnable() {
    Subscribe();
}

void TimeIsOverPopup::Subscribe() {
    // Does nothing before the bus arrives or while connected, so one signal opens the popup once.
    if (_signalBus && !_timeIsOver.IsConnected())
        _timeIsOver = _signalBus->Subscribe<Game::Management::TimeIsOverSignal>([this] { ShowPopup(); });
}

void TimeIsOverPopup::OnDisable() {
    _timeIsOver.Disconnect();
}

void TimeIsOverPopup::AddTime() {
    // Goes out before the video is tried, so taps without a ready video are reported too.
    SendStartedEvent();
    ShowRewardedVideo();
}

void TimeIsOverPopup::Restart() {
    Game::Management::LevelManager::SetIsRestarted(true);
}

}  // namespace Korvel::UI::Popup
