/*
 * Carries out what the progression decides: Prepare and LevelCompleted hand back plain data, and
 * the code here applies it to the timer, the score and the grid or sends it as events. The whole
 * preparation happens in Constructor, and _prepared turns true only after the grid has been
 * generated. The timer stored there is read again at the end of the level, while Update feeds the
 * time spent into the same progression.
 */
#include "game/management/LevelManager.h"

#include "analytics/events/LevelEvent.h"
#include "analytics/events/ProductEventSystem.h"
#include "analytics/events/ProductEvents.h"
#include "analytics/parameters/TileSetParameter.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/management/ITileGenerator.h"
#include "game/management/ITimer.h"
#include "game/management/LevelSaver.h"
#include "game/management/PlayStatistics.h"
#include "game/management/SavedLevelStore.h"
#include "game/management/ScoreController.h"

namespace Korvel::Game::Management {

void LevelManager::Constructor(Engine::Container& container, Generators::IIconsGenerator& iconsGenerator,
                               ITileGenerator& tileGenerator, ITimer& timer, Grid::GridTiles& grid,
                               ScoreController& scoreController) {
    _timer = &timer;
    // Must come before Prepare, which works on the index that ReadLevelIndex sets.
    LoadLevel.Invoke(_progression.ReadLevelIndex());
    const SavedLevel saved = _levelSaver ? _levelSaver->LoadLevel() : SavedLevelStore().Load();
    std::optional<PreparedPlay> play = _progression.Prepare(saved, iconsGenerator, container);
    if (!play)
        return;
    if (_progression.IconsCollection())
        Analytics::TileSetParameter::SetName(_progression.IconsCollection()->Name());
    if (play->timerStart)
        timer.StartTimer(*play->timerStart);
    if (play->restoredScore)
        scoreController.SetScore(*play->restoredScore);
    const std::vector<Grid::Tile*> tiles = tileGenerator.GenerateTiles(play->tiles);
    grid.GenerateGrid(*_progression.Level()->GridSettings(), tiles, play->useCellsPosition);
    _prepared = true;
    // Restarts and replays count as games played too; only a restored board does not.
    if (!play->restored)
        PlayStatistics::Add(PlayStatistics::GAMES_PLAYED_KEY);
    if (play->startEvent)
        Send(*play->startEvent);
}

void LevelManager::LevelCompleted(std::int32_t score) {
    // Without a timer the seconds left count as 0, so a timed level reports its whole limit as
    // used.
    _progression.LevelCompleted(score, _timer ? _timer->CurrentTime() : 0.0f,
                                [this](const LevelProductEvent& finished) { Send(finished); });
}

void LevelManager::Update() {
    _progression.AddDuration(Engine::Time::DeltaTime());
}

void LevelManager::Send(const LevelProductEvent& event) const {
    Analytics::ProductEventSystem::SendEvent(event.name, event.parameters);
    if (!event.levelEventDue)
        return;
    const LevelManagerSettings& settings = _progression.Configuration();
    // Any name other than the start event's is taken for the finish event, so the two configured
    // names must differ.
    const std::string& levelEvent =
        event.name == settings.startLevelEventName ? settings.startLevelEvent : settings.finishLevelEvent;
    if (levelEvent.empty())
        return;
    // The cast also gives null for an entry that is another kind of event, so the warning covers
    // that case too.
    if (const auto* found = dynamic_cast<const Analytics::LevelEvent*>(
            Analytics::ProductEventSystem::Settings().FindEvent(levelEvent)))
        found->Send(event.levelNumber, event.parameters);
    else
        Engine::Log::Warning("<b>[Level Manager]</b> No level event named " + levelEvent);
}

}  // namespace Korvel::Game::Management
