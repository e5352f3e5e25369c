#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/IHitTarget.h"
#include "engine/math/Vector2.h"

namespace Korvel::Engine {

class Camera;

// Finds the top-most target under a screen point: UI targets first, then world targets; within a
// space the highest HitOrder wins, and among equal orders the one registered last.
class HitTester {
  public:
    // Keeps a target registered while it lives; safe to outlive the tester.
    class [[nodiscard]] Registration {
      public:
        Registration() = default;
        ~Registration();
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        void Reset();

      private:
        friend class HitTester;
        struct Entries;
        Registration(std::weak_ptr<Entries> entries, std::uint64_t id)
            : _entries(std::move(entries)), _id(id) {}
        std::weak_ptr<Entries> _entries;
        std::uint64_t _id = 0;
    };

    HitTester();
    ~HitTester();

    Registration Register(IHitTarget& target);
    // Null when no target accepting hits contains the point.
    IHitTarget* HitTest(Vector2 screenPoint, const Camera& camera) const;
    std::size_t Count() const;

  private:
    std::shared_ptr<Registration::Entries> _entries;
};

}  // namespace Korvel::Engine
