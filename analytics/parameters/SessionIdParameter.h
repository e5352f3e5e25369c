#pragma once

#include "analytics/parameters/Parameter.h"

namespace Korvel::Analytics {

// A random id made when the asset loads, so once per run of the game: 36 characters, lower-case
// hexadecimal in groups of 8-4-4-4-12. Never stored, so every launch has a new one.
class SessionIdParameter : public Parameter {
public:
    SessionIdParameter();

    std::optional<std::string> Value() const override { return _uuid; }

private:
    std::string _uuid;
};

}  // namespace Korvel::Analytics
