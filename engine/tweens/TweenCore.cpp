#include "engine/tweens/TweenCore.h"

#include "engine/tweens/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::Engine {
namespace {

constexpr double END_TOLERANCE = 1e-6;

}  // namespace

double TweenCore::TotalDuration() const {
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::StartIfNeeded() {
    if (_started)
        return;
    _started = true;
    Capture();
    if (speedBased && !parent) {
        float speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
    }
}

void TweenCore::Goto(double position) {
    if (killed)
        return;
    _position = position;
    if (position < delay)
        return;
    StartIfNeeded();
    int plays = loops < 0 ? -1 : std::max(loops, 1);
    if (duration <= 0) {
        Show(plays < 0 ? 0 : plays - 1, 1, true);
        return;
    }
    double local = position - delay;
    double loop = std::floor(local / duration);
    // Frame times add up with rounding errors; a hair short of the end is the end.
    if (plays >= 0 && local + END_TOLERANCE >= static_cast<double>(duration) * plays) {
        Show(plays - 1, 1, true);
        return;
    }
    Show(static_cast<int>(loop), local / duration - loop, false);
}

void TweenCore::CompleteNow() {
    if (killed)
        return;
    StartIfNeeded();
    int plays = loops < 0 ? 1 : std::max(loops, 1);
    _position = delay + static_cast<double>(duration) * plays;
    Show(plays - 1, 1, true);
}

void TweenCore::Show(int loop, double fraction, bool finished) {
    // Loops passed over since the last frame first show their end, so that members and callbacks of a
    // sequence complete on every loop.
    while (_loop < loop) {
        Apply(IsForward(_loop) ? 1.0f : 0.0f);
        if (killed)
            return;
        ++_loop;
        OnLoop(loopType == LoopType::Restart);
    }
    Apply(Easing::Evaluate(ease, static_cast<float>(IsForward(loop) ? fraction : 1 - fraction)));
    if (onUpdate)
        onUpdate();
    if (finished && !_completed && !killed) {
        _completed = true;
        if (onComplete)
            onComplete();
    }
}

}  // namespace Korvel::Engine
