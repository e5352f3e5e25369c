#pragma once

#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Game::Tests {

// An assets folder of its own for a test: named assets are written into it and loaded from it.
class TestAssets {
public:
    TestAssets() { Engine::Resources::SetFolder(_folder.Path()); }
    ~TestAssets() { Engine::Resources::SetFolder({}); }
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    const std::filesystem::path& Folder() const { return _folder.Path(); }

    // Writes name.json ("grids/small" goes to grids/small.json) and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view text) const {
        std::filesystem::path file = _folder.Path() / (std::string(name) + Engine::Resources::EXTENSION);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    Engine::TemporaryFolder _folder{"korvel-assets"};
};

// An asset read from JSON text as Resources reads a file, with the problems found.
template <class T>
struct ReadResult {
    T asset;
    std::vector<Engine::AssetProblem> problems;

    bool HasErrors() const {
        for (const auto& problem : problems)
            if (problem.level == Engine::LogLevel::Error)
                return true;
        return false;
    }
};

template <class T>
ReadResult<T> ReadAsset(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("test.json");
    ReadResult<T> result;
    {
        Engine::JsonReader reader(json, report);
        result.asset = T::FromJson(reader);
    }
    result.problems = report.Problems();
    return result;
}

}  // namespace Korvel::Game::Tests
