/*
 * Turns a MergeSignal into its outcome: the pathfinder looks for a path between the two tiles, and
 * the result is either FailMerge or the removal of both tiles followed by the score and path
 * signals on the bus. The subscription follows the component's enabled state and is made by
 * Constructor or OnEnable, whichever first finds the component enabled with the bus set.
 */
#include "game/input/PairMergeController.h"

#include "engine/math/Vector3.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/AddScoreSignal.h"
#include "game/input/MergeSignal.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/pathfinding/IPathfinder.h"

#include <vector>

namespace Korvel::Game::Input {

void PairMergeController::Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                                      Pathfinding::IPathfinder& pathfinder) {
    _signalBus = &signalBus;
    _grid = &grid;
    _pathfinder = &pathfinder;
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void PairMergeController::OnMerge(const MergeSignal& signal) {
    const auto path = _pathfinder->FindPath(signal.From().Position(), signal.To().Position());
    // Points at the caller's signal, which is only known to live for this call, so both exits
    // clear it.
    _currentMerge = &signal;
    if (path.empty()) {
        FailMerge.Invoke();
        _currentMerge = nullptr;
        return;
    }
    std::vector<Engine::Vector3> points;
    points.reserve(path.size());
    for (const Pathfinding::IPathNode* node : path)
        points.push_back(_grid->GridToWorldPosition(node->Position()));
    // The tiles go before the signals do, because GameManager checks for an empty grid when it
    // handles PathIsFoundSignal.
    signal.From().Remove();
    signal.To().Remove();
    // The size must be read before the move below takes the vector's contents; a path of 5 nodes
    // adds 5.
    _signalBus->Fire(AddScoreSignal(static_cast<std::int32_t>(points.size())));
    _signalBus->Fire(PathIsFoundSignal(std::move(points)));
    Merge.Invoke();
    _currentMerge = nullptr;
}

void PairMergeController::OnEnable() {
    Subscribe();
}

void PairMergeController::OnDisable() {
    _mergeConnection.Disconnect();
}

void PairMergeController::Subscribe() {
    // Does nothing before injection or when already connected, so one merge is never handled
    // twice.
    if (_signalBus && !_mergeConnection.IsConnected())
        _mergeConnection =
            _signalBus->Subscribe<MergeSignal>([this](const MergeSignal& signal) { OnMerge(signal); });
}

}  // namespace Korvel::Game::Input
