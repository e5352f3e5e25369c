#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Tools::Level {

// Runs independent pieces of work in child processes. The engine's runtime, generator and stored
// settings are process-wide, so two plays can never share a process at the same time; each child gets
// its own copy of them. Child k of J takes the items k, k + J, k + 2J, ... in turn and hands back each
// item's text through a file in a temporary folder; the results do not depend on the number of jobs.
// With one job the items run in this process, one after another.
class ProcessPool {
public:
    using Work = std::function<std::string(std::size_t item)>;
    // Called with the number of items finished so far, as results come in.
    using Finished = std::function<void(std::size_t done)>;

    explicit ProcessPool(int jobs) : _jobs(jobs < 1 ? 1 : jobs) {}

    // The text of every item in item order; nothing for an item whose process failed (crashed, or could
    // not be started), which the caller reports.
    std::vector<std::optional<std::string>> Run(std::size_t items, const Work& work,
                                                const Finished& finished = {}) const;

private:
    int _jobs;
};

}  // namespace Korvel::Tools::Level
