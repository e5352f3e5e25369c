/*
 * Plays a named sound for each of two bus signals, and stays silent until Constructor has
 * subscribed.
 */
#include "app/GameSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/signals/SignalBus.h"
#include "game/grid/TileClickSignal.h"
#include "game/input/PathIsFoundSignal.h"

namespace Korvel::App {

void GameSounds::Constructor(Engine::SignalBus& bus) {
    // Both handlers capture this, so neither subscription may outlive the component.
    _tap = bus.Subscribe<Game::Grid::TileClickSignal>([this] { Play("tap"); });
    _merge = bus.Subscribe<Game::Input::PathIsFoundSignal>([this] { Play("merge"); });
}

void GameSounds::Play(const char* name) {
    _audio.Play(_audio.Sounds().Get(name));
}

}  // namespace Korvel::App
