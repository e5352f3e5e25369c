#pragma once

#include <string>

namespace Korvel::Engine {

// One header line of an HTTP message, kept in the order it was written.
struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

}  // namespace Korvel::Engine
