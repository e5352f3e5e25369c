#pragma once

#include <string>

namespace Korvel::Analytics {

// A fixed key and value a sender component adds to its event.
class AdditionalParameter {
public:
    AdditionalParameter(std::string key, std::string value)
        : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }

private:
    std::string _key;
    std::string _value;
};

}  // namespace Korvel::Analytics
