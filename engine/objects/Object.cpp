/*
 * Keeps the life flag that references read, and implements destruction, persistence and the search
 * behind the FindObject templates. Destroy only queues the object with Lifecycle, while
 * DestroyImmediate calls DestroyNow directly.
 */
#include "engine/objects/Object.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scenes/SceneSet.h"

namespace Korvel::Engine {
namespace {

// Goes depth first, an object's components before its children. False means that visit asked to
// stop; a skipped inactive branch returns true so that the search goes on with its siblings.
bool VisitTree(GameObject& gameObject, bool includeInactive, const std::function<bool(Object&)>& visit) {
    if (!includeInactive && !gameObject.ActiveInHierarchy())
        return true;
    for (Component* component : gameObject.GetComponents<Component>()) {
        if (!visit(*component))
            return false;
    }
    for (std::size_t i = 0; i < gameObject.ChildCount(); ++i) {
        if (!VisitTree(gameObject.Child(i), includeInactive, visit))
            return false;
    }
    return true;
}

}  // namespace

// Both pointers share one Life; references get the const view and cannot change the flag.
Object::Object() : _life(std::make_shared<Life>()), _lifeView(_life) {}

Object::~Object() {
    // References may keep Life in memory after the object is gone, so they can still read this
    // false.
    _life->alive = false;
}

void Object::Destroy(Engine::GameObject& gameObject) {
    Runtime::Current().Objects().QueueDestroy(gameObject);
}

void Object::Destroy(Component& component) {
    if (component._isTransform) {
        Log::Error("<b>[Object]</b> A transform cannot be destroyed alone; destroy its game object",
                   &component.GameObject());
        return;
    }
    Runtime::Current().Objects().QueueDestroy(component);
}

void Object::DestroyImmediate(Engine::GameObject& gameObject) {
    gameObject.DestroyNow();
}

void Object::DestroyImmediate(Component& component) {
    if (component._isTransform) {
        Log::Error("<b>[Object]</b> A transform cannot be destroyed alone; destroy its game object",
                   &component.GameObject());
        return;
    }
    component.DestroyNow();
}

void Object::DontDestroyOnLoad(Engine::GameObject& gameObject) {
    if (gameObject.Parent()) {
        Log::Warning("<b>[Object]</b> DontDestroyOnLoad works on root objects only: " + gameObject.Name(),
                     &gameObject);
        return;
    }
    Scene& persistent = Runtime::Current().Scenes().PersistentScene();
    // An object already in the persistent scene is left where it is.
    if (&gameObject.GetScene() != &persistent)
        gameObject.Reparent(nullptr, persistent);
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit) {
    bool more = true;
    Runtime::Current().Scenes().ForEachScene([&](Scene& scene) {
        // Once visit has stopped the search, more stays false and the remaining scenes are passed
        // over.
        for (std::size_t i = 0; more && i < scene.RootCount(); ++i) {
            more = VisitTree(scene.GetRoot(i), includeInactive, visit);
        }
    });
}

}  // namespace Korvel::Engine
