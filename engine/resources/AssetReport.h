#pragma once

#include "engine/log/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace Korvel::Engine {

// One problem found in a data asset: the file inside the assets folder, the JSON path of the member
// ("levels[3].features[0].type", empty for the whole file) and what is wrong.
struct AssetProblem {
    LogLevel level = LogLevel::Error;
    std::string file;
    std::string path;
    std::string reason;

    // "file: path: reason", or "file: reason" for the whole file.
    std::string ToString() const;
};

// Collects the problems met while one asset file is read, so that a loader reports all of them at
// once and the level tool can list them.
class AssetReport {
public:
    explicit AssetReport(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    void Error(std::string path, std::string reason);
    void Warning(std::string path, std::string reason);

    const std::vector<AssetProblem>& Problems() const { return _problems; }
    bool HasErrors() const;
    // Every problem as one log line at its level.
    void WriteToLog() const;

private:
    std::string _file;
    std::vector<AssetProblem> _problems;
};

}  // namespace Korvel::Engine
