/*
 * Owns the root objects of a scene and destroys them in rounds until none is left.
 */
#include "engine/scenes/Scene.h"

#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

void Scene::DestroyAllObjects() {
    while (!_roots.empty()) {
        // References are gathered first because _roots changes as objects are destroyed. Each is
        // tested again before use, since destroying one object may have taken a later one of the
        // batch with it.
        std::vector<ObjectRef<GameObject>> batch;
        batch.reserve(_roots.size());
        for (const auto& root : _roots)
            batch.emplace_back(*root);
        for (const auto& root : batch) {
            if (GameObject* object = root.Get())
                Object::DestroyImmediate(*object);
        }
    }
}

}  // namespace Korvel::Engine
