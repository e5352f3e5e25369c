#pragma once

#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <vector>

namespace Korvel::Engine {

class GameObject;
class Transform;

// A distinct address per component type, so that an exact type lookup is a pointer comparison.
template <class T>
struct ComponentTypeTag {
    static constexpr char id = 0;
};

// A piece of behaviour or data on a game object, which owns it. Derived classes override the life-cycle
// hooks they need; the frame loop calls them as described on each hook. An exception that escapes a hook
// is logged with the object as context and the loop goes on.
//
// A component is made by GameObject::AddComponent. Its constructor runs before it is attached: leave
// GameObject() and Transform() alone there and use Awake.
//
// Inside a derived class GameObject() and Transform() hide the type names; write Engine::GameObject and
// Engine::Transform for the types.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Engine::GameObject& GameObject() const { return *_gameObject; }
    Engine::Transform& Transform() const;

    // A disabled component gets no OnEnable, Start, Update or LateUpdate; its routines go on.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; later steps run in the frame's routine phase. It
    // stops when stopped here, when this component is destroyed or when its object is switched off.
    // Starting on an inactive or dying object logs an error and returns an invalid handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    // Once, when the component exists on an active object: at AddComponent, or when its object first
    // becomes active. Other components may still be missing; do not rely on their Start having run.
    virtual void Awake() {}
    // Each time the component becomes active and enabled, right after Awake the first time.
    virtual void OnEnable() {}
    // Once, before the first Update, in the first frame after the component's scene is complete (and
    // injected). Every component of the scene has had Awake by then.
    virtual void Start() {}
    // Every frame while active and enabled, after Start.
    virtual void Update() {}
    // Every frame after routines and tweens have advanced.
    virtual void LateUpdate() {}
    // Every fixed time step (Time::FixedDeltaTime of game time), before Update.
    virtual void FixedUpdate() {}
    // Each time the component stops being active and enabled, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, when the component or its object is removed, if Awake ran. Do not start routines here.
    virtual void OnDestroy() {}
    // When the application is paused or resumed, loses or gets the focus, or quits; called on every
    // active and enabled component.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Engine::GameObject;
    friend class Engine::Transform;
    friend class Lifecycle;
    friend class RoutineScheduler;

    void DestroyNow() override;

    Engine::GameObject* _gameObject = nullptr;
    const void* _typeTag = nullptr;
    bool _enabled = true;
    bool _isTransform = false;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroying = false;
    std::int32_t _updateSlot = -1;
    std::int32_t _startSlot = -1;
    std::vector<RoutineHandle> _routines;
};

}  // namespace Korvel::Engine
