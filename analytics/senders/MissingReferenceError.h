#pragma once

#include <stdexcept>

namespace Korvel::Analytics {

// A required scene reference was not set; the message names the field.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Korvel::Analytics
