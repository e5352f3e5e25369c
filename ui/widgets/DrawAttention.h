#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/Connection.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/LoopType.h"
#include "engine/tweens/Tween.h"

namespace Korvel::Engine {
class SignalBus;
}

namespace Korvel::UI::Widgets {

// Makes an element (the hint button) pulse when the player has been idle: after _waitTime seconds
// without a successful connection it scales up and down a few times, then waits again. Every found
// path starts the wait afresh.
class DrawAttention : public Engine::Component {
public:
    struct Settings {
        float waitTime = 3;
        float durationAnimation = 0.25f;
        Engine::Ease easeAnimation = Engine::Ease::InOutCubic;
        Engine::LoopType loopTypeAnimation = Engine::LoopType::Yoyo;
        int loopAnimation = 4;
        float fromScaleAnimation = 1;
        float toScaleAnimation = 1.1f;
    };

    DrawAttention() = default;
    explicit DrawAttention(const Settings& settings) : _settings(settings) {}

    void Constructor(Engine::SignalBus& signalBus);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnPathIsFound();
    void Restart();
    Engine::Routine Attention(float waitTime);

    Settings _settings;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Connection _pathIsFound;
    Engine::RoutineHandle _routine;
    Engine::Tween _pulse;
};

}  // namespace Korvel::UI::Widgets
