/*
 * Tests the command registry by itself, then the console built on it. ConsoleCommands turns a
 * typed line into arguments for a registered callback and returns an answer text, which is empty
 * on success. In the fixture, key and text events wait in a queue until a frame step sends them
 * through the dispatcher to the console, and those it lets pass reach a listener that records them
 * as the game would. Other tests read the console's output lines directly or look at the pixels of
 * a rendered frame.
 */
#include "engine/console/DebugConsole.h"

#include "engine/console/ConsoleCommands.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/ui/UiTestScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Korvel::Engine {
namespace {

using Testing::UiTestScene;
using Lines = std::vector<std::string>;

TEST(ConsoleCommands, TypedArgumentsAreReadFromTheLine) {
    ConsoleCommands commands;
    std::vector<std::string> calls;
    // The argument types come from the callback's own parameters; the list at the end only names
    // them for the usage text. Without it the type serves as the name, as in <bool:bool>.
    commands.Register("LoadLevel", "Loads a level by its index",
                      [&](int levelIndex) { calls.push_back("level " + std::to_string(levelIndex)); },
                      {"levelIndex"});
    commands.Register("Say", "Says something", [&](const std::string& text, bool loud, float pitch) {
        // Pitch is scaled and truncated to keep the text simple: 1.5 becomes 15.
        calls.push_back(text + (loud ? "!" : ".") + std::to_string(static_cast<int>(pitch * 10)));
    });
    commands.Register("Fail", "Throws", [] { throw std::runtime_error("no level file"); });

    struct Case {
        const char* line;
        std::string answer;
    };
    // Only the first three lines and "Fail" reach a callback. Names match in any letter case,
    // extra spaces are skipped and quotes keep words together. A number has to fit its type in
    // full: 2.5 is refused for an int rather than cut to 2, and nan is refused for a float.
    const Case cases[] = {
        {"LoadLevel 5", ""},
        {"  loadlevel   7 ", ""},
        {"Say \"hello there\" on 1.5", ""},
        {"LoadLevel", "Usage: LoadLevel <levelIndex:int>"},
        {"LoadLevel 1 2", "Usage: LoadLevel <levelIndex:int>"},
        {"LoadLevel five", "'five' is not a int for levelIndex; usage: LoadLevel <levelIndex:int>"},
        {"LoadLevel 2.5", "'2.5' is not a int for levelIndex; usage: LoadLevel <levelIndex:int>"},
        {"Say hi maybe 1",
         "'maybe' is not a bool for bool; usage: Say <string:string> <bool:bool> <float:float>"},
        {"Say hi off nan",
         "'nan' is not a float for float; usage: Say <string:string> <bool:bool> <float:float>"},
        {"Jump 3", "Unknown command 'Jump'; type help for the list"},
        {"Say \"open", "Unclosed quote"},
        {"Fail", "Fail failed: no level file"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, commands.Execute(c.line)) << c.line;
    // Exactly three entries: a line with a bad argument or a wrong count must not have called
    // anything.
    EXPECT_EQ((std::vector<std::string>{"level 5", "level 7", "hello there!15"}), calls);

    commands.Register("LoadLevel", "Replaced", [&](int) { calls.push_back("replaced"); });
    commands.Execute("LoadLevel 1");
    EXPECT_EQ("replaced", calls.back());
    // Still three, because registering a known name replaces its entry.
    EXPECT_EQ(3u, commands.All().size());
    EXPECT_TRUE(commands.Unregister("loadLEVEL"));
    EXPECT_EQ(nullptr, commands.Find("LoadLevel"));
}

// The console on a real dispatcher and render pass, with a game key listener below it.
class DebugConsoleTest : public ::testing::Test {
protected:
    DebugConsoleTest() : scene({400, 300}) {
        gameKeys = dispatcher.AddKeyListener([this](const InputEvent& event) {
            // Text events keep their characters and other events become "key", so the expectations
            // can tell the two apart.
            game.push_back(event.type == InputEventType::TextInput ? "text:" + event.text : "key");
            return false;
        });
    }
    void Key(KeyCode key) { queue.Push(InputEvent::Key(InputEventType::KeyDown, key)); }
    void Type(const char* text) { queue.Push(InputEvent::Text(text)); }
    // Key and Type only queue events, so their effects are checked after this step.
    void Frame() { scene.driver.Step(); }

    LogCapture capture;  // keeps the test output quiet; the console listens as well
    // The order of these members matters: the dispatcher is built from the scene and the queue,
    // and the console from the dispatcher. Destruction runs the other way, starting with gameKeys.
    UiTestScene scene;
    InputQueue queue;
    InputDispatcher dispatcher{scene.runtime, queue};
    DebugConsole console{dispatcher, scene.pass, scene.graphics};
    Lines game;
    Connection gameKeys;
};

TEST_F(DebugConsoleTest, BackquoteOpensItAndTypedLinesRunCommands) {
    int level = -1;
    console.Commands().Register("LoadLevel", "Loads a level by its index", [&](int index) { level = index; },
                                {"levelIndex"});
    Key(KeyCode::Backquote);
    // Must not land in the input line, or the command would start with a backquote.
    Type("`");  // the key's own character
    Type("LoadLevel 5");
    Key(KeyCode::Backspace);
    // The first backspace removed the 5, leaving "LoadLevel ". The é takes two bytes in UTF-8, so
    // removing a single byte would leave half a character behind.
    Type("42é");
    Key(KeyCode::Backspace);
    Frame();
    EXPECT_TRUE(console.IsOpen());
    EXPECT_EQ("LoadLevel 42", console.InputLine()) << "backspace takes a whole character";
    Key(KeyCode::Return);
    Frame();
    EXPECT_EQ(42, level);
    EXPECT_EQ("", console.InputLine());
    EXPECT_TRUE(game.empty()) << "the game hears nothing while the console is open";

    Type("help");
    Key(KeyCode::Return);
    Frame();
    const Lines lines = console.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "> LoadLevel 42"), lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "LoadLevel <levelIndex:int> - Loads a level by its index"),
        lines.end());

    Key(KeyCode::Back);
    // Queued in the same frame as the key that closes the console, so closing has to take effect
    // for the very next event and not only at the end of the frame.
    Key(KeyCode::Return);
    Type("`");
    Type("a");
    Frame();
    EXPECT_FALSE(console.IsOpen()) << "escape closes it";
    EXPECT_EQ((Lines{"key", "text:a"}), game)
        << "closed, keys reach the game again; the backquote never does";
}

TEST_F(DebugConsoleTest, UnavailableTheBackquoteDoesNothingAndAnOpenConsoleCloses) {
    console.SetOpen(true);
    console.SetAvailable(false);
    EXPECT_FALSE(console.IsOpen());
    Key(KeyCode::Backquote);
    Type("LoadLevel 5");
    Frame();
    // Opening by code is refused as well while the console is unavailable.
    console.SetOpen(true);
    EXPECT_FALSE(console.IsOpen());
    EXPECT_EQ("", console.InputLine());
    // The "key" entry is the backquote itself, which now passes through like other keys.
    EXPECT_EQ((Lines{"key", "text:LoadLevel 5"}), game) << "every key and character reaches the game";
}

TEST_F(DebugConsoleTest, ShowsTheLogFromAnyThreadWithoutMarkupAndKeepsTheNewestLines) {
    Log::Warning("<b>[Ads]</b> <color=#FF0000>No fill</color>");
    std::thread worker([] { Log::Info("from a worker"); });
    // Joining first fixes the order: the worker's line is the last one.
    worker.join();
    Lines lines = console.Lines();
    // Guards size() - 2 below, which would wrap around with fewer than two lines. Counting from
    // the back ignores whatever was logged earlier.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("warning: [Ads] No fill", lines[lines.size() - 2]);
    EXPECT_EQ("from a worker", lines.back());

    for (std::size_t i = 0; i < DebugConsole::MAX_LINES + 20; ++i)
        console.Print("line " + std::to_string(i));
    lines = console.Lines();
    EXPECT_EQ(DebugConsole::MAX_LINES, lines.size());
    EXPECT_EQ("line " + std::to_string(DebugConsole::MAX_LINES + 19), lines.back());
    console.Submit("clear");
    // Not even the echo of the command itself may remain.
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(DebugConsoleTest, DrawsItsOverlayOverTheTopOfTheScreenOnlyWhileOpen) {
    // More lines than the panel shows, so there is also something to scroll to later.
    for (int i = 0; i < 40; ++i)
        console.Print("WWWWWWWWWWWWWWWWWWWW " + std::to_string(i));
    const Image closed = scene.Frame();
    EXPECT_EQ((Pixel{0, 0, 0, 255}), closed.At(20, 20));

    console.SetOpen(true);
    const Image open = scene.Frame();
    // Counts bright pixels in the top 135 of 300 rows instead of comparing an exact picture, so
    // the test does not depend on the shapes of the glyphs.
    int lit = 0;
    for (int y = 0; y < 135; ++y) {
        for (int x = 0; x < 400; ++x)
            lit += open.At(x, y).g > 150;
    }
    EXPECT_GT(lit, 500) << "output text on the panel";
    EXPECT_EQ((Pixel{0, 0, 0, 255}), open.At(200, 250)) << "the lower screen stays clear";

    Key(KeyCode::PageUp);
    Frame();
    EXPECT_GT(console.ScrollOffset(), 0u);
    Key(KeyCode::PageDown);
    // One page more than was scrolled up: the offset must stop at 0, the newest line.
    Key(KeyCode::PageDown);
    Frame();
    EXPECT_EQ(0u, console.ScrollOffset());
}

}  // namespace
}  // namespace Korvel::Engine
