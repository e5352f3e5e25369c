/*
 * Keeps the selected tile and turns the second tap of a matching pair into a MergeSignal on the
 * bus. Subscribe is reached from both Constructor and OnEnable, since the bus may arrive after the
 * component is switched on; it does nothing without a bus or when already connected.
 */
#include "game/input/Input.h"

#include "engine/signals/SignalBus.h"
#include "game/grid/Tile.h"
#include "game/grid/TileClickSignal.h"
#include "game/input/MergeSignal.h"

namespace Korvel::Game::Input {

void Input::Constructor(Engine::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void Input::Uncover() {
    // Stays at zero on a surplus call; a negative count would make TakesTaps refuse taps although
    // IsCovered says no.
    if (_covers > 0)
        --_covers;
}

void Input::OnTileClick(const Grid::TileClickSignal& signal) {
    if (!TakesTaps())
        return;
    Grid::Tile& tapped = signal.Tile();
    Grid::Tile* selected = _currentTile.Get();
    if (!selected) {
        _currentTile = tapped;
        tapped.ClickHighlighting(true);
    } else if (selected == &tapped) {
        tapped.ClickHighlighting(false);
        _currentTile = nullptr;
    } else if (selected->Id() == tapped.Id()) {
        // Fired while the selection is still set, so a listener that runs during the call sees the
        // first tile as CurrentTile.
        _signalBus->Fire(MergeSignal(*selected, tapped));
        selected->ClickHighlighting(false);
        _currentTile = nullptr;
    } else {
        selected->ClickHighlighting(false);
        tapped.ClickHighlighting(true);
        _currentTile = tapped;
    }
}

void Input::OnEnable() {
    Subscribe();
}

void Input::OnDisable() {
    _tileClickConnection.Disconnect();
}

void Input::Subscribe() {
    if (_signalBus && !_tileClickConnection.IsConnected())
        _tileClickConnection = _signalBus->Subscribe<Grid::TileClickSignal>(
            [this](const Grid::TileClickSignal& signal) { OnTileClick(signal); });
}

}  // namespace Korvel::Game::Input
