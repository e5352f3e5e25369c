/*
 * Registers the services the game scene shares and declares the signal types its components
 * exchange. GameSceneBuilder::Build runs it before it creates the board, because BuildBoard
 * resolves the bus bound here.
 */
#include "game/installers/GameInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/MemoryPool.h"
#include "engine/signals/SignalBus.h"
#include "game/effects/Star.h"
#include "game/features/BombExplodedSignal.h"
#include "game/grid/Tile.h"
#include "game/grid/TileClickSignal.h"
#include "game/input/AddScoreSignal.h"
#include "game/input/MergeSignal.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/management/TileGenerator.h"
#include "game/management/TimeIsOverSignal.h"
#include "game/management/VictorySignal.h"

namespace Korvel::Game::Installers {

// Only the address of the transform is kept, so the transform must live for as long as the pool
// may still build stars under it.
GameInstaller::GameInstaller(TileTemplate tileTemplate, StarTemplate starTemplate,
                             Engine::Transform& plaseholderTransform, std::int32_t initialCount)
    : _tileTemplate(std::move(tileTemplate)),
      _starTemplate(std::move(starTemplate)),
      _plaseholderTransform(&plaseholderTransform),
      _initialCount(initialCount) {}

void GameInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<Engine::SignalBus>().AsSingle();
    container.BindFactory<Management::TileGenerator::TileFactory>(_tileTemplate);
    Engine::Transform* parent = _plaseholderTransform;
    // The lambda captures copies of the template and the parent pointer instead of the installer
    // itself. Build uses a temporary GameInstaller, so a captured this would dangle once that
    // statement ends.
    container.BindMemoryPool<Effects::Star::Pool>(
        [starTemplate = _starTemplate, parent]() -> Effects::Star& { return starTemplate(*parent); },
        Engine::MemoryPoolSettings{_initialCount});

    // Resolving works only after the binding above, and AsSingle makes this the same bus that
    // later users get, so the declarations hold for them too.
    Engine::SignalBus& signalBus = container.Resolve<Engine::SignalBus>();
    signalBus.DeclareSignal<Grid::TileClickSignal>();
    signalBus.DeclareSignal<Input::MergeSignal>();
    signalBus.DeclareSignal<Input::PathIsFoundSignal>();
    signalBus.DeclareSignal<Input::AddScoreSignal>();
    signalBus.DeclareSignal<Management::TimeIsOverSignal>();
    signalBus.DeclareSignal<Management::VictorySignal>();
    signalBus.DeclareSignal<Features::BombExplodedSignal>();
}

}  // namespace Korvel::Game::Installers
