#pragma once

#include <cstdint>

namespace Korvel::Engine {

// The frame clock of the current runtime. Game time (DeltaTime, GameTime) is the unscaled frame time
// capped at MAXIMUM_DELTA_TIME and multiplied by TimeScale; it stands still while the application is
// paused. Unscaled time always advances by the frame time the loop is stepped with (the headless driver's
// fixed step, or the measured frame time of the window loop).
class Time {
public:
    struct State {
        std::int64_t frameCount = 0;
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double gameTime = 0;
        double unscaledTime = 0;
        double realtimeSinceStartup = 0;
        float timeScale = 1;
        float fixedDeltaTime = 0.02f;
        double fixedAccumulator = 0;
        bool inFixedStep = false;
    };

    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    // Inside FixedUpdate this is FixedDeltaTime.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Game time since the runtime started.
    static float GameTime();
    static double GameTimeAsDouble();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    // Negative scales read as 0.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames started since the runtime began; 1 during the first frame.
    static std::int64_t FrameCount();
};

}  // namespace Korvel::Engine
