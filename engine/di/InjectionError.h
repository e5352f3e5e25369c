#pragma once

#include <stdexcept>

namespace Korvel::Engine {

// A wiring mistake found by the container: a missing binding, a cycle, a binding made twice, a pool misused.
// It is a programming error, so it is thrown rather than logged.
class InjectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Korvel::Engine
