/*
 * Builds the readable form from the virtual Name and Value, so "tier" and "gold" give "(tier:
 * gold)".
 */
#include "analytics/services/FirebaseUserProperty.h"

namespace Korvel::Analytics {

std::string FirebaseUserProperty::ToString() const {
    return "(" + Name() + ": " + Value() + ")";
}

}  // namespace Korvel::Analytics
