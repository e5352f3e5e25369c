#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Engine {

class Component;
class GameObject;

// Base of everything that lives in a scene: game objects and their components. It carries the shared
// life flag that ObjectRef reads, so that a reference kept by a tween, a routine or a listener can tell
// whether its object still exists. The static helpers are the engine's object services: deferred
// destruction, persistence across scene loads and search by type.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from Destroy until the object is removed at the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Marks the object; the frame removes it at its end (OnDisable and OnDestroy run then). Destroying a
    // game object takes its children and components with it. A transform cannot be destroyed alone.
    static void Destroy(Engine::GameObject& gameObject);
    static void Destroy(Component& component);
    // Removes the object at once. For tools and tests: never call it from a hook or a routine of the
    // object being removed, since that code still runs on it.
    static void DestroyImmediate(Engine::GameObject& gameObject);
    static void DestroyImmediate(Component& component);
    // Moves a root object into the persistent scene, which single-mode loads leave alone.
    static void DontDestroyOnLoad(Engine::GameObject& gameObject);

    // The first component of type T among the loaded scenes and the persistent scene, in scene and
    // hierarchy order; only on active objects unless includeInactive.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Object& candidate) {
            found = dynamic_cast<T*>(&candidate);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Object& candidate) {
            if (auto* match = dynamic_cast<T*>(&candidate))
                found.push_back(match);
            return true;
        });
        return found;
    }

    // Shared between the object and its references; false once the object is gone.
    struct Life {
        bool alive = true;
    };
    const std::shared_ptr<const Life>& LifeToken() const { return _lifeView; }

protected:
    // Removes the object now; called by the frame's destroy phase and DestroyImmediate.
    virtual void DestroyNow() = 0;
    void MarkDead() { _life->alive = false; }

private:
    friend class Lifecycle;
    // Calls visit for each component (as Object) until it returns false.
    static void VisitComponents(bool includeInactive, const std::function<bool(Object&)>& visit);

    std::shared_ptr<Life> _life;
    std::shared_ptr<const Life> _lifeView;
    bool _destroyRequested = false;
};

}  // namespace Korvel::Engine
