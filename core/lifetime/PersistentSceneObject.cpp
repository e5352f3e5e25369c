/*
 * The first object to wake claims the static reference; others waking while it lives are
 * destroyed.
 */
#include "core/lifetime/PersistentSceneObject.h"

namespace Korvel::Core {

void PersistentSceneObject::Awake() {
    if (!_instance) {
        _instance = GameObject();
    } else if (_instance.Get() != &GameObject()) {
        Engine::Object::Destroy(GameObject());
    }
    Engine::Object::DontDestroyOnLoad(GameObject());
}

}  // namespace Korvel::Core
