/*
 * Settles on waking which object the current world keeps: the first to register, or a later one
 * once that is gone.
 */
#include "core/lifetime/PersistentSceneObject.h"

namespace Korvel::Core {

void PersistentSceneObject::Awake() {
    Engine::ObjectRef<Engine::GameObject>& kept = Instance();
    // Comparing objects, not components, spares the kept object when a second such component wakes
    // on it.
    if (!kept) {
        kept = GameObject();
    } else if (kept.Get() != &GameObject()) {
        Engine::Object::Destroy(GameObject());
    }
    Engine::Object::DontDestroyOnLoad(GameObject());
}

}  // namespace Korvel::Core
