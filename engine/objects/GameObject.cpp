/*
 * Builds and maintains the tree of game objects: a parent, or the scene for a root, owns each
 * object through a unique_ptr, and each object owns its components. _activeInHierarchy caches
 * whether an object and its ancestors are all switched on, so a change of switch or parent must
 * pass through RefreshActiveInHierarchy, which walks down the tree. Hooks are delivered through
 * Lifecycle and may change the tree while it is being walked, which is why loops here use indices
 * or copied lists.
 */
#include "engine/objects/GameObject.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/Lifecycle.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneSet.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::Engine {
namespace {

// Parents come before their children, and the root is the first entry.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        CollectSubtree(root.Child(i), out);
}

}  // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Engine::Transform> transform)
    : _name(std::move(name)), _transform(transform.get()) {
    // The transform is wired here rather than through Attach, so it is the first component and
    // gets no Awake.
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, std::unique_ptr<Engine::Transform> transform,
                               Engine::Transform* parent) {
    if (parent) {
        GameObject& parentObject = parent->GameObject();
        return CreateIn(parentObject.GetScene(), std::move(name), std::move(transform), &parentObject);
    }
    return CreateIn(Runtime::Current().Scenes().CreationScene(), std::move(name), std::move(transform),
                    nullptr);
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name, std::unique_ptr<Engine::Transform> transform,
                                 GameObject* parent) {
    std::unique_ptr<GameObject> created(new GameObject(std::move(name), std::move(transform)));
    GameObject& result = *created;
    result._scene = &scene;
    if (parent) {
        result._parent = parent;
        // A new object has its own switch on, so its state is simply the parent's; under an
        // inactive parent it starts inactive.
        result._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(created));
    } else {
        scene._roots.push_back(std::move(created));
    }
    return result;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    // The lambda takes itself as a parameter so it can recurse. An inactive object ends the search
    // of its whole branch, and once a match is found the remaining calls return at once.
    auto search = [&](auto& self, GameObject& candidate) -> void {
        if (found || !candidate._activeInHierarchy)
            return;
        if (candidate._name == name) {
            found = &candidate;
            return;
        }
        for (const auto& child : candidate._children)
            self(self, *child);
    };
    Runtime::Current().Scenes().ForEachScene([&](Scene& scene) {
        for (const auto& root : scene._roots)
            search(search, *root);
    });
    return found;
}

Scene& GameObject::GetScene() const {
    return *_scene;
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent the switch is still stored, but no hook runs until the parent
    // becomes active.
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    ApplyActiveInHierarchy(_activeSelf && (!_parent || _parent->_activeInHierarchy));
}

void GameObject::ApplyActiveInHierarchy(bool active) {
    if (_activeInHierarchy == active || _destroying)
        return;
    _activeInHierarchy = active;
    Lifecycle& lifecycle = Runtime::Current().Objects();
    // A hook may switch the object again; the nested call then finishes the work.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy == active; ++i) {
        Component& component = *_components[i];
        if (component._isTransform || component._destroying)
            continue;
        if (active) {
            lifecycle.Activate(component);
        } else {
            lifecycle.Disable(component);
        }
    }
    if (_activeInHierarchy != active)
        return;
    // Disabling a component leaves its routines running, but switching the object off ends them,
    // including those of components that were already disabled.
    if (!active) {
        for (std::size_t i = 0; i < _components.size(); ++i)
            _components[i]->StopAllRoutines();
    }
    // Hooks below may add or move children, so the walk uses a copy. A child moved elsewhere is
    // skipped, as Reparent has already refreshed it.
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    for (GameObject* child : children) {
        if (child->_parent == this)
            child->RefreshActiveInHierarchy();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (_destroying)
        throw std::logic_error("Cannot add a component to an object being destroyed: " + _name);
    // The reference is taken before the move, and _gameObject is set before Activate so that Awake
    // can reach the object and its transform.
    Component& added = *component;
    added._gameObject = this;
    _components.push_back(std::move(component));
    if (_activeInHierarchy)
        Runtime::Current().Objects().Activate(added);
}

void GameObject::RemoveComponent(Component& component) {
    auto found = std::find_if(_components.begin(), _components.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (found != _components.end())
        _components.erase(found);
}

void GameObject::DestroyNow() {
    if (_destroying)
        return;
    Lifecycle& lifecycle = Runtime::Current().Objects();
    // Destruction runs in passes over the whole subtree: disable, mark, notify, declare dead,
    // free. No memory is released before the last pass, so an OnDestroy hook can still reach the
    // other objects of the subtree.
    std::vector<GameObject*> subtree;
    CollectSubtree(*this, subtree);
    if (_activeInHierarchy) {
        for (GameObject* object : subtree) {
            for (std::size_t i = 0; i < object->_components.size(); ++i) {
                lifecycle.Disable(*object->_components[i]);
            }
        }
    }
    // Everything is marked before the first OnDestroy. From then on Attach throws, and
    // StartRoutine and Enable refuse, so a hook cannot revive a part of the dying tree.
    for (GameObject* object : subtree) {
        object->_destroying = true;
        for (const auto& component : object->_components) {
            component->_destroying = true;
            component->StopAllRoutines();
        }
    }
    for (GameObject* object : subtree) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            if (!component._isTransform)
                lifecycle.NotifyDestroy(component);
        }
    }
    for (GameObject* object : subtree) {
        for (const auto& component : object->_components)
            component->MarkDead();
        object->MarkDead();
    }
    // The returned owner is dropped at once, which deletes this object and, through _children, its
    // descendants. No member may be touched afterwards.
    DetachFromOwner();  // frees the subtree
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    // The owning list is chosen from _parent and _scene, so both must still hold their old values
    // when this is called.
    auto& owners = _parent ? _parent->_children : _scene->_roots;
    auto found =
        std::find_if(owners.begin(), owners.end(), [this](const auto& owned) { return owned.get() == this; });
    if (found == owners.end())
        return nullptr;
    std::unique_ptr<GameObject> self = std::move(*found);
    owners.erase(found);
    return self;
}

void GameObject::Reparent(GameObject* newParent, Scene& scene) {
    // Detaching comes before _parent changes, and the local owner keeps the object alive between
    // the two lists.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(std::move(self));
    } else {
        scene._roots.push_back(std::move(self));
    }
    // Descendants carry their own scene pointer, so the whole subtree is updated, and before the
    // refresh, so that hooks see the new scene.
    std::vector<GameObject*> subtree;
    CollectSubtree(*this, subtree);
    for (GameObject* object : subtree)
        object->_scene = &scene;
    RefreshActiveInHierarchy();
}

bool GameObject::IsDescendantOf(const GameObject& other) const {
    // The walk starts at the parent, so an object is not its own descendant.
    for (const GameObject* up = _parent; up; up = up->_parent) {
        if (up == &other)
            return true;
    }
    return false;
}

}  // namespace Korvel::Engine
