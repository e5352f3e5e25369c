#pragma once

#include <string>
#include <string_view>

namespace Korvel::Tools::Level {

// "path": {"rows": [...], "margin": 1, "from": [x, y], "to": [x, y]} in, {"path": [[x, y], ...]} out,
// the game's connection search on that grid; an empty list when there is no path.
std::string AnswerPathQuery(std::string_view line);

}  // namespace Korvel::Tools::Level
