#pragma once

#include "engine/objects/Component.h"
#include "game/management/SavedLevel.h"
#include "game/management/SavedLevelStore.h"

namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Management {

class IScoreController;
class LevelManager;
class Timer;

// Keeps the level in progress in the stored settings: writes it when the application is paused, loses
// focus or quits; reads it for the level manager and the menu; deletes it when the
// play is given up. After a delete this scene writes nothing more. A lost play (time over, a bomb gone
// off) is not kept: quitting on its popup and coming back starts the level over instead of handing
// back the play (so is a play whose clock has reached 0 but whose popup has not come yet); a continue
// bought with a video keeps it again. A replay for stars (LevelProgression)
// neither writes nor deletes it: the level in progress is the stored level's.
class LevelSaver : public Engine::Component {
public:
    void Constructor(LevelManager& levelManager, Grid::GridTiles& gridTiles,
                     IScoreController& scoreController, Timer& timer);

    // The stored record, or SavedLevel::Empty().
    SavedLevel LoadLevel() const { return _store.Load(); }
    // Writes the current play; nothing once deleted, before injection, or with no tile left.
    void Save();
    void DeleteSavedLevel();
    // The play is lost: its record goes at once and nothing is written until ContinueLostPlay.
    void MarkLost();
    void ContinueLostPlay() { _lost = false; }
    bool IsLost() const { return _lost; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    SavedLevelStore _store;
    LevelManager* _levelManager = nullptr;
    Grid::GridTiles* _gridTiles = nullptr;
    IScoreController* _scoreController = nullptr;
    Timer* _timer = nullptr;
    bool _lost = false;
};

}  // namespace Korvel::Game::Management
