/*
 * Destroys its own game object in Start, in every build.
 */
#include "core/lifetime/DestroyReleaseBuild.h"

#include "engine/objects/GameObject.h"

namespace Korvel::Core {

void DestroyReleaseBuild::Start() {
    Engine::Object::Destroy(GameObject());
}

}  // namespace Korvel::Core
