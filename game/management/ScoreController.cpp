/*
 * Keeps the running score by listening for AddScoreSignal on the bus; signals and direct calls
 * both go through SetScore, so UpdateScore is raised for either.
 */
#include "game/management/ScoreController.h"

#include "engine/signals/SignalBus.h"
#include "game/input/AddScoreSignal.h"

namespace Korvel::Game::Management {

void ScoreController::Constructor(Engine::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void ScoreController::SetScore(std::int32_t score) {
    _score = score;
    UpdateScore.Invoke(_score);
}

void ScoreController::OnAddScore(const Input::AddScoreSignal& signal) {
    SetScore(_score + signal.Score());
}

void ScoreController::OnEnable() {
    Subscribe();
}

void ScoreController::OnDisable() {
    _addScoreConnection.Disconnect();
}

void ScoreController::Subscribe() {
    // Constructor and OnEnable both come here, in either order. The bus check covers enabling
    // before injection, and the connection check prevents a second subscription that would count
    // each signal twice.
    if (_signalBus && !_addScoreConnection.IsConnected())
        _addScoreConnection = _signalBus->Subscribe<Input::AddScoreSignal>(
            [this](const Input::AddScoreSignal& signal) { OnAddScore(signal); });
}

}  // namespace Korvel::Game::Management
