/*
 * Keeps a single local placement per transform and derives world values by walking up the parents
 * on each call, so nothing cached can go stale. The parent links belong to the game objects, and
 * the hierarchy methods here go through them.
 */
#include "engine/objects/Transform.h"

#include "engine/objects/GameObject.h"

#include <stdexcept>

namespace Korvel::Engine {

Trs Transform::World() const {
    const Transform* parent = Parent();
    return parent ? parent->World().Compose(_local) : _local;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    _local.position = parent ? parent->World().InverseTransformPoint(position) : position;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // Takes the parent's turn off the wanted one: under a parent at 90 degrees about z, a world
    // angle of 120 is stored as 30.
    _local.rotation = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

Transform* Transform::Parent() const {
    Engine::GameObject* parent = GameObject().Parent();
    return parent ? &parent->Transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    Engine::GameObject& self = GameObject();
    Engine::GameObject* newParent = parent ? &parent->GameObject() : nullptr;
    if (newParent == self.Parent())
        return;
    if (newParent && (newParent == &self || newParent->IsDescendantOf(self))) {
        throw std::invalid_argument("A transform cannot become a child of itself or of its descendants");
    }
    // Must be read before Reparent, since World follows the parent link that Reparent changes.
    Trs world = World();
    self.Reparent(newParent, newParent ? newParent->GetScene() : self.GetScene());
    if (keepWorld)
        _local = parent ? parent->World().Relative(world) : world;
}

std::size_t Transform::ChildCount() const {
    return GameObject().ChildCount();
}

Transform& Transform::GetChild(std::size_t index) const {
    return GameObject().Child(index).Transform();
}

Transform& Transform::Root() const {
    const Engine::GameObject* top = &GameObject();
    while (top->Parent())
        top = top->Parent();
    return top->Transform();
}

}  // namespace Korvel::Engine
