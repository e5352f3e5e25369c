/*
 * Drives a guided opening by blocking every tile but one and moving on with each tap, merge or
 * overlay signal. Append is re-entered for each stage and asks the sequence which step comes next;
 * taps on a pair's first tile go through OnPairTap, which frees the partner. The stored flag
 * decides between guide and hints, and OnSkip ends the guide from outside. Because a skip can
 * arrive during any wait, Append checks IsTutorial() again after its waits before it touches tiles
 * or listeners.
 */
#include "game/features/TutorialFeature.h"

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/routines/Wait.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "game/settings/GridPositionJson.h"

#include <optional>
#include <utility>

namespace Korvel::Game::Features {

// The sequence, the injected pointers and the connections are left at their defaults: the
// listeners capture `this`, so a copy needs its own Constructor call to be wired up.
TutorialFeature::TutorialFeature(const TutorialFeature& other)
    : Feature<TutorialFeature>(other),
      _prefsProperty(other._prefsProperty),
      _tile1Position(other._tile1Position),
      _tile2Position(other._tile2Position),
      _tile3Position(other._tile3Position),
      _tile4Position(other._tile4Position) {}

void TutorialFeature::Constructor(ITutorialOverlay* tutorial, Grid::GridTiles& grid,
                                  Pathfinding::PairFinder* pairFinder) {
    _tutorial = tutorial;
    _grid = &grid;
    _pairFinder = pairFinder;
    if (!_tutorial)
        return;
    _skipConnection = _tutorial->Skip().AddListener([this] { OnSkip(); });
    // These runs are hosted by the overlay, so the StopAllRoutines in OnSkip reaches them; a run
    // started elsewhere relies on the IsTutorial() checks instead.
    _nextConnection =
        _tutorial->Next().AddListener([this] { _tutorial->RoutineHost().StartRoutine(Append()); });
}

Engine::Routine TutorialFeature::Append() {
    const bool shownBefore = Engine::StoredSettings::GetInt(_prefsProperty, 0) != 0;
    switch (_sequence.Begin(shownBefore)) {
        case TutorialSequence::Opening::StartHints:
            StartHints();
            co_return;
        case TutorialSequence::Opening::FirstPlay:
            // A play restored after its first guided merge cannot be guided from the start.
            if (!_tutorial || IsMerged(_tile1Position) || IsMerged(_tile2Position)) {
                _sequence.Skip();
                MarkShown();
                StartHints();
                co_return;
            }
            co_await Engine::NextFrame();
            if (!_sequence.IsTutorial())
                co_return;  // skipped meanwhile
            _tutorial->TryShow();
            break;
        case TutorialSequence::Opening::Continue:
            break;
    }
    // The steps below use _tutorial unchecked, so they depend on a count of 0 giving no step when
    // there is no overlay.
    const std::optional<std::int32_t> step = _sequence.TakeStep(_tutorial ? _tutorial->StepsCount() : 0);
    if (!step)
        co_return;
    switch (TutorialSequence::KindOf(*step)) {
        case TutorialSequence::StepKind::FirstPair: {
            Engine::Routine show = _tutorial->ShowRoutine();
            co_await show;
            // The first run may be hosted apart from the overlay, so a skip does not stop it: it must not
            // block the tiles the skip has freed.
            if (!_sequence.IsTutorial())
                co_return;
            // The tap listener is attached only once the show clip is over; the step's own clip
            // then plays through the shared code after the switch.
            if (Grid::Tile* tile = ActivateOnly(_tile1Position))
                _step1Connection = tile->Click.AddListener([this] { Step1(); });
            break;
        }
        case TutorialSequence::StepKind::SecondPair: {
            // Blocks the other tiles before the delay, so the pause and the clip leave only this
            // tile tappable. Its listener follows after the clip, hence the second check for a
            // skip.
            Grid::Tile* tile = ActivateOnly(_tile3Position);
            co_await Engine::Seconds(STEP_DELAY);
            if (!_sequence.IsTutorial())
                co_return;
            Engine::Routine play = _tutorial->PlayStepRoutine(*step);
            co_await play;
            if (tile && _sequence.IsTutorial())
                _step3Connection = tile->Click.AddListener([this] { Step3(); });
            // This step has already played its clip; leaving the switch with break would play it a
            // second time.
            co_return;
        }
        case TutorialSequence::StepKind::Closing:
            co_await Engine::Seconds(STEP_DELAY);
            if (!_sequence.IsTutorial())
                co_return;
            break;
        case TutorialSequence::StepKind::Plain:
            break;
    }
    Engine::Routine play = _tutorial->PlayStepRoutine(*step);
    co_await play;
}

void TutorialFeature::Step1() {
    OnPairTap(_tile2Position);
}

void TutorialFeature::Step3() {
    OnPairTap(_tile4Position);
}

void TutorialFeature::OnPairTap(Engine::Vector2Int partnerPosition) {
    // The click connections are not dropped when the guide ends, so later taps on these tiles
    // still arrive here and must do nothing.
    if (!_sequence.IsTutorial())
        return;
    // With the default cells, a tap on the tile at (0, 1) leaves only the one at (0, 5) tappable.
    ActivateOnly(partnerPosition);
    if (const std::optional<std::int32_t> step = _sequence.TakeTapStep(); step && _tutorial)
        _tutorial->PlayStep(*step);
}

void TutorialFeature::OnSkip() {
    MarkShown();
    // Running steps are stopped and the sequence ended before the tiles are unblocked; a step
    // still running afterwards could block them again.
    if (_tutorial)
        _tutorial->RoutineHost().StopAllRoutines();
    _sequence.Skip();
    if (_grid)
        SetActiveTiles(_grid->Tiles(), true);
    StartHints();
}

void TutorialFeature::SetActiveTiles(const std::vector<Grid::Tile*>& tiles, bool enable) {
    for (Grid::Tile* tile : tiles) {
        if (tile)
            tile->SetBlock(!enable);
    }
}

Grid::Tile* TutorialFeature::TileAt(Engine::Vector2Int position) const {
    if (!_grid)
        return nullptr;
    // A removed tile keeps its cell; the one in play there is meant.
    Grid::Tile* target = nullptr;
    for (Grid::Tile* tile : _grid->Tiles()) {
        // The first match is kept unless it is free and a later one is not: a merged tile followed
        // by one in play yields the latter, two merged tiles yield the first.
        if (tile && tile->Position() == position && (!target || (target->IsFree() && !tile->IsFree())))
            target = tile;
    }
    return target;
}

bool TutorialFeature::IsMerged(Engine::Vector2Int position) const {
    const Grid::Tile* tile = TileAt(position);
    // A cell without any tile counts as not merged.
    return tile && tile->IsFree();
}

void TutorialFeature::MarkShown() const {
    Engine::StoredSettings::SetInt(_prefsProperty, 1);
    Engine::StoredSettings::Save();
}

Grid::Tile* TutorialFeature::ActivateOnly(Engine::Vector2Int position) {
    if (!_grid)
        return nullptr;
    Grid::Tile* target = TileAt(position);
    // Returns before any block changes, since blocking everything with no target would leave the
    // player nothing to tap.
    if (!target) {
        Engine::Log::Warning(Engine::Format("<b>[TutorialFeature]</b> No tile at ({0}, {1}) to point at",
                                            position.x, position.y));
        return nullptr;
    }
    for (Grid::Tile* tile : _grid->Tiles()) {
        if (tile)
            tile->SetBlock(tile != target);
    }
    return target;
}

void TutorialFeature::StartHints() {
    if (_pairFinder)
        _pairFinder->ShowInfiniteHints();
}

void TutorialFeature::Read(Engine::JsonReader& reader) {
    BaseFeature::Read(reader);
    std::string key;
    if (reader.Optional("prefsProperty", key)) {
        // An empty key is reported and the previous one stays in force.
        if (key.empty())
            reader.Error("prefsProperty", "the stored-settings key must not be empty");
        else
            _prefsProperty = std::move(key);
    }
    Settings::GridPositionJson::Read(reader, "tile1Position", _tile1Position);
    Settings::GridPositionJson::Read(reader, "tile2Position", _tile2Position);
    Settings::GridPositionJson::Read(reader, "tile3Position", _tile3Position);
    Settings::GridPositionJson::Read(reader, "tile4Position", _tile4Position);
}

}  // namespace Korvel::Game::Features
