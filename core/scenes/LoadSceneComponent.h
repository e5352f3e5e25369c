#pragma once

#include "engine/objects/Component.h"
#include "engine/scenes/AsyncOperation.h"
#include "engine/scenes/LoadSceneMode.h"

#include <string>
#include <string_view>

namespace Korvel::Core {

// Loads and unloads scenes by name for controls and scene wiring: the forms without a name use the
// configured scene and mode, the forms with a name and no mode load in place of all scenes.
class LoadSceneComponent : public Engine::Component {
public:
    virtual void LoadScene();
    virtual void LoadScene(std::string_view sceneName);
    // The switch happens at the end of the frame.
    virtual void LoadScene(std::string_view sceneName, Engine::LoadSceneMode loadSceneMode);
    virtual void LoadSceneAsync();
    virtual void LoadSceneAsync(std::string_view sceneName);
    virtual Engine::AsyncOperation LoadSceneAsync(std::string_view sceneName,
                                                  Engine::LoadSceneMode loadSceneMode);
    virtual void UnloadScene();
    virtual Engine::AsyncOperation UnloadScene(std::string_view sceneName);

    const std::string& SceneName() const { return _sceneName; }
    void SetSceneName(std::string name) { _sceneName = std::move(name); }
    Engine::LoadSceneMode Mode() const { return _loadSceneMode; }
    void SetLoadSceneMode(Engine::LoadSceneMode mode) { _loadSceneMode = mode; }

private:
    std::string _sceneName;
    Engine::LoadSceneMode _loadSceneMode = Engine::LoadSceneMode::Single;
};

}  // namespace Korvel::Core
