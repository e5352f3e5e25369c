/*
 * Turns a stored setting into text. The configured type picks the getter, default and offset that
 * take part, so those meant for other types have no effect. The setting is fetched at each read,
 * so a change shows in the next send.
 */
#include "analytics/parameters/PrefsParameter.h"

#include "engine/resources/JsonReader.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"

namespace Korvel::Analytics {

std::string PrefsParameter::GetValueFromPrefs() const {
    using Engine::StoredSettings;
    switch (_type) {
        // A stored 4 with an offset of 1 gives "5", and 2147483647 with the same offset gives
        // "-2147483648".
        case PrefsType::Int:
            // Wraps like the 32-bit addition of the stored value it mirrors, instead of overflowing.
            return std::to_string(static_cast<std::int32_t>(
                static_cast<std::uint32_t>(StoredSettings::GetInt(_prefsPropertyName, _intDefault)) +
                static_cast<std::uint32_t>(_intOffset)));
        case PrefsType::String:
            return StoredSettings::GetString(_prefsPropertyName, _stringDefault);
        case PrefsType::Float:
            return Engine::ToText(StoredSettings::GetFloat(_prefsPropertyName, _floatDefault) + _floatOffset);
        case PrefsType::Bool:
            // Only 1 counts as true, so a stored 2 gives "False"; the default passes through the
            // same encoding.
            return StoredSettings::GetInt(_prefsPropertyName, _boolDefault ? 1 : 0) == 1 ? "True" : "False";
    }
    return {};
}

void PrefsParameter::Read(Engine::JsonReader& reader) {
    Parameter::Read(reader);
    reader.Optional("prefsPropertyName", _prefsPropertyName);
    std::string type;
    // The type is read as text first, so an unknown name is reported and _type keeps its earlier
    // value, Int for a new object.
    if (reader.Optional("prefsType", type)) {
        if (std::optional<PrefsType> known = PrefsTypeFromName(type)) {
            _type = *known;
        } else {
            reader.Error("prefsType", "unknown stored-settings type \"" + type +
                                          "\" (expected Int, String, Float or Bool)");
        }
    }
    reader.Optional("boolDefault", _boolDefault);
    reader.Optional("intDefault", _intDefault);
    reader.Optional("floatDefault", _floatDefault);
    reader.Optional("stringDefault", _stringDefault);
    reader.Optional("intOffset", _intOffset);
    reader.Optional("floatOffset", _floatOffset);
}

}  // namespace Korvel::Analytics
