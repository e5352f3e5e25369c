#pragma once

#include <stdexcept>
#include <string>

namespace Korvel::Core {

// A required argument was absent (a null pointer, an empty function). Names the parameter, since the
// caller is the one to fix.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& paramName);
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Korvel::Core
