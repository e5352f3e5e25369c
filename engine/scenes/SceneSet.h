#pragma once

#include "engine/loop/HookList.h"
#include "engine/scenes/AsyncOperation.h"
#include "engine/scenes/LoadSceneMode.h"
#include "engine/scenes/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

// The runtime's scenes: the registered builders, the loaded scenes in load order, the persistent scene
// and the loads and unloads waiting for the end of the frame. SceneManager is its static front for game
// code.
//
// A load builds the scene at the end of the frame it was requested in (an asynchronous one a frame
// later, its progress at 0.5 meanwhile): a single load first makes the new scene active and unloads the
// others, then runs the builder (every Awake and OnEnable of the scene run there), then the built hooks
// (dependency injection), then the loaded listeners. Start of the scene's components follows in the next
// frame.
class SceneSet {
public:
    using Builder = std::function<void(Scene&)>;

    SceneSet();
    ~SceneSet();
    SceneSet(const SceneSet&) = delete;
    SceneSet& operator=(const SceneSet&) = delete;

    // Registers a scene under the next build index, which it returns. A name registered twice is a
    // programming error (std::invalid_argument).
    int Register(std::string name, Builder builder);

    void Load(std::string_view name, LoadSceneMode mode);
    void Load(int buildIndex, LoadSceneMode mode);
    AsyncOperation LoadAsync(std::string_view name, LoadSceneMode mode);
    AsyncOperation LoadAsync(int buildIndex, LoadSceneMode mode);
    AsyncOperation UnloadAsync(std::string_view name);

    // The build index of the registered scene of that name; -1 for none.
    int IndexOf(std::string_view name) const;
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene);
    Scene* FindLoaded(std::string_view name) const;
    std::size_t LoadedCount() const { return _loaded.size(); }
    Scene& LoadedAt(std::size_t index) const { return *_loaded.at(index); }
    Scene& PersistentScene() const { return *_persistent; }
    // Where a new root object goes: the scene being built, or the active scene.
    Scene& CreationScene() const { return _building ? *_building : *_active; }

    Connection AddLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
        return _loadedListeners.Add(std::move(listener));
    }
    Connection AddUnloadedListener(std::function<void(Scene&)> listener) {
        return _unloadedListeners.Add(std::move(listener));
    }
    // Runs right after a scene's builder, before its components start: the injection point.
    Connection AddBuiltHook(std::function<void(Scene&)> hook) { return _builtHooks.Add(std::move(hook)); }

    // The loaded scenes, then the persistent one.
    template <class F>
    void ForEachScene(F&& visit) const {
        for (const auto& scene : _loaded)
            visit(*scene);
        visit(*_persistent);
    }

    // End of frame: performs the loads and unloads that are due.
    void ProcessPending();
    // Runtime shutdown: every scene, the persistent one last.
    void UnloadEverything();

private:
    struct Request {
        bool unload = false;
        int buildIndex = -1;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool async = false;
        bool waited = false;
        AsyncOperation operation;
    };
    struct Registration {
        std::string name;
        Builder builder;
    };

    void Perform(const Request& request);
    void Build(int buildIndex, LoadSceneMode mode);
    void Unload(Scene& scene);

    std::vector<Registration> _registered;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<Request> _pending;
    HookList<Scene&, LoadSceneMode> _loadedListeners;
    HookList<Scene&> _unloadedListeners;
    HookList<Scene&> _builtHooks;
};

}  // namespace Korvel::Engine
