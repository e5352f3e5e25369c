#pragma once

#include "core/lifetime/RunScope.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitCondition.h"
#include "engine/world/World.h"

#include <concepts>
#include <mutex>
#include <string>
#include <string_view>

namespace Korvel::Core {

// A type whose component exists once for the whole run. It states its full name with dots, as the
// warning shows it: static constexpr std::string_view FULL_NAME = "Korvel.Ads.AdsManager", and may
// state SHORT_NAME for the object's name.
template <class T>
concept NamedSingleton = requires {
    { T::FULL_NAME } -> std::convertible_to<std::string_view>;
};

// Base of the components that exist once per run and are reachable from anywhere (class AdsManager :
// public SingletonBehaviour<AdsManager>). Instance finds or creates the single component and keeps it
// across scene loads; a second object of the type discards its component; once an instance is destroyed
// or the application quits, Instance refuses for the rest of the run. WaitInit lets routines wait until
// the instance has run Initialize().
//
// Deriving classes that override Awake, OnDestroy or OnApplicationQuit call the base first.
template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    // The single instance, found among the loaded objects or made on a new root object named
    // "<short name> (Singleton)"; null, with a warning, once the type is shutting down. Safe to call from
    // any thread, but objects are only made on the main thread's frame.
    static T* Instance() {
        static_assert(NamedSingleton<T>, "a singleton type states its FULL_NAME");
        Shared& shared = State();
        std::lock_guard lock(shared.lock);
        shared.StartRunIfNew();
        if (shared.shuttingDown) {
            Engine::Log::Warning("[Singleton] Instance '" + std::string(T::FULL_NAME) +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        if (!shared.instance)
            shared.instance = Engine::Object::FindObjectOfType<T>();
        if (!shared.instance) {
            Engine::GameObject& created = Engine::GameObject::Create(ShortName() + " (Singleton)");
            shared.instance = created.AddComponent<T>();
            created.Transform().SetParent(nullptr);
            Engine::Object::DontDestroyOnLoad(created);
        }
        return shared.instance.Get();
    }

    // Over on the first frame on which the instance exists and has been initialized; never creates it.
    static Engine::WaitCondition WaitInit() {
        return Engine::WaitCondition([] {
            Shared& shared = State();
            std::lock_guard lock(shared.lock);
            return shared.instance && shared.initialized;
        });
    }

    // T::SHORT_NAME when it states one, otherwise the full name without its namespaces ("AdsManager").
    static std::string ShortName() {
        if constexpr (requires { T::SHORT_NAME; })
            return std::string(T::SHORT_NAME);
        std::string_view full = T::FULL_NAME;
        std::size_t dot = full.rfind('.');
        return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
    }

protected:
    // Registers this component, or discards it when another one is registered already.
    void Awake() override {
        {
            Shared& shared = State();
            std::lock_guard lock(shared.lock);
            shared.StartRunIfNew();
            if (shared.instance && shared.instance.Get() != this) {
                _discarded = true;
                Engine::Object::Destroy(*this);
                Engine::Log::Error("An instance of this singleton already exists.", &GameObject());
                return;
            }
            shared.instance = static_cast<T&>(*this);
            Engine::Object::DontDestroyOnLoad(GameObject());
        }
        StartRoutine(Initialize());
    }

    // Started when the instance registers; the base marks the type initialized at its first step. An
    // override does its own start-up and then co_awaits SingletonBehaviour<T>::Initialize().
    virtual Engine::Routine Initialize() {
        MarkInitialized();
        co_return;
    }

    // The registered instance going away ends the type's run. A discarded duplicate leaves the registered
    // instance alone, so that reloading a scene that holds one does not shut the type down.
    void OnDestroy() override {
        if (!_discarded)
            ShutDown();
    }

    void OnApplicationQuit() override { ShutDown(); }

private:
    struct Shared {
        std::recursive_mutex lock;  // reentrant: T's own Awake may ask for Instance while it is made
        bool shuttingDown = false;
        bool initialized = false;
        Engine::ObjectRef<T> instance;
        RunScope run;

        void StartRunIfNew() {
            if (run.Continue())
                return;
            shuttingDown = false;
            initialized = false;
            instance = nullptr;
        }
    };

    // Kept by the current world, one set per T.
    static Shared& State() { return Engine::World::Current().Get<Shared>(); }

    static void MarkInitialized() {
        Shared& shared = State();
        std::lock_guard lock(shared.lock);
        shared.initialized = true;
    }

    static void ShutDown() {
        Shared& shared = State();
        std::lock_guard lock(shared.lock);
        shared.shuttingDown = true;
        shared.instance = nullptr;
    }

    bool _discarded = false;
};

}  // namespace Korvel::Core
