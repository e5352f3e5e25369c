#pragma once

#include "engine/objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Engine {

// A loaded scene: a name, a build index and the root objects it owns. Made by the scene manager, which
// runs the registered builder on it; the persistent scene holds the objects that survive single loads.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    // True once its builder has run, until it is unloaded.
    bool IsLoaded() const { return _loaded; }

    std::size_t RootCount() const { return _roots.size(); }
    GameObject& GetRoot(std::size_t index) const { return *_roots.at(index); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // A new active root object of this scene.
    template <class TTransform = Transform>
    GameObject& CreateGameObject(std::string name) {
        return GameObject::CreateIn(*this, std::move(name), GameObject::NewTransform<TTransform>(), nullptr);
    }

private:
    friend class GameObject;
    friend class SceneSet;

    // Destroys every root object (OnDisable, OnDestroy), including any made while doing so.
    void DestroyAllObjects();

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Korvel::Engine
