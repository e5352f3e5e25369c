#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace Korvel::App {

// Drives the demo scene: animates its objects with tweens, runs a routine that waits game time, and once
// per second of game time logs where everything is.
class DemoDirector final : public Engine::Component {
  public:
    DemoDirector(Engine::Transform& slider, Engine::Transform& pulse, Engine::Transform& spinner)
        : _slider(slider), _pulse(pulse), _spinner(spinner) {}

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Routine Countdown(int seconds);

    Engine::Transform& _slider;
    Engine::Transform& _pulse;
    Engine::Transform& _spinner;
    int _reportedSecond = 0;
};

}  // namespace Korvel::App
