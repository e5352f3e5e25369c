#pragma once

#include <cstddef>

namespace Korvel::Analytics {

class Parameter;

// Equality of parameters inside one event's own list, by key without regard to letter case: the same
// object or two absent ones are equal, one absent one is not. The hash agrees (absent hashes to 0).
// Usable as both the hash and the equality of an unordered container.
class EventParametersEqualityComparer {
public:
    bool Equals(const Parameter* left, const Parameter* right) const;
    std::size_t GetHashCode(const Parameter* parameter) const;

    bool operator()(const Parameter* left, const Parameter* right) const { return Equals(left, right); }
    std::size_t operator()(const Parameter* parameter) const { return GetHashCode(parameter); }
};

}  // namespace Korvel::Analytics
