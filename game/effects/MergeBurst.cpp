/*
 * Simulates and draws short-lived sparks held in one flat list. Burst, Sparkle and Swirl only
 * append particles; Update then ages and moves them and drops the expired, and Draw turns what is
 * left into sprites. A radius above zero marks a particle as orbiting, otherwise it flies freely
 * by its velocity. The random numbers come from a seed kept in the component, so the same calls in
 * the same order give the same pattern.
 */
#include "game/effects/MergeBurst.h"

#include "engine/loop/Time.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFrame.h"

#include <cmath>
#include <numbers>

namespace Korvel::Game::Effects {
namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;
// The pictures' size in world units at scale 1; a particle's size scales them.
constexpr int PICTURE_PIXELS = 32;
// Free sparks slow down and fall a little.
constexpr float DRAG = 2.2f;
constexpr float GRAVITY = 1.5f;

}  // namespace

void MergeBurst::Awake() {
    // Without Graphics the sprites stay invalid: Draw then returns early, while particles still
    // age and expire in Update.
    if (Engine::Graphics* graphics = Engine::Graphics::TryCurrent()) {
        Engine::CircleStyle disc;
        disc.diameter = PICTURE_PIXELS;
        disc.softness = PICTURE_PIXELS / 4.0f;
        _disc = graphics->Sprites().Circle(disc, PICTURE_PIXELS);
        Engine::StarStyle star;
        star.size = PICTURE_PIXELS;
        star.color = Engine::Color::White();
        star.core = Engine::Color::White();
        _star = graphics->Sprites().Star(star, PICTURE_PIXELS);
    }
}

float MergeBurst::Random() {
    // The unsigned multiplication wraps modulo 2^32, which is well defined and part of the
    // generator.
    _seed = _seed * 1664525u + 1013904223u;
    // The low 8 bits are dropped; the 24 left fit a float exactly, so the result stays below 1 and
    // never rounds up to it.
    return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

Engine::Color MergeBurst::Pick(std::span<const Engine::Color> colors, std::size_t index) const {
    return colors.empty() ? Engine::Color::White() : colors[index % colors.size()];
}

void MergeBurst::Burst(Engine::Vector3 centre, std::span<const Engine::Color> colors, float cellSize,
                       int count) {
    for (int i = 0; i < count; ++i) {
        // Each spark gets an equal slice of the circle and strays by at most 0.6 of it, so the
        // ring has no large gaps. With 16 sparks a slice is 22.5 degrees and the stray less than
        // 13.5.
        const float angle = TAU * (i + Random() * 0.6f) / static_cast<float>(count);
        const float speed = cellSize * (2.2f + 2.4f * Random());
        Particle particle;
        particle.position = {centre.x, centre.y};
        particle.velocity = Engine::Vector2{std::cos(angle), std::sin(angle)} * speed;
        particle.life = 0.45f + 0.35f * Random();
        particle.size = cellSize * (0.16f + 0.14f * Random());
        particle.color = Pick(colors, static_cast<std::size_t>(i));
        // Every third spark is a star: 0, 3, 6, 9, 12 and 15 of the default 16.
        particle.star = i % 3 == 0;
        _particles.push_back(particle);
    }
}

void MergeBurst::Sparkle(std::span<const Engine::Vector3> path, std::span<const Engine::Color> colors,
                         float cellSize) {
    // Runs on across the points instead of restarting at each, so colours and the star and disc
    // alternation continue along the path.
    std::size_t index = 0;
    for (const Engine::Vector3 point : path)
        for (int i = 0; i < 3; ++i, ++index) {
            Particle particle;
            // Scattered up to a quarter of a cell from the point on each axis.
            particle.position = Engine::Vector2{point.x, point.y} +
                                Engine::Vector2{Random() - 0.5f, Random() - 0.5f} * (cellSize * 0.5f);
            // The upward part is at least 0.6 cells per second and the sideways part at most 0.5,
            // so each spark starts out rising.
            particle.velocity = Engine::Vector2{(Random() - 0.5f) * cellSize, cellSize * (0.6f + Random())};
            particle.life = 0.35f + 0.35f * Random();
            particle.size = cellSize * (0.1f + 0.1f * Random());
            particle.color = Pick(colors, index);
            particle.star = index % 2 == 0;
            _particles.push_back(particle);
        }
}

void MergeBurst::Swirl(Engine::Vector3 centre, float radius, std::span<const Engine::Color> colors,
                       float cellSize, int count) {
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.centre = {centre.x, centre.y};
        // The given radius must be above zero, or Update treats the particles as free ones and
        // they do not orbit.
        particle.radius = radius * (0.35f + 0.65f * Random());
        particle.angle = TAU * static_cast<float>(i) / static_cast<float>(count);
        particle.angularSpeed = TAU * (0.8f + 0.5f * Random());
        particle.life = 0.6f + 0.3f * Random();
        particle.size = cellSize * (0.14f + 0.12f * Random());
        particle.color = Pick(colors, static_cast<std::size_t>(i));
        particle.star = i % 2 == 0;
        // Placed on the orbit at once, so a Draw that comes before the next Update does not show
        // it at the origin.
        particle.position =
            particle.centre +
            Engine::Vector2{std::cos(particle.angle), std::sin(particle.angle)} * particle.radius;
        _particles.push_back(particle);
    }
}

void MergeBurst::Update() {
    const float delta = Engine::Time::DeltaTime();
    if (delta <= 0)
        return;
    // The exponential makes the slowdown independent of the frame rate: two steps of 0.01 s brake
    // as much as one of 0.02 s. After a full second about 11% of the speed is left.
    const float drag = std::exp(-DRAG * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        if (particle.radius > 0) {
            particle.angle += particle.angularSpeed * delta;
            // Shrinks by a factor and so stays above zero, which keeps the particle in this
            // branch; after 0.9 s, the longest swirl life, about 24% of the radius is left.
            particle.radius *= std::exp(-1.6f * delta);
            particle.position =
                particle.centre +
                Engine::Vector2{std::cos(particle.angle), std::sin(particle.angle)} * particle.radius;
        } else {
            particle.velocity = particle.velocity * drag;
            // The pull grows with size, so big sparks drop faster: a size of 0.2 gives 1.5 * 0.2 *
            // 10 = 3 units per second squared.
            particle.velocity.y -= GRAVITY * particle.size * delta * 10;
            particle.position = particle.position + particle.velocity * delta;
        }
    }
    // Removed after the moves, so Draw meets only particles with age below life and its t stays
    // under 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void MergeBurst::Draw(Engine::RenderFrame& frame) {
    if (!_disc.IsValid())
        return;
    const Engine::SortKey key{0, SORTING_ORDER};
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        // Size falls evenly to half while the alpha holds on longer and drops late: at t = 0.5
        // both factors are 0.75, near the end they approach 0.5 and 0.
        const float scale = particle.size * (1 - 0.5f * t);
        const Engine::Color tint = particle.color.WithAlpha(particle.color.a * (1 - t * t));
        const float spin = particle.star ? particle.age * 360 : 0;
        frame.List().AddSprite(particle.star ? _star : _disc,
                               Engine::Affine2::TRS(particle.position, spin, {scale, scale}), tint, key);
    }
}

}  // namespace Korvel::Game::Effects
