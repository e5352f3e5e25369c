/*
 * Copies the state a play starts from between the running engine and a Replay, in both directions.
 * Take fills the replay from the random generator, the stored settings, the clock and the screen;
 * Apply writes back all of these but the screen, which IsRecordedScreen compares instead. Both go
 * through the same settings keys, so what one records the other restores. Take and Apply skip the
 * parts whose runtime or graphics do not exist at the time.
 */
#include "game/replay/ReplayStart.h"

#include "engine/loop/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/settings/StoredSettings.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"

#include <array>

namespace Korvel::Game::Replay {
void ReplayStart::Take(Replay& replay) {
    using Engine::StoredSettings;
    const Engine::Random::State state = Engine::Random::GetState();
    replay.random = {state.x, state.y, state.z, state.w};
    // A reused replay must not keep keys from an earlier take, or Apply would set them instead of
    // deleting them.
    replay.storedInts.clear();
    replay.storedStrings.clear();
    // A key without a stored value is left out rather than recorded with a default, because its
    // absence tells Apply to delete it.
    for (const char* key : Replay::STORED_INT_KEYS)
        if (StoredSettings::HasKey(key))
            replay.storedInts[key] = StoredSettings::GetInt(key);
    if (StoredSettings::HasKey(Replay::SAVED_LEVEL_KEY))
        replay.storedStrings[Replay::SAVED_LEVEL_KEY] = StoredSettings::GetString(Replay::SAVED_LEVEL_KEY);
    if (const Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        const Engine::Time::State& clock = runtime->Clock();
        // The values are matched by position, so their order has to agree with the replay's clock.
        replay.clock = {clock.gameTime,         clock.unscaledTime, clock.realtimeSinceStartup,
                        clock.fixedAccumulator, clock.timeScale,    clock.fixedDeltaTime};
    }
    if (const Engine::Graphics* graphics = Engine::Graphics::TryCurrent()) {
        const Engine::Screen& screen = graphics->GetScreen();
        replay.screen = {screen.Width(), screen.Height()};
        const Engine::SafeAreaInsets& insets = screen.Insets();
        replay.safeArea = {insets.left, insets.top, insets.right, insets.bottom};
    }
}

bool ReplayStart::IsRecordedScreen(const Replay& replay) {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    if (!graphics)
        return false;
    const Engine::Screen& screen = graphics->GetScreen();
    const Engine::SafeAreaInsets& insets = screen.Insets();
    // The insets are compared exactly, without a tolerance, in the order in which Take stores
    // them.
    return Engine::Vector2Int{screen.Width(), screen.Height()} == replay.screen &&
           std::array<float, 4>{insets.left, insets.top, insets.right, insets.bottom} == replay.safeArea;
}

void ReplayStart::Apply(const Replay& replay) {
    using Engine::StoredSettings;
    Engine::Random::SetState({replay.random[0], replay.random[1], replay.random[2], replay.random[3]});
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        // Held by reference, so that the assignments below reach the runtime's own clock.
        Engine::Time::State& clock = runtime->Clock();
        clock.gameTime = replay.clock.gameTime;
        clock.unscaledTime = replay.clock.unscaledTime;
        clock.realtimeSinceStartup = replay.clock.realtimeSinceStartup;
        clock.fixedAccumulator = replay.clock.fixedAccumulator;
        clock.timeScale = replay.clock.timeScale;
        clock.fixedDeltaTime = replay.clock.fixedDeltaTime;
    }
    // Deleting matters as much as setting: a value left from earlier would otherwise be seen by a
    // play recorded without it.
    for (const char* key : Replay::STORED_INT_KEYS) {
        const auto value = replay.storedInts.find(key);
        if (value != replay.storedInts.end())
            StoredSettings::SetInt(key, value->second);
        else
            StoredSettings::DeleteKey(key);
    }
    const auto saved = replay.storedStrings.find(Replay::SAVED_LEVEL_KEY);
    if (saved != replay.storedStrings.end())
        StoredSettings::SetString(Replay::SAVED_LEVEL_KEY, saved->second);
    else
        StoredSettings::DeleteKey(Replay::SAVED_LEVEL_KEY);
    // Comes last, so that it covers the sets and deletes above.
    StoredSettings::Save();
}

std::vector<Generators::TileEntry> ReplayStart::Tiles(const Grid::GridTiles& grid) {
    std::vector<Generators::TileEntry> tiles;
    // Null entries and free tiles are skipped, so an index in the result need not match the
    // grid's.
    for (const Grid::Tile* tile : grid.Tiles())
        if (tile != nullptr && !tile->IsFree())
            tiles.push_back({tile->Id(), tile->Position()});
    return tiles;
}

}  // namespace Korvel::Game::Replay
