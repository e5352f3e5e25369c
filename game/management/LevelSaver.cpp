/*
 * Turns the pause, focus-loss and quit callbacks into one guarded write of the running play. Save
 * gathers the grid's tiles, the clock, the score and the duration into a SavedLevel and hands it
 * to the store. Two flags can stop it: the store's deleted flag, which nothing here resets, and
 * _lost, which ContinueLostPlay lifts. Constructor has to run first; until then Save meets null
 * pointers and returns.
 */
#include "game/management/LevelSaver.h"

#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/management/IScoreController.h"
#include "game/management/LevelManager.h"
#include "game/management/Timer.h"

#include <vector>

namespace Korvel::Game::Management {

void LevelSaver::Constructor(LevelManager& levelManager, Grid::GridTiles& gridTiles,
                             IScoreController& scoreController, Timer& timer) {
    _levelManager = &levelManager;
    _gridTiles = &gridTiles;
    _scoreController = &scoreController;
    _timer = &timer;
}

void LevelSaver::DeleteSavedLevel() {
    if (!LevelProgression::IsReplay())
        _store.Delete();
}

void LevelSaver::Save() {
    if (_lost || _store.IsDeleted() || LevelProgression::IsReplay() || !_levelManager || !_gridTiles ||
        !_scoreController || !_timer)
        return;
    // The countdown's end is announced a step after it reaches 0: a quit in between must not keep the play.
    if (_timer->RanOut()) {
        MarkLost();
        return;
    }
    const std::vector<const Grid::IGridTile*> tiles(_gridTiles->Tiles().begin(), _gridTiles->Tiles().end());
    if (std::optional<SavedLevel> level =
            SavedLevel::FromPlay(_levelManager->LevelIndex(), tiles, _timer->CurrentTime(),
                                 _scoreController->Score(), _levelManager->Duration()))
        _store.Save(*level);
}

void LevelSaver::MarkLost() {
    _lost = true;
    // Clear and not Delete: Delete would block the store's later writes, so a play continued after
    // the loss could no longer be saved.
    _store.Clear();
}

void LevelSaver::OnApplicationPause(bool paused) {
    if (paused)
        Save();
}

void LevelSaver::OnApplicationFocus(bool focused) {
    if (!focused)
        Save();
}

void LevelSaver::OnApplicationQuit() {
    Save();
}

}  // namespace Korvel::Game::Management
