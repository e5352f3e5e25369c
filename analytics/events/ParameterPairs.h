#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Korvel::Analytics {

// Parameters a caller adds to a product event, as (key, value) pairs in the caller's order. An empty
// sequence stands for "no parameters".
using ParameterPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace Korvel::Analytics
