/*
 * Detects a new runtime by whether a do-nothing scene listener is still connected.
 */
#include "core/lifetime/RunScope.h"

#include "engine/scenes/SceneManager.h"

namespace Korvel::Core {

bool RunScope::Continue() {
    if (_token.IsConnected())
        return true;
    _token = Engine::SceneManager::AddSceneUnloadedListener([](Engine::Scene&) {});
    return false;
}

}  // namespace Korvel::Core
