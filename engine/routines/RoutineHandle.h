#pragma once

#include <cstdint>

namespace Korvel::Engine {

// Names a started routine so that its host can stop it. A handle of a routine that has ended, or a
// default one, is simply ignored.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Korvel::Engine
