/*
 * Turns the board's tile-click and path-found signals into sounds: Constructor stores both
 * subscriptions as members, and Play looks the sound up by name each time.
 */
#include "app/GameSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/signals/SignalBus.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/input/TileClickSignal.h"

namespace Korvel::App {

void GameSounds::Constructor(Engine::SignalBus& bus) {
    _tap = bus.Subscribe<Game::Input::TileClickSignal>([this] { Play("tap"); });
    _merge = bus.Subscribe<Game::Input::PathIsFoundSignal>([this] { Play("merge"); });
}

void GameSounds::Play(const char* name) {
    _audio.Play(_audio.Sounds().Get(name));
}

}  // namespace Korvel::App
