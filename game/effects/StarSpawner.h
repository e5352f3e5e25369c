#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "game/effects/Star.h"

#include <span>

namespace Korvel::Engine {
class CameraComponent;
class RectTransform;
}  // namespace Korvel::Engine

namespace Korvel::Game::Effects {

// Flies a star from every cell of a merge path to the score display. Stars nearer to the display leave
// first: each waits between the minimum and the maximum delay, in proportion to its distance.
class StarSpawner : public Engine::Component {
public:
    void Constructor(Star::Pool& starPool);

    // Where the stars fly: the score display on an overlay canvas, and the camera that sees the world.
    void SetTarget(const Engine::RectTransform* targetRect, const Engine::CameraComponent* camera);
    // The centre of the target rectangle in the world, at z = 0; the origin without the two.
    Engine::Vector3 TargetPosition() const;

    // One star per point, returned to the pool on arrival; the group completes with the last arrival.
    Engine::Tween SpawnStars(std::span<const Engine::Vector3> points);

private:
    const Engine::RectTransform* _targetRect = nullptr;
    const Engine::CameraComponent* _camera = nullptr;
    float _minDelay = 0.25f;
    float _maxDelay = 0.5f;
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutQuart;
    Star::Pool* _starPool = nullptr;
};

}  // namespace Korvel::Game::Effects
