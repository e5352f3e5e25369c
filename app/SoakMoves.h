#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/objects/Component.h"

#include <random>
#include <string>

namespace Korvel::Engine {
class Application;
}

namespace Korvel::App {

// What a restless player does to a bot's run (--soak SEED, with --autoplay): the window changes shape
// at random moments (phone portrait, desktop landscape, very tall, very wide), some levels are played
// slowly enough for the clock to run out, and when a loss popup shows the run may quit right there.
// Seeded, so a failing run can be played again. Each move is logged as "[Soak] ...".
class SoakMoves : public Engine::Component {
public:
    // The shapes the window takes; the last run's screen keeps one of them.
    static constexpr Engine::Vector2Int WINDOWS[] = {
        {540, 960}, {1280, 720}, {300, 2400}, {2400, 600}, {1080, 1920}};
    static constexpr int MIN_FRAMES_BETWEEN_RESIZES = 600;
    static constexpr int MAX_FRAMES_BETWEEN_RESIZES = 3000;
    // Frames between two merges on a slowly played level: 15 s of thought, under the bot's stall limit.
    static constexpr int SLOW_FRAMES_BETWEEN_MERGES = 900;

    SoakMoves(unsigned seed, Engine::Application& application) : _random(seed), _application(application) {}

    // The soak of this run, or null.
    static SoakMoves* Current() { return _current; }
    // The frames a board bot waits between merges on the level starting now.
    int FramesBetweenMerges(int usual);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Resize();
    int Between(int low, int high);

    static inline SoakMoves* _current = nullptr;

    std::mt19937 _random;
    Engine::Application& _application;
    int _untilResize = 0;
    std::string _screen;
};

}  // namespace Korvel::App
