/*
 * Checks the default screen facts by reading the screen under three SDL driver names, each set
 * through a scoped environment variable.
 */
#include "engine/sdl/SdlDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Korvel::Engine {
namespace {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before setenv, which may invalidate the pointer from getenv.
            _old = old;
        }
        setenv(name, value, 1);
    }
    // A variable that was unset before is unset again, not left empty.
    ~ScopedEnv() { _old ? setenv(_name.c_str(), _old->c_str(), 1) : unsetenv(_name.c_str()); }

private:
    std::string _name;
    std::optional<std::string> _old;
};

TEST(SdlDisplay, ScreenWithoutARealDisplayIsTheDefault) {
    for (const char* driver : {"offscreen", "dummy", "no-such-driver"}) {
        // Restored at the end of each pass.
        ScopedEnv environment("SDL_VIDEODRIVER", driver);
        ScreenFacts screen = SdlDisplay::ReadScreen();
        EXPECT_FALSE(screen.fromDisplay) << driver;
        EXPECT_EQ(1920, screen.width) << driver;
        EXPECT_EQ(1080, screen.height) << driver;
        EXPECT_EQ(96, screen.dpi) << driver;
    }
}

}  // namespace
}  // namespace Korvel::Engine
