#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvel::Engine {

class Scene;

// A named node of a scene: it owns its transform, its components and its children, and can be switched
// on and off. Switching runs OnEnable / OnDisable down the tree for the components that change state and
// stops the routines of everything switched off. Lookups by type find derived kinds and interfaces too;
// declaring a component class final makes GetComponent for it a plain tag comparison.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Makes an active object: a child of parent when given, otherwise a root of the scene being built, or
    // else of the active scene. TTransform picks the transform kind (a UI rectangle transform, say).
    template <class TTransform = Engine::Transform>
    static GameObject& Create(std::string name, Engine::Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Engine::Transform, TTransform>, "TTransform must be a Transform");
        return Create(std::move(name), NewTransform<TTransform>(), parent);
    }

    // The first active object of that name in the loaded scenes and the persistent scene, or null.
    static GameObject* Find(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Engine::Transform& Transform() const { return *_transform; }
    Scene& GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }

    // Adds a component built from args. On an active object its Awake and OnEnable run before this
    // returns; its Start runs in the Start phase of the next frame.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        static_assert(!std::is_base_of_v<Engine::Transform, T>, "the transform is chosen at Create");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->_typeTag = &ComponentTypeTag<T>::id;
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        // A final class has no derived kinds: comparing type tags finds it without any cast.
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            for (const auto& component : _components) {
                if (component->_typeTag == &ComponentTypeTag<T>::id)
                    return static_cast<T*>(component.get());
            }
        } else {
            for (const auto& component : _components) {
                if (auto* match = dynamic_cast<T*>(component.get()))
                    return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        return found;
    }
    // Each component in order, without collecting them (the render pass's walk, every frame).
    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : _components)
            visit(*component);
    }
    // This object and its descendants, depth first; inactive ones only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

private:
    friend class Object;
    friend class Component;
    friend class Engine::Transform;
    friend class Scene;
    friend class Lifecycle;

    GameObject(std::string name, std::unique_ptr<Engine::Transform> transform);
    template <class TTransform>
    static std::unique_ptr<Engine::Transform> NewTransform() {
        auto transform = std::make_unique<TTransform>();
        transform->_typeTag = &ComponentTypeTag<TTransform>::id;
        return transform;
    }
    static GameObject& Create(std::string name, std::unique_ptr<Engine::Transform> transform,
                              Engine::Transform* parent);
    static GameObject& CreateIn(Scene& scene, std::string name, std::unique_ptr<Engine::Transform> transform,
                                GameObject* parent);

    void Attach(std::unique_ptr<Component> component);
    void DestroyNow() override;
    void RemoveComponent(Component& component);
    // Moves this object under newParent (null: a root of scene).
    void Reparent(GameObject* newParent, Scene& scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void RefreshActiveInHierarchy();
    void ApplyActiveInHierarchy(bool active);
    bool IsDescendantOf(const GameObject& other) const;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        for (const auto& child : _children)
            child->CollectInChildren(found, includeInactive);
    }

    std::string _name;
    Engine::Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;  // the transform first
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    Scene* _scene = nullptr;  // the scene it belongs to
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
};

}  // namespace Korvel::Engine
