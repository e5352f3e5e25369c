/*
 * Destroys its object outside debug builds, and itself in every build, during Awake.
 */
#include "core/lifetime/OnlyForDebugBuild.h"

#include "engine/objects/GameObject.h"

namespace Korvel::Core {

void OnlyForDebugBuild::Awake() {
    if (!IS_DEBUG_BUILD)
        Engine::Object::Destroy(GameObject());
    Engine::Object::Destroy(*this);
}

}  // namespace Korvel::Core
