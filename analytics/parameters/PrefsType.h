#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvel::Analytics {

// The kind of value a stored-settings parameter reads.
enum class PrefsType : std::int32_t { Int = 0, String = 1, Float = 2, Bool = 3 };

std::optional<PrefsType> PrefsTypeFromName(std::string_view name);

}  // namespace Korvel::Analytics
