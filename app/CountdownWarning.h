#pragma once

#include "engine/audio/AudioPlayback.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

#include <memory>

namespace Korvel::Engine {
class AudioClip;
class AudioSystem;
class Text;
}  // namespace Korvel::Engine
namespace Korvel::Game::Management {
class Timer;
}

namespace Korvel::App {

// The last seconds of a countdown: the timer's label turns red, pulses once a second and ticks. When
// time is added back (a video's extra seconds) it calms down again. It only shows what the timer says.
class CountdownWarning : public Engine::Component {
public:
    static constexpr float WARNING_SECONDS = 10;
    static constexpr Engine::Color RED = Engine::Color::FromHex(0xFF3B3B);

    // Without an audio system (or a clip) it stays silent.
    CountdownWarning(Engine::Text& label, Engine::AudioSystem* audio,
                     std::shared_ptr<const Engine::AudioClip> tick);

    void Constructor(Game::Management::Timer& timer);

    bool IsWarning() const { return _warning; }
    const Engine::AudioPlayback* Tick() const { return _tick.get(); }

private:
    void OnTime(float seconds);

    Engine::Text& _label;
    Engine::Color _calmColor;
    Engine::Vector3 _calmScale;
    std::unique_ptr<Engine::AudioPlayback> _tick;
    Engine::Connection _timeConnection;
    bool _warning = false;
    int _lastSecond = -1;
};

}  // namespace Korvel::App
