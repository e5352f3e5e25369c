/*
 * Appends problems in the order they are found, each stamped with the report's file name, and
 * leaves it to the caller to test for errors and write the log.
 */
#include "engine/resources/AssetReport.h"

#include <algorithm>

namespace Korvel::Engine {

std::string AssetProblem::ToString() const {
    return path.empty() ? file + ": " + reason : file + ": " + path + ": " + reason;
}

void AssetReport::Error(std::string path, std::string reason) {
    _problems.push_back({LogLevel::Error, _file, std::move(path), std::move(reason)});
}

void AssetReport::Warning(std::string path, std::string reason) {
    _problems.push_back({LogLevel::Warning, _file, std::move(path), std::move(reason)});
}

// Warnings alone give false, as does an empty report, so Resources::Load still accepts an asset
// with unknown members.
bool AssetReport::HasErrors() const {
    return std::any_of(_problems.begin(), _problems.end(),
                       [](const AssetProblem& problem) { return problem.level == LogLevel::Error; });
}

void AssetReport::WriteToLog() const {
    for (const auto& problem : _problems)
        Log::Write(problem.level, "<b>[Resources]</b> " + problem.ToString());
}

}  // namespace Korvel::Engine
