#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"

namespace Korvel::Engine {
class SignalBus;
}

namespace Korvel::Game::Grid {
class Tile;
class TileClickSignal;
}  // namespace Korvel::Game::Grid

namespace Korvel::Game::Input {

// The player's selection: the first tap selects a tile, a tap on it again deselects it, a tap on a tile
// with another icon moves the selection there, and a tap on another tile with the same icon asks for a
// merge (MergeSignal) and clears the selection whatever the outcome. While blocked (the level flow works
// on the grid) or covered (a popup is open, the level is won), taps leave the selection alone. Covers are
// counted, since several popups can be open at once. Listens to TileClickSignal while enabled.
class Input : public Engine::Component {
public:
    void Constructor(Engine::SignalBus& signalBus);

    bool IsBlock() const { return _isBlock; }
    void SetIsBlock(bool isBlock) { _isBlock = isBlock; }
    void Cover() { ++_covers; }
    void Uncover();
    bool IsCovered() const { return _covers > 0; }
    // Whether a tap on the grid or a play control (hint, shuffle) counts now.
    bool TakesTaps() const { return !_isBlock && _covers == 0; }
    // The selected tile, or null.
    Grid::Tile* CurrentTile() const { return _currentTile.Get(); }

    void OnTileClick(const Grid::TileClickSignal& signal);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Engine::SignalBus* _signalBus = nullptr;
    bool _isBlock = false;
    int _covers = 0;
    Engine::ObjectRef<Grid::Tile> _currentTile;
    Engine::Connection _tileClickConnection;
};

}  // namespace Korvel::Game::Input
