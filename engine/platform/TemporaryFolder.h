#pragma once

#include <filesystem>
#include <string_view>

namespace Korvel::Engine {

// A fresh, uniquely named folder under the system's temporary folder, removed with everything in it when
// the object goes. For tests and benchmarks that need a real data folder.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "korvel");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Korvel::Engine
