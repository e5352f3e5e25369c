#pragma once

#include "analytics/parameters/Parameter.h"

namespace Korvel::Analytics {

// A fixed text, set in the asset or by code.
class ManualParameter : public Parameter {
public:
    std::optional<std::string> Value() const override { return _value; }
    void SetValue(std::optional<std::string> value) override { _value = value.value_or(""); }

    // Adds "value".
    void Read(Engine::JsonReader& reader) override;

private:
    std::string _value = "Value";
};

}  // namespace Korvel::Analytics
