/*
 * Maps the exact, case-sensitive names Int, String, Float and Bool to their PrefsType; other text,
 * such as "int", gives nullopt.
 */
#include "analytics/parameters/PrefsType.h"

namespace Korvel::Analytics {

std::optional<PrefsType> PrefsTypeFromName(std::string_view name) {
    if (name == "Int") {
        return PrefsType::Int;
    }
    if (name == "String") {
        return PrefsType::String;
    }
    if (name == "Float") {
        return PrefsType::Float;
    }
    if (name == "Bool") {
        return PrefsType::Bool;
    }
    return std::nullopt;
}

}  // namespace Korvel::Analytics
