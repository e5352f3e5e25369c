#pragma once

#include <cstdint>
#include <memory>

namespace Korvel::Engine {

// Keeps a callback registered (a frame hook, a scene listener) for as long as it lives; destroying it or
// calling Remove unregisters the callback. Safe to outlive the list it came from.
class [[nodiscard]] HookHandle {
  public:
    class IOwner {
      public:
        virtual ~IOwner() = default;
        virtual void RemoveHook(std::uint64_t id) = 0;
    };

    HookHandle() = default;
    HookHandle(std::weak_ptr<IOwner> owner, std::uint64_t id) : _owner(std::move(owner)), _id(id) {}
    HookHandle(HookHandle&& other) noexcept : _owner(std::move(other._owner)), _id(other._id) {
        other._id = 0;
    }
    HookHandle& operator=(HookHandle&& other) noexcept {
        if (this != &other) {
            Remove();
            _owner = std::move(other._owner);
            _id = other._id;
            other._id = 0;
        }
        return *this;
    }
    ~HookHandle() { Remove(); }

    bool IsConnected() const { return _id != 0 && !_owner.expired(); }
    void Remove() {
        if (_id == 0)
            return;
        if (auto owner = _owner.lock())
            owner->RemoveHook(_id);
        _owner.reset();
        _id = 0;
    }

  private:
    std::weak_ptr<IOwner> _owner;
    std::uint64_t _id = 0;
};

}  // namespace Korvel::Engine
