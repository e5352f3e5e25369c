#pragma once

namespace Korvel::Game::Features {

// The countdown of one bomb, one Tick per frame. The end is reported by the first tick that finds no time
// left, so the tick after the one that crossed zero; a pause after that point does not hold it back.
// The fill is the elapsed share of the countdown and stands still while paused.
class BombCountdown {
public:
    static constexpr float DEFAULT_TIME = 15.0f;

    // Starts (or restarts) a countdown of that many seconds, not paused.
    void Start(float time);
    // Ends the countdown without reporting its end (the bomb was defused or removed).
    void Stop() { _running = false; }
    // One frame: true exactly once, on the frame that reports the end; the countdown then stops.
    bool Tick(float deltaTime);

    void Pause() { _isPause = true; }
    void Resume() { _isPause = false; }

    bool IsRunning() const { return _running; }
    bool IsPaused() const { return _isPause; }
    float Time() const { return _time; }
    float CurrentTime() const { return _currentTime; }
    // 0 at the start, towards 1 at the end.
    float Fill() const { return _fill; }

private:
    float _time = DEFAULT_TIME;
    float _currentTime = 0.0f;
    float _fill = 0.0f;
    bool _isPause = false;
    bool _running = false;
};

}  // namespace Korvel::Game::Features
