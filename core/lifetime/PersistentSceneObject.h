#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Core {

// Keeps one persistent copy of a scene object: the first object that carries it survives scene loads,
// and the copies made by loading its scene again destroy themselves.
class PersistentSceneObject : public Engine::Component {
protected:
    void Awake() override;

private:
    // The object kept for the run; reads as absent again once it is destroyed.
    static inline Engine::ObjectRef<Engine::GameObject> _instance;
};

}  // namespace Korvel::Core
