#pragma once

#include <cstddef>
#include <string_view>

namespace Korvel::Analytics {

// Comparison of keys and event names without regard to letter case. Keys are ASCII by convention
// ("kv_level_started"), so only ASCII letters fold; other bytes compare as they are.
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
// Consistent with EqualsIgnoreCase.
std::size_t HashIgnoreCase(std::string_view text);

}  // namespace Korvel::Analytics
