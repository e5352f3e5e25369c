#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

namespace Korvel::Engine {
class AudioSystem;
class SignalBus;
}  // namespace Korvel::Engine

namespace Korvel::App {

// The board's sound effects: a tap on a tile, a merge when a path joins a pair. (A refused pair and the
// popups have their own.)
class GameSounds : public Engine::Component {
public:
    explicit GameSounds(Engine::AudioSystem& audio) : _audio(audio) {}

    void Constructor(Engine::SignalBus& bus);

private:
    void Play(const char* name);

    Engine::AudioSystem& _audio;
    Engine::Connection _tap;
    Engine::Connection _merge;
};

}  // namespace Korvel::App
