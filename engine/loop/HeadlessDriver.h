#pragma once

#include <functional>

namespace Korvel::Engine {

class Runtime;

// Steps a runtime with a fixed frame time and no window: tests, bots, benchmarks and headless runs. Every
// method stops early once the application quits.
class HeadlessDriver {
public:
    static constexpr double DEFAULT_FRAME_TIME = 1.0 / 60.0;

    explicit HeadlessDriver(Runtime& runtime, double frameTime = DEFAULT_FRAME_TIME);

    double FrameTime() const { return _frameTime; }
    // Returns the number of frames run.
    int Step(int frames = 1);
    // Runs the frames that make up that many seconds of frame time.
    int RunFor(double seconds);
    // Steps until the predicate holds (checked before every frame); false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

private:
    Runtime& _runtime;
    double _frameTime;
};

}  // namespace Korvel::Engine
