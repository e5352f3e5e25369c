#pragma once

namespace Korvel::Engine {

// Single replaces every loaded scene (the persistent objects stay); Additive adds the scene.
enum class LoadSceneMode { Single, Additive };

}  // namespace Korvel::Engine
