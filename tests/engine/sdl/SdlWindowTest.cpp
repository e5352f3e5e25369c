#include "engine/sdl/SdlWindow.h"

#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace Korvel::Engine {
namespace {

TEST(SdlWindow, OpensOnTheDummyDriverAndDraws) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    LogCapture capture;  // the dummy display has no accelerated renderer; the fallback is logged
    std::string error;
    auto window = SdlWindow::Open({.title = "Test", .size = {320, 200}}, error);
    ASSERT_NE(nullptr, window) << error;
    EXPECT_EQ(Vector2Int(320, 200), window->Size());
    EXPECT_EQ(Vector2Int(320, 200), window->DrawableSize());
    EXPECT_FLOAT_EQ(1, window->PixelScaleX());
    window->GetRenderer().Clear(Color(0, 1, 0, 1));
    // Reading the pixels back shows that the clear reached the target: green 1 becomes 255.
    const Image pixels = window->GetRenderer().ReadPixels();
    ASSERT_EQ(320, pixels.Width());
    EXPECT_EQ((Pixel{0, 255, 0, 255}), pixels.At(160, 100));
}

TEST(SdlWindow, WithoutADisplayReportsOneClearLine) {
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto window = SdlWindow::Open({}, error);
    EXPECT_EQ(nullptr, window);
    // rfind with position 0 matches only at the start, so this tests for a prefix; text may follow
    // it.
    EXPECT_EQ(0u, error.rfind(SdlWindow::NO_DISPLAY, 0)) << error;
    EXPECT_EQ(std::string::npos, error.find('\n'));
}

TEST(SdlWindow, DrawsInSoftwareOnlyWithoutAGpuDeviceOrAnAskedDriver) {
    struct Case {
        const char* name;
        std::vector<const char*> nodes;  // under the devices folder
        const char* hint;
        bool software;
    };
    const std::vector<Case> cases{
        {"no device nodes at all", {}, nullptr, true},
        {"a DRM card without a render node", {"dri/card0"}, nullptr, true},
        {"a DRM render node", {"dri/card0", "dri/renderD128"}, nullptr, false},
        {"an NVIDIA device", {"nvidia0"}, nullptr, false},
        {"an empty hint counts as unset", {}, "", true},
        {"a driver asked for decides", {}, "opengl", false},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's nodes from deciding the next.
        TemporaryFolder devices("korvel_devices");
        for (const char* node : c.nodes) {
            std::filesystem::create_directories((devices.Path() / node).parent_path());
            // An ordinary one-byte file takes the place of a device node, so no real device is
            // needed.
            std::ofstream(devices.Path() / node).put('\0');
        }
        EXPECT_EQ(c.software, SdlWindow::PrefersSoftware(devices.Path(), c.hint)) << c.name;
    }
}

}  // namespace
}  // namespace Korvel::Engine
