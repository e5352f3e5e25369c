#pragma once

#include "engine/di/MemoryPool.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace Korvel::Game::Effects {

// One star of the merge effect, reused through its pool: shown where it is taken out, hidden when it
// is given back. The pool's builder makes the star objects switched off.
class Star : public Engine::Component {
public:
    using Pool = Engine::MemoryPool<Star, Engine::Vector3>;

    void OnSpawned(Engine::Vector3 position);
    void OnDespawned();
};

}  // namespace Korvel::Game::Effects
