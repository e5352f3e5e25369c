/*
 * Feeds hand-made SDL events into SDL's process-wide queue and checks what a Pump call turns them
 * into: input events land in an InputQueue, application events come back as the return value. The
 * fixture opens a 300x200 window on SDL's dummy video driver and drains its start-up events, so a
 * test sees only what it pushed. One test runs without a window and gives the pump a size instead.
 * Events are pushed first and pumped together, so the expected lists also pin their order.
 */
#include "engine/sdl/SdlEventPump.h"

#include "engine/input/InputQueue.h"
#include "engine/sdl/SdlWindow.h"
#include "support/LogCapture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace Korvel::Engine {
namespace {

using AppType = ApplicationEventType;

class SdlEventPumpTest : public ::testing::Test {
protected:
    // The driver has to be chosen before the window opens, as SDL reads the variable when video
    // starts. A failed assertion here makes gtest skip the test body, so no test runs with a null
    // window.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = SdlWindow::Open({.size = {300, 200}}, error);
        ASSERT_NE(nullptr, window) << error;
        pump = std::make_unique<SdlEventPump>(*window);
        pump->Pump(input);  // the window's own start-up events
        input.TakeAll();
    }

    // SDL copies the event into its queue, so pushing a local is fine. A result of 1 means queued;
    // 0 would mean that an event filter dropped it.
    void Push(SDL_Event event) { ASSERT_EQ(1, SDL_PushEvent(&event)); }
    void PushMouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.windowID = window->Id();
        Push(e);
    }
    // data1 and data2 stay zero, so a size change pushed this way carries no size.
    void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = window->Id();
        Push(e);
    }
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.windowID = window->Id();
        Push(e);
    }

    LogCapture capture;
    // Declared before the pump that is built on it, so the pump is destroyed first.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlEventPump> pump;
    InputQueue input;
};

TEST_F(SdlEventPumpTest, MouseButtonsBecomePointerEventsWithTheirButton) {
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 31, 40);
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5);                         // no engine button
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 9, SDL_TOUCH_MOUSEID);  // a touch's mouse copy
    EXPECT_TRUE(pump->Pump(input).empty());
    const auto events = input.TakeAll();
    // The right button gives a down, an up and a click, the left press one more down: 3 + 1 = 4.
    // The last two pushes leave nothing.
    ASSERT_EQ(4u, events.size());
    EXPECT_EQ(InputEventType::PointerDown, events[0].type);
    EXPECT_EQ(PointerButton::Right, events[0].button);
    EXPECT_EQ(Vector2(30, 40), events[0].position);
    EXPECT_EQ(InputEventType::PointerUp, events[1].type);
    // The release is one pixel to the right of the press and still counts as a click.
    EXPECT_EQ(InputEventType::Click, events[2].type);
    EXPECT_EQ(PointerButton::Right, events[2].button);
    EXPECT_EQ(InputEvent::MOUSE_POINTER, events[2].pointerId);
    EXPECT_EQ(PointerButton::Left, events[3].button);
}

TEST_F(SdlEventPumpTest, FingersArePointersInDrawablePixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 * 300 = 150 and 0.25 * 200 = 50.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    Push(e);
    // The reused struct keeps the finger and its position, so this release completes a click.
    e.type = SDL_FINGERUP;
    Push(e);
    pump->Pump(input);
    const auto events = input.TakeAll();
    ASSERT_EQ(3u, events.size());
    EXPECT_EQ(Vector2(150, 50), events[0].position);
    EXPECT_EQ(7, events[0].pointerId);
    EXPECT_EQ(InputEventType::Click, events[2].type);
}

TEST(SdlEventPumpHeadless, ASizeChangedEventNamesTheNewScreen) {
    // The events subsystem alone provides the queue; no video driver or window is needed.
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_EVENTS)) << SDL_GetError();
    SdlEventPump pump({540, 960});
    InputQueue input;
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1280;
    resize.window.data2 = 720;
    ASSERT_EQ(1, SDL_PushEvent(&resize));
    SDL_Event empty = resize;  // no size: the last one stays
    empty.window.data1 = 0;
    empty.window.data2 = 0;
    ASSERT_EQ(1, SDL_PushEvent(&empty));
    // The second entry repeats 1280x720 rather than the 540x960 given at construction.
    const std::vector<ApplicationEvent> expected{{AppType::Resized, {1280, 720}},
                                                 {AppType::Resized, {1280, 720}}};
    EXPECT_EQ(expected, pump.Pump(input));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(SdlEventPumpTest, KeysAndText) {
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_BACKQUOTE);
    PushKey(SDL_KEYDOWN, SDLK_a);  // letters come as text only
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    Push(text);
    pump->Pump(input);
    const auto events = input.TakeAll();
    // Five events were pushed; the press of the letter leaves none.
    ASSERT_EQ(4u, events.size());
    EXPECT_TRUE(events[0].IsBack());
    EXPECT_EQ(InputEventType::KeyUp, events[1].type);
    EXPECT_EQ(KeyCode::Back, events[1].key);
    EXPECT_EQ(KeyCode::Backquote, events[2].key);
    EXPECT_EQ(InputEventType::TextInput, events[3].type);
    EXPECT_EQ("é", events[3].text);
}

TEST_F(SdlEventPumpTest, WindowEventsBecomeApplicationEvents) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);  // already paused: no second pause
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Eight pushes give seven events, as the second minimize adds nothing. The size change carries
    // no size, so the window's 300x200 is reported.
    const auto events = pump->Pump(input);
    const std::vector<ApplicationEvent> expected{{AppType::Pause, {}},           {AppType::Resume, {}},
                                                 {AppType::FocusLost, {}},       {AppType::FocusGained, {}},
                                                 {AppType::Resized, {300, 200}}, {AppType::Pause, {}},
                                                 {AppType::QuitRequested, {}}};
    EXPECT_EQ(expected, events);
    // Entering the background paused the pump, and the quit request after it does not resume it.
    EXPECT_TRUE(pump->IsPaused());
}

TEST_F(SdlEventPumpTest, LosingFocusDropsAPressInProgress) {
    // Without the focus loss in between, this press and release would give a third event, the
    // click.
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
    pump->Pump(input);
    EXPECT_EQ(2u, input.TakeAll().size());  // down and up, no click
}

}  // namespace
}  // namespace Korvel::Engine
