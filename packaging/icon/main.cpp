// korvel-icon FOLDER SIZE...: paints the desktop icon at each size into the hicolor theme layout,
// FOLDER/<size>x<size>/apps/com.korvel.pairs.png. Runs at build time.
#include "app/AppIcon.h"
#include "engine/image/PngWriter.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

// Exits with 2 for wrong arguments, 1 when an icon cannot be made and 0 once all are written.
// Sizes are checked one by one as they come up, so icons named before a bad size are already on
// disk.
int main(int argc, char** argv) {
    using Korvel::App::AppIcon;
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvel-icon FOLDER SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end test refuses trailing text: "48" passes, "48px" stops at the p.
        if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "korvel-icon: '%s' is not a size from 16 to 1024\n", text.c_str());
            return 2;
        }
        const auto image = AppIcon::Paint(size);
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file = folder / name / "apps" / (std::string(AppIcon::NAME) + ".png");
        std::error_code ignored;
        // The error_code form does not throw; a folder that could not be made shows up as a failed
        // write below.
        std::filesystem::create_directories(file.parent_path(), ignored);
        if (!image || !Korvel::Engine::PngWriter::Write(*image, file)) {
            std::fprintf(stderr, "korvel-icon: cannot paint %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
