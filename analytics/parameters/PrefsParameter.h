#pragma once

#include "analytics/parameters/Parameter.h"
#include "analytics/parameters/PrefsType.h"

#include <cstdint>
#include <string>

namespace Korvel::Analytics {

// A value from the stored settings: an integer or float plus an offset (the 0-based level number sent
// 1-based), a string, or a flag stored as 1 / 0 and sent as "True" / "False".
class PrefsParameter : public Parameter {
public:
    std::optional<std::string> Value() const override { return GetValueFromPrefs(); }
    // The stored value under the key, or the kind's default when the key is absent, as text.
    std::string GetValueFromPrefs() const;

    // Adds "prefsPropertyName", "prefsType" ("Int", "String", "Float", "Bool"), the defaults
    // "boolDefault", "intDefault", "floatDefault", "stringDefault" and the offsets "intOffset",
    // "floatOffset".
    void Read(Engine::JsonReader& reader) override;

private:
    std::string _prefsPropertyName = "Property";
    PrefsType _type = PrefsType::Int;
    bool _boolDefault = false;
    std::int32_t _intDefault = 0;
    float _floatDefault = 0;
    std::string _stringDefault;
    std::int32_t _intOffset = 0;
    float _floatOffset = 0;
};

}  // namespace Korvel::Analytics
