/*
 * Opens a window on SDL's dummy driver, clears it and reads the pixels back, then checks the error
 * given when no display can be reached.
 */
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/Renderer.h"

#include <cstdlib>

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
    // Reads back what was drawn, so the float colour (0, 1, 0, 1) must arrive as the bytes 0, 255,
    // 0, 255.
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
    // Failure is reported by a null window together with the error text, not by an exception.
    EXPECT_EQ(nullptr, window);
    EXPECT_EQ(0u, error.rfind(SdlWindow::NO_DISPLAY, 0)) << error;
    EXPECT_EQ(std::string::npos, error.find('\n'));
}

}  // namespace
}  // namespace Korvel::Engine
