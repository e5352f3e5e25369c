#pragma once

#include "engine/objects/Object.h"

#include <memory>

namespace Korvel::Engine {

// A weak reference to a game object or component: reads as null once the object has been destroyed, so
// that code running later (tweens, routines, listeners) never touches freed memory.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T& object) : _object(&object), _life(static_cast<const Object&>(object).LifeToken()) {}
    ObjectRef(T* object) {
        if (object)
            *this = ObjectRef(*object);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {}

    // The object, or null when there is none or it has been destroyed.
    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    std::shared_ptr<const Object::Life> _life;
};

}  // namespace Korvel::Engine
