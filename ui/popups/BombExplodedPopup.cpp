/*
 * Ties the explosion signal to the popup: while enabled it listens on the bus, and a signal stores
 * the bomb's feature and shows the popup. Grant() later disarms that stored feature, so the signal
 * has to come before the reward.
 */
#include "ui/popups/BombExplodedPopup.h"

#include "engine/signals/SignalBus.h"
#include "game/features/BombExplodedSignal.h"
#include "game/features/BombFeature.h"
#include "game/management/LevelManager.h"

namespace Korvel::UI::Popup {

void BombExplodedPopup::Constructor(Engine::SignalBus& signalBus, Game::Management::GameManager& manager) {
    _signalBus = &signalBus;
    SetManager(manager);
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void BombExplodedPopup::OnEnable() {
    Subscribe();
}

void BombExplodedPopup::OnDisable() {
    _bombExploded.Disconnect();
}

// Reached from both injection and enabling, in either order. Without a bus it does nothing, and an
// existing connection is kept, so one explosion does not open the popup twice.
void BombExplodedPopup::Subscribe() {
    if (_signalBus && !_bombExploded.IsConnected())
        _bombExploded = _signalBus->Subscribe<Game::Features::BombExplodedSignal>(
            [this](const Game::Features::BombExplodedSignal& signal) { BombExploded(signal); });
}

void BombExplodedPopup::BombExploded(const Game::Features::BombExplodedSignal& signal) {
    _feature = &signal.Feature();
    ShowPopup();
}

void BombExplodedPopup::WithoutBomb() {
    ShowRewardedVideo();
}

void BombExplodedPopup::Grant() {
    if (_feature)
        _feature->WithoutBomb();
    SendStartedEvent();
}

void BombExplodedPopup::Restart() {
    Game::Management::LevelManager::SetIsRestarted(true);
}

}  // namespace Korvel::UI::Popup
