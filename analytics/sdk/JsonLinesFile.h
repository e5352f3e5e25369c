#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace Korvel::Analytics::Sdk {

// An append-only file of JSON records, one per line, flushed per line so that a developer can follow it
// while the game runs. Every record gets the UTC time it was written as its first member. Closed, it
// drops what it is given. Thread-safe.
class JsonLinesFile {
public:
    JsonLinesFile() = default;
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Opens (creating) the file for appending; logs an error and stays closed when it cannot.
    void Open(const std::filesystem::path& file);
    void Close();

    void Write(const nlohmann::ordered_json& record);

private:
    mutable std::mutex _mutex;
    std::FILE* _file = nullptr;
};

}  // namespace Korvel::Analytics::Sdk
