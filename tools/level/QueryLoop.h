#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Korvel::Tools::Level {

// Answers a stream of queries, one JSON line in, one JSON line out, flushed at once so that another
// program can drive the tool line by line. A query that throws std::runtime_error (or std::exception)
// is answered with {"error": "line N: reason"} and the loop goes on. Blank lines are skipped.
// Returns the process exit code: 0 once the input ends.
int RunQueryLoop(std::istream& in, std::ostream& out,
                 const std::function<std::string(std::string_view)>& answer);

}  // namespace Korvel::Tools::Level
