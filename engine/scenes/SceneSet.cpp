/*
 * Queues scene loads and unloads and carries them out together in ProcessPending, apart from the
 * calls that ask for them. The request methods check their argument and append to _pending;
 * ProcessPending swaps that list out and hands each due request to Perform, which ends in Build or
 * Unload. Both of these work on _loaded, which owns the scenes, and on _active, which points at
 * one of them. Outside shutdown at least one scene stays loaded, so there is an active scene to
 * dereference.
 */
#include "engine/scenes/SceneSet.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <exception>
#include <stdexcept>

namespace Korvel::Engine {
namespace {

constexpr const char* DEFAULT_SCENE_NAME = "Default";
constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";
constexpr float ASYNC_HALFWAY = 0.5f;

}  // namespace

SceneSet::SceneSet() : _persistent(std::make_unique<Scene>(PERSISTENT_SCENE_NAME, -1)) {
    // Objects made before the first load (tests, tools) live in an unnamed default scene.
    _loaded.push_back(std::make_unique<Scene>(DEFAULT_SCENE_NAME, -1));
    _loaded.back()->_loaded = true;
    // The persistent scene stays outside _loaded, so neither a single load nor an unload by name
    // can reach it.
    _persistent->_loaded = true;
    _active = _loaded.back().get();
}

SceneSet::~SceneSet() = default;

int SceneSet::Register(std::string name, Builder builder) {
    if (IndexOf(name) >= 0)
        throw std::invalid_argument("A scene of this name is registered already: " + name);
    _registered.push_back({std::move(name), std::move(builder)});
    // The build index is the position in the list: the first scene gets 0. Nothing is removed from
    // the list, so an index stays valid.
    return static_cast<int>(_registered.size()) - 1;
}

int SceneSet::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _registered.size(); ++i) {
        if (_registered[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void SceneSet::Load(std::string_view name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error(Format(
            "<b>[SceneManager]</b> Cannot load scene '{0}': no scene of that name is registered", name));
        return;
    }
    Load(index, mode);
}

void SceneSet::Load(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_registered.size())) {
        Log::Error(
            Format("<b>[SceneManager]</b> Cannot load scene {0}: no scene has that build index", buildIndex));
        return;
    }
    Request request;
    request.buildIndex = buildIndex;
    request.mode = mode;
    // Only queued: the range check above still holds when the request is performed, since the
    // registered list does not shrink.
    _pending.push_back(std::move(request));
}

AsyncOperation SceneSet::LoadAsync(std::string_view name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error(Format(
            "<b>[SceneManager]</b> Cannot load scene '{0}': no scene of that name is registered", name));
        return AsyncOperation::Completed();
    }
    return LoadAsync(index, mode);
}

AsyncOperation SceneSet::LoadAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_registered.size())) {
        Log::Error(
            Format("<b>[SceneManager]</b> Cannot load scene {0}: no scene has that build index", buildIndex));
        return AsyncOperation::Completed();
    }
    Request request;
    request.buildIndex = buildIndex;
    request.mode = mode;
    request.async = true;
    // Copied before the request is moved away. Both copies share one state, so completing the
    // queued one also completes the caller's.
    AsyncOperation operation = request.operation;
    _pending.push_back(std::move(request));
    return operation;
}

AsyncOperation SceneSet::UnloadAsync(std::string_view name) {
    if (!FindLoaded(name)) {
        Log::Error(Format("<b>[SceneManager]</b> Cannot unload scene '{0}': it is not loaded", name));
        return AsyncOperation::Completed();
    }
    Request request;
    request.unload = true;
    // The name is kept rather than a pointer, because an earlier request may destroy the scene
    // before this one's turn; Perform looks it up again.
    request.name = std::string(name);
    request.async = true;
    AsyncOperation operation = request.operation;
    _pending.push_back(std::move(request));
    return operation;
}

void SceneSet::SetActiveScene(Scene& scene) {
    for (const auto& loaded : _loaded) {
        if (loaded.get() == &scene) {
            _active = &scene;
            return;
        }
    }
    Log::Error("<b>[SceneManager]</b> Only a loaded scene can be the active scene: " + scene.Name());
}

Scene* SceneSet::FindLoaded(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->Name() == name)
            return scene.get();
    }
    return nullptr;
}

void SceneSet::ProcessPending() {
    std::vector<Request> due;
    // With _pending emptied first, a builder or listener can request further loads without
    // changing the vector this loop walks. An asynchronous load requested in frame 10 is set to
    // 0.5 at the end of frame 10, then built and completed at the end of frame 11.
    due.swap(_pending);
    std::vector<Request> later;
    for (Request& request : due) {
        // Asynchronous requests show progress for one frame before they take effect.
        if (request.async && !request.unload && !request.waited) {
            request.waited = true;
            request.operation.SetProgress(ASYNC_HALFWAY);
            later.push_back(std::move(request));
            continue;
        }
        Perform(request);
        // Completed even when Perform found nothing to do or the builder failed, so a routine
        // awaiting the operation does not wait forever.
        request.operation.Complete();
    }
    // Requests made while performing these wait for the next frame, after the ones still in progress.
    later.insert(later.end(), std::make_move_iterator(_pending.begin()),
                 std::make_move_iterator(_pending.end()));
    _pending.swap(later);
}

void SceneSet::Perform(const Request& request) {
    if (!request.unload) {
        Build(request.buildIndex, request.mode);
        return;
    }
    Scene* scene = FindLoaded(request.name);
    if (!scene)
        return;  // gone with a single load meanwhile
    // Refused because Unload would leave no scene to become the active one.
    if (_loaded.size() == 1) {
        Log::Error(Format("<b>[SceneManager]</b> Cannot unload scene '{0}': it is the only loaded scene",
                          request.name));
        return;
    }
    Unload(*scene);
}

void SceneSet::Build(int buildIndex, LoadSceneMode mode) {
    // A copy: the builder may register further scenes while it runs.
    Registration registration = _registered[static_cast<std::size_t>(buildIndex)];
    // Added before the others are unloaded, so _loaded does not run empty. In a single load the
    // new scene is also active by then, so root objects made in the old scenes' OnDestroy go to
    // it.
    _loaded.push_back(std::make_unique<Scene>(registration.name, buildIndex));
    Scene& scene = *_loaded.back();
    if (mode == LoadSceneMode::Single) {
        _active = &scene;
        // Gathered first, since Unload erases from _loaded and would invalidate an iterator over
        // it.
        std::vector<Scene*> others;
        for (const auto& loaded : _loaded) {
            if (loaded.get() != &scene)
                others.push_back(loaded.get());
        }
        for (Scene* other : others)
            Unload(*other);
    }
    // Sends new root objects to this scene while the builder runs; in an additive load the active
    // scene is a different one.
    _building = &scene;
    // After a std::exception the scene stays loaded with whatever the builder had made, and the
    // hooks and listeners below still run.
    try {
        registration.builder(scene);
    } catch (const std::exception& error) {
        Log::Error(
            Format("<b>[SceneManager]</b> Building scene '{0}' failed: {1}", scene.Name(), error.what()));
    }
    _building = nullptr;
    scene._loaded = true;
    _builtHooks.Invoke(scene);
    _loadedListeners.Invoke(scene, mode);
}

void SceneSet::Unload(Scene& scene) {
    // The objects go first, then the listeners are told while the scene itself still exists. The
    // erase destroys it, so afterwards only its address is compared.
    scene.DestroyAllObjects();
    scene._loaded = false;
    _unloadedListeners.Invoke(scene);
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
    if (_active == &scene)
        _active = _loaded.empty() ? nullptr : _loaded.front().get();
}

void SceneSet::UnloadEverything() {
    _pending.clear();
    // Taken from the back: with A, B and C loaded and C active, C goes first and A becomes active.
    // Once A is gone too, the persistent scene takes over that role.
    while (!_loaded.empty()) {
        Unload(*_loaded.back());
        // Objects made during the teardown still find a scene.
        if (!_active)
            _active = _persistent.get();
    }
    _persistent->DestroyAllObjects();
}

}  // namespace Korvel::Engine
