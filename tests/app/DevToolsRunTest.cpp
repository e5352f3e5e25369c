/*
 * Runs the game twice with one script that holds a console step: without the tools' flag the start
 * must be refused, with it the step must take effect. The second run's saved picture is then
 * judged by counting pixels of each read-out's colour in its own band.
 */
#include "app/support/GameRun.h"
#include "core/development/DevTools.h"
#include "engine/render/Image.h"
#include "support/PngReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Korvel::Engine::Image;
using Korvel::Engine::Pixel;
using Korvel::Testing::GameRun;

// Pixels of the read-outs' colours in a band of the phone-shaped screen: the frame rate's green along
// the top edge, the log's near-white text at the bottom left, where no control stands.
int Count(const Image& image, int top, int bottom, int right, bool (*colour)(const Pixel&)) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < right; ++x)
            count += colour(image.At(x, y));
    return count;
}
bool Green(const Pixel& p) {
    // The lead over red keeps out yellowish pixels: with g at 185, r = 140 passes but r = 150
    // fails, as 185 is not above 190.
    return p.g > 180 && p.r < 200 && p.b < 200 && p.g > p.r + 40;
}
bool White(const Pixel& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

TEST_F(GameRun, TheDevelopmentToolsComeWithTheFlagOnly) {
    if constexpr (Korvel::Core::DevTools::IS_DEBUG_BUILD)
        GTEST_SKIP() << "a Debug build has them always";
    const std::string script = (_folder.Path() / "script.txt").string();
    std::ofstream(script) << "until Level = (\nwait 1\nconsole LoadLevel 2\nuntil Level = (\nwait 1\nshot "
                          << Shot("tools") << "\nquit\n";
    const std::vector<std::string> common = {"--ads=none",   "--window",   "540x960",
                                             "--screenshot", Shot("last"), "--frames",
                                             "2000",         "--script",   script};

    EXPECT_EQ(2, Run(common)) << "a console step is refused at start";
    EXPECT_NE(std::string::npos, Log().find("'console' needs the development tools")) << Log();

    std::vector<std::string> withTools = common;
    // The flag is the only difference between the two runs, so the changed outcome comes from it
    // alone.
    withTools.push_back("--dev-tools");
    ASSERT_EQ(0, Run(withTools)) << Log();
    // Level numbers count from zero, so the script's 2 is the third level.
    EXPECT_EQ(2, Stored("Level_Number")) << "the console loaded the third level";
    const auto shot = Korvel::Engine::PngReader::Read(Shot("tools"));
    ASSERT_TRUE(shot);
    EXPECT_GT(Count(*shot, 0, 34, shot->Width(), Green), 50) << "the frame rate read-out";
    // In a picture 960 pixels high this covers rows 840 to 959.
    EXPECT_GT(Count(*shot, shot->Height() - 120, shot->Height(), 90, White), 50) << "the on-screen log";
}

}  // namespace
