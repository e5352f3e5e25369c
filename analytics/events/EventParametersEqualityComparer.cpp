/*
 * Compares and hashes parameters by key without regard to letter case, which lets a hash set keep
 * one parameter per key.
 */
#include "analytics/events/EventParametersEqualityComparer.h"

#include "analytics/parameters/Parameter.h"
#include "analytics/services/IgnoreCase.h"

namespace Korvel::Analytics {

bool EventParametersEqualityComparer::Equals(const Parameter* left, const Parameter* right) const {
    if (left == right) {
        return true;
    }
    if (left == nullptr || right == nullptr) {
        return false;
    }
    return EqualsIgnoreCase(left->Key(), right->Key());
}

std::size_t EventParametersEqualityComparer::GetHashCode(const Parameter* parameter) const {
    // An empty key shares hash 0 with null, but Equals still tells the two apart.
    return parameter == nullptr || parameter->Key().empty() ? 0 : HashIgnoreCase(parameter->Key());
}

}  // namespace Korvel::Analytics
