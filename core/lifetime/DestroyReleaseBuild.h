#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Core {

// Removes its object as soon as it starts, whatever the build: for scene objects that only help while
// the scene is authored.
class DestroyReleaseBuild : public Engine::Component {
protected:
    void Start() override;
};

}  // namespace Korvel::Core
