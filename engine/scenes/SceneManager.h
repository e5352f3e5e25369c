#pragma once

#include "engine/scenes/AsyncOperation.h"
#include "engine/scenes/LoadSceneMode.h"
#include "engine/scenes/Scene.h"
#include "engine/signals/Connection.h"

#include <functional>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// Scene loading for game code, on the current runtime's scenes (see SceneSet for the timing). Loading a
// name or index that is not registered logs an error and does nothing; the asynchronous forms then return
// an operation that is already done.
class SceneManager {
public:
    static int AddScene(std::string name, std::function<void(Scene&)> builder);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // The build index of the registered scene of that name; -1 for none.
    static int BuildIndexOf(std::string_view name);
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    static Scene& GetActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    static Scene& GetSceneAt(int index);

    static Connection AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static Connection AddSceneUnloadedListener(std::function<void(Scene&)> listener);
    // Runs after a scene is built and before any of its components starts (dependency injection).
    static Connection AddSceneBuiltHook(std::function<void(Scene&)> hook);
};

}  // namespace Korvel::Engine
