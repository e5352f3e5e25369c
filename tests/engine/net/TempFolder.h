#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace Korvel::Engine::NetTest {

// A fresh folder under the system's temporary folder, removed with everything in it. Path() is empty
// when it could not be made.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!_path.empty()) {
            std::filesystem::remove_all(_path, ignored);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Korvel::Engine::NetTest
