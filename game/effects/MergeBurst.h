#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/render/IDrawable.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Korvel::Game::Effects {

// Particles of the board's effects, drawn by one component instead of an object each: the burst of a
// merged card, sparks along a merge path and the swirl of a shuffle. They move in game time, so a pause
// holds them. Sizes are in cells (the grid's tile size is the caller's to give); the pattern of a burst
// repeats from run to run.
class MergeBurst : public Engine::Component, public Engine::IDrawable {
public:
    // Drawn above the tiles and the path line.
    static constexpr int SORTING_ORDER = 30;

    // Sparks fly out from a point in every direction, coloured in turn from `colors`.
    void Burst(Engine::Vector3 centre, std::span<const Engine::Color> colors, float cellSize, int count = 16);
    // A few sparks rise from every point of a path.
    void Sparkle(std::span<const Engine::Vector3> path, std::span<const Engine::Color> colors,
                 float cellSize);
    // Sparks circle a centre and close in: a shuffle.
    void Swirl(Engine::Vector3 centre, float radius, std::span<const Engine::Color> colors, float cellSize,
               int count = 48);

    std::size_t Alive() const { return _particles.size(); }

    void Draw(Engine::RenderFrame& frame) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Engine::Vector2 position;
        Engine::Vector2 velocity;
        // An orbiting particle turns around `centre` at `radius`, which shrinks; a free one drifts.
        Engine::Vector2 centre;
        float radius = 0;
        float angle = 0;
        float angularSpeed = 0;
        float age = 0;
        float life = 1;
        float size = 0.1f;
        Engine::Color color;
        bool star = false;
    };

    float Random();
    Engine::Color Pick(std::span<const Engine::Color> colors, std::size_t index) const;

    std::vector<Particle> _particles;
    Engine::Sprite _disc;
    Engine::Sprite _star;
    std::uint32_t _seed = 0x2545F491u;
};

}  // namespace Korvel::Game::Effects
