/*
 * Sends pooled stars from the given points to one target, with start delays spread by distance.
 * SpawnStars measures the points first, then spawns and schedules a star for each. Constructor
 * must have supplied the pool before the first non-empty call.
 */
#include "game/effects/StarSpawner.h"

#include "core/extensions/UiRectUtils.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <limits>

namespace Korvel::Game::Effects {

void StarSpawner::Constructor(Star::Pool& starPool) {
    _starPool = &starPool;
}

void StarSpawner::SetTarget(const Engine::RectTransform* targetRect, const Engine::CameraComponent* camera) {
    _targetRect = targetRect;
    _camera = camera;
}

Engine::Vector3 StarSpawner::TargetPosition() const {
    if (!_targetRect || !_camera)
        return {};
    return Engine::Vector3(Core::UiRectUtils::GetWorldPosition(*_targetRect, *_camera));
}

Engine::Tween StarSpawner::SpawnStars(std::span<const Engine::Vector3> points) {
    const Engine::Vector3 target = TargetPosition();
    float nearest = std::numeric_limits<float>::max();
    float farthest = 0;
    // Both extremes must be known before any delay can be worked out, hence a separate pass.
    for (const Engine::Vector3 point : points) {
        const float distance = Engine::Vector3::Distance(point, target);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    Engine::Sequence group = Engine::Sequence::Create();
    // A local copy lets the completion callbacks hold the pool itself instead of this component.
    Star::Pool* pool = _starPool;
    for (const Engine::Vector3 point : points) {
        Star& star = pool->Spawn(point);
        const float distance = Engine::Vector3::Distance(point, target);
        // With one point, or all equally far, the range is zero; share is then 0, which avoids
        // dividing by it.
        const float share =
            farthest > nearest ? std::clamp((distance - nearest) / (farthest - nearest), 0.0f, 1.0f) : 0.0f;
        // Distances 2, 4 and 6 give shares 0, 0.5 and 1, so delays of 0.25, 0.375 and 0.5 s.
        group.Insert(0, Engine::Tweens::Move(star.Transform(), target, _duration)
                            .SetEase(_ease)
                            .SetDelay(_minDelay + (_maxDelay - _minDelay) * share)
                            .OnComplete([pool, &star] { pool->Despawn(star); }));
    }
    return group;
}

}  // namespace Korvel::Game::Effects
