#pragma once

#include <string>
#include <vector>

namespace Korvel::Engine {

// Starts a program with an argument vector (arguments[0] is the program, looked up in PATH). Never
// through a shell, so no argument is ever interpreted.
class ILinkLauncher {
public:
    virtual ~ILinkLauncher() = default;
    // False when the program could not be started.
    virtual bool Launch(const std::vector<std::string>& arguments) = 0;
};

}  // namespace Korvel::Engine
