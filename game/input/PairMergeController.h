#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"

namespace Korvel::Engine {
class SignalBus;
}

namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Pathfinding {
class IPathfinder;
}

namespace Korvel::Game::Input {

class MergeSignal;

// Performs the merge the selection asks for (MergeSignal, while enabled): when the connection search
// joins the two tiles, both are removed, the path's cell count is added to the score (AddScoreSignal)
// and the path is announced in world positions (PathIsFoundSignal); otherwise FailMerge.
class PairMergeController : public Engine::Component {
public:
    // After a successful merge (scene wiring: a sound, say).
    Engine::Event<> Merge;
    // When the two tiles have no connecting path.
    Engine::Event<> FailMerge;

    void Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                     Pathfinding::IPathfinder& pathfinder);

    void OnMerge(const MergeSignal& signal);
    // The merge being handled, for the listeners of Merge and FailMerge; null at any other time.
    const MergeSignal* CurrentMerge() const { return _currentMerge; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Engine::SignalBus* _signalBus = nullptr;
    Grid::GridTiles* _grid = nullptr;
    Pathfinding::IPathfinder* _pathfinder = nullptr;
    Engine::Connection _mergeConnection;
    const MergeSignal* _currentMerge = nullptr;
};

}  // namespace Korvel::Game::Input
