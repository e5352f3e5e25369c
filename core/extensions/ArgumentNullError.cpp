/*
 * Builds the message from the parameter name: "elements" gives "Value cannot be null. (Parameter
 * 'elements')".
 */
#include "core/extensions/ArgumentNullError.h"

namespace Korvel::Core {

ArgumentNullError::ArgumentNullError(const std::string& paramName)
    : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

}  // namespace Korvel::Core
