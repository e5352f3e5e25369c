/*
 * Answers the static queries from the clock of Runtime::Current(), so a call without a live
 * runtime throws std::logic_error. Runtime advances the times; the setters here change just the
 * scale and the fixed step.
 */
#include "engine/loop/Time.h"

#include "engine/loop/Runtime.h"

#include <algorithm>

namespace Korvel::Engine {
namespace {

const Time::State& Clock() {
    return Runtime::Current().Clock();
}

}  // namespace

float Time::DeltaTime() {
    const State& clock = Clock();
    return clock.inFixedStep ? clock.fixedDeltaTime : static_cast<float>(clock.deltaTime);
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(Clock().unscaledDeltaTime);
}

float Time::GameTime() {
    return static_cast<float>(Clock().gameTime);
}

double Time::GameTimeAsDouble() {
    // Avoids the float rounding of GameTime, whose steps are about 8 ms wide near 100000 s.
    return Clock().gameTime;
}

float Time::UnscaledTime() {
    return static_cast<float>(Clock().unscaledTime);
}

float Time::RealtimeSinceStartup() {
    return static_cast<float>(Clock().realtimeSinceStartup);
}

float Time::TimeScale() {
    return Clock().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Affects deltaTime from the next frame on, as AdvanceClock has already computed this one's.
    Runtime::Current().Clock().timeScale = std::max(0.0f, scale);
}

float Time::FixedDeltaTime() {
    return Clock().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    Runtime::Current().Clock().fixedDeltaTime = std::max(0.0f, seconds);
}

std::int64_t Time::FrameCount() {
    return Clock().frameCount;
}

}  // namespace Korvel::Engine
