#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/world/World.h"

namespace Korvel::Core {

// Keeps one persistent copy of a scene object: the first object that carries it survives scene loads,
// and the copies made by loading its scene again destroy themselves.
class PersistentSceneObject : public Engine::Component {
protected:
    void Awake() override;

private:
    // The object kept for the run (the current world's); reads as absent again once it is destroyed.
    struct Kept {
        Engine::ObjectRef<Engine::GameObject> _instance;
    };
    static Engine::ObjectRef<Engine::GameObject>& Instance() {
        return Engine::World::Current().Get<Kept>()._instance;
    }
};

}  // namespace Korvel::Core
