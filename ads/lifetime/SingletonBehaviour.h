#pragma once

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitCondition.h"

#include <mutex>
#include <string>

namespace Korvel::Ads {

// The single-instance component base of the ad services, until the application foundation's own
// (core/lifetime) lands; it keeps the same surface so that switching is a change of base. Instance finds
// the component among the loaded objects or makes a persistent "<name> (Singleton)" object for it; a
// second component of the type removes itself; once an instance is destroyed or the application quits,
// Instance answers null. T states FULL_NAME ("Korvel.Ads.AdsManager") and SHORT_NAME ("AdsManager").
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T* Instance() {
        if (_shuttingDown) {
            Engine::Log::Warning(std::string("[Singleton] Instance '") + T::FULL_NAME +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard lock(_lock);
        if (_instance.Get() == nullptr) {
            _instance = Engine::Object::FindObjectOfType<T>();
        }
        if (_instance.Get() == nullptr) {
            Engine::GameObject& object =
                Engine::GameObject::Create(std::string(T::SHORT_NAME) + " (Singleton)");
            _instance = &object.AddComponent<T>();
            Engine::Object::DontDestroyOnLoad(object);
        }
        return _instance.Get();
    }

    // Over on the first frame on which the instance exists and has initialised; it makes none.
    static Engine::WaitCondition WaitInit() {
        return Engine::WaitCondition([] { return _instance.Get() != nullptr && _initialized; });
    }

    // Forgets the registration and the shut-down; for tests that run several lifetimes in one process.
    static void ResetForTests() {
        _instance = nullptr;
        _shuttingDown = false;
        _initialized = false;
    }

protected:
    void Awake() override {
        T* registered = _instance.Get();
        if (registered != nullptr && registered != this) {
            _discarded = true;
            Engine::Object::Destroy(*this);
            Engine::Log::Error("An instance of this singleton already exists.", &GameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        if (GameObject().Parent() == nullptr) {
            Engine::Object::DontDestroyOnLoad(GameObject());
        }
        (void)StartRoutine(Initialize());
    }

    virtual Engine::Routine Initialize() {
        _initialized = true;
        co_return;
    }

    // A discarded duplicate leaves the registered instance in place.
    void OnDestroy() override {
        if (!_discarded) {
            ShutDown();
        }
    }
    void OnApplicationQuit() override { ShutDown(); }

private:
    static void ShutDown() {
        _shuttingDown = true;
        _instance = nullptr;
    }

    bool _discarded = false;

    static inline std::mutex _lock;
    static inline bool _shuttingDown = false;
    static inline bool _initialized = false;
    static inline Engine::ObjectRef<T> _instance;
};

}  // namespace Korvel::Ads
