#include "ui/widgets/AmbientMotion.h"

#include "engine/loop/Time.h"
#include "ui/widgets/AmbientCovers.h"

#include <cmath>
#include <utility>

namespace Korvel::UI::Widgets {

void AmbientMotion::Start() {
    _covers = AmbientCovers::Above(*this);
}

void AmbientMotion::Update() {
    if (_covers && _covers->Covered()) {
        _pending = 0;
        return;
    }
    _pending += Engine::Time::DeltaTime();
    // Counted from the game clock, not from each motion's start, so that all of them step together; the
    // margin keeps a step that lands on a frame's time from slipping to the next frame by rounding.
    const auto step =
        static_cast<std::int64_t>(std::floor(Engine::Time::GameTimeAsDouble() * STEPS_PER_SECOND + 1e-6));
    if (step == _step)
        return;
    _step = step;
    Move(std::exchange(_pending, 0.0f));
}

}  // namespace Korvel::UI::Widgets
