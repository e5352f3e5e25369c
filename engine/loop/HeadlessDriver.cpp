/*
 * Calls Runtime::Step with a constant frame time, testing IsQuitting before each frame so that
 * none starts after a quit.
 */
#include "engine/loop/HeadlessDriver.h"

#include "engine/loop/Runtime.h"

#include <cmath>
#include <stdexcept>

namespace Korvel::Engine {

HeadlessDriver::HeadlessDriver(Runtime& runtime, double frameTime)
    : _runtime(runtime), _frameTime(frameTime) {
    // The negated comparison also rejects NaN.
    if (!(frameTime > 0))
        throw std::invalid_argument("The frame time must be positive");
}

int HeadlessDriver::Step(int frames) {
    int run = 0;
    for (; run < frames && !_runtime.IsQuitting(); ++run)
        _runtime.Step(_frameTime);
    return run;
}

// Part frames round up: 0.25 s at 0.1 s per frame runs 3.
int HeadlessDriver::RunFor(double seconds) {
    // A hair of tolerance so that 1 s at 1/60 s is 60 frames, not 61.
    return Step(static_cast<int>(std::ceil(seconds / _frameTime - 1e-6)));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int run = 0; run < maxFrames; ++run) {
        if (predicate())
            return true;
        if (_runtime.IsQuitting())
            return false;
        _runtime.Step(_frameTime);
    }
    // The last allowed frame may have fulfilled the predicate, so it gets one more check.
    return predicate();
}

}  // namespace Korvel::Engine
