/*
 * Decides once, on waking, whether the object stays, by asking DevTools.
 */
#include "core/lifetime/OnlyForDebugBuild.h"

#include "core/development/DevTools.h"
#include "engine/objects/GameObject.h"

namespace Korvel::Core {

void OnlyForDebugBuild::Awake() {
    if (!DevTools::Enabled())
        Engine::Object::Destroy(GameObject());
    // Reached on both paths, so the Destroy above must leave this component valid until here.
    Engine::Object::Destroy(*this);
}

}  // namespace Korvel::Core
