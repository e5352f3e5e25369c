#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Trs.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

#include <cstddef>

namespace Korvel::Engine {

// Position, rotation and scale of a game object relative to its parent, and the object's place in the
// hierarchy. Every game object has exactly one, made with the object; derived kinds (the UI's rectangle
// transform) are chosen at GameObject::Create. World values are composed from the parents on demand.
class Transform : public Component {
public:
    Transform() { _isTransform = true; }

    Vector3 LocalPosition() const { return _local.position; }
    void SetLocalPosition(Vector3 position) { _local.position = position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    void SetLocalRotation(Quaternion rotation) { _local.rotation = rotation; }
    Vector3 LocalScale() const { return _local.scale; }
    void SetLocalScale(Vector3 scale) { _local.scale = scale; }
    Vector3 LocalEulerAngles() const { return _local.rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _local.rotation = Quaternion::Euler(degrees); }

    Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as far as scales compose without shear.
    Vector3 LossyScale() const { return World().scale; }

    // The placement in world space, composed from the parents.
    Trs World() const;
    Vector3 TransformPoint(Vector3 local) const { return World().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return World().InverseTransformPoint(world); }

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene; keepWorld keeps its world
    // placement, otherwise the local values stay as they are. A parent below the object itself is a
    // programming error (std::invalid_argument).
    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    Transform& Root() const;

private:
    Trs _local;
};

}  // namespace Korvel::Engine
