/*
 * Checks how the queue adds Click events to the raw pointer events pushed into it. A press is
 * remembered by pointer and button, and a matching release close enough to it puts a Click right
 * after the release. TakeAll hands over the accumulated events in order and leaves the queue
 * empty. Cancelling presses drops the remembered ones but keeps the events already queued.
 */
#include "engine/input/InputQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Engine {
namespace {

using Type = InputEventType;

std::vector<Type> Types(const std::vector<InputEvent>& events) {
    std::vector<Type> types;
    for (const InputEvent& e : events)
        types.push_back(e.type);
    return types;
}

TEST(InputQueue, UpNearTheDownOfTheSamePointerAndButtonIsAClick) {
    struct Case {
        const char* name;
        InputEvent down, up;
        bool click;
    };
    const auto pointer = [](Type type, PointerButton button, Vector2 at,
                            std::int64_t id = InputEvent::MOUSE_POINTER) {
        return InputEvent::Pointer(type, button, at, id);
    };
    // The default radius is measured as a straight distance: the offset (10, 12) is about 15.6
    // pixels and clicks, while 17 pixels straight down does not. The last two rows release on the
    // very spot, so only the button or the pointer id can rule out the click.
    const Case cases[] = {
        {"same spot", pointer(Type::PointerDown, PointerButton::Left, {100, 100}),
         pointer(Type::PointerUp, PointerButton::Left, {100, 100}), true},
        {"within the radius", pointer(Type::PointerDown, PointerButton::Right, {100, 100}),
         pointer(Type::PointerUp, PointerButton::Right, {110, 112}), true},
        {"dragged away", pointer(Type::PointerDown, PointerButton::Left, {100, 100}),
         pointer(Type::PointerUp, PointerButton::Left, {100, 117}), false},
        {"other button", pointer(Type::PointerDown, PointerButton::Left, {100, 100}),
         pointer(Type::PointerUp, PointerButton::Middle, {100, 100}), false},
        {"other finger", pointer(Type::PointerDown, PointerButton::Left, {100, 100}, 1),
         pointer(Type::PointerUp, PointerButton::Left, {100, 100}, 2), false},
    };
    for (const Case& c : cases) {
        InputQueue queue;
        queue.Push(c.down);
        queue.Push(c.up);
        const auto events = queue.TakeAll();
        if (c.click) {
            ASSERT_EQ((std::vector{Type::PointerDown, Type::PointerUp, Type::Click}), Types(events))
                << c.name;
            // The click carries the button and position of the release, not those of the press; in
            // the second case that is (110, 112).
            EXPECT_EQ(c.up.button, events[2].button) << c.name;
            EXPECT_EQ(c.up.position, events[2].position) << c.name;
        } else {
            EXPECT_EQ((std::vector{Type::PointerDown, Type::PointerUp}), Types(events)) << c.name;
        }
        EXPECT_TRUE(queue.Empty());
    }
}

TEST(InputQueue, InterleavedFingersClickSeparatelyAndAPressClicksOnce) {
    InputQueue queue;
    queue.Push(InputEvent::Pointer(Type::PointerDown, PointerButton::Left, {10, 10}, 1));
    queue.Push(InputEvent::Pointer(Type::PointerDown, PointerButton::Left, {300, 300}, 2));
    queue.Push(InputEvent::Pointer(Type::PointerUp, PointerButton::Left, {12, 10}, 1));
    queue.Push(InputEvent::Pointer(Type::PointerUp, PointerButton::Left, {300, 302}, 2));
    // The press was used up by the first release, so this one finds nothing to pair with.
    queue.Push(InputEvent::Pointer(Type::PointerUp, PointerButton::Left, {300, 302}, 2));  // no second click
    const auto events = queue.TakeAll();
    // Six pushes would be six events at most if all counted, but only five are pushed here and two
    // clicks are added: down 1, down 2, up 1, click 1, up 2, click 2, up 2.
    ASSERT_EQ(7u, events.size());
    EXPECT_EQ(Type::Click, events[3].type);
    EXPECT_EQ(1, events[3].pointerId);
    EXPECT_EQ(Type::Click, events[5].type);
    EXPECT_EQ(2, events[5].pointerId);
    EXPECT_EQ(Type::PointerUp, events[6].type);
}

TEST(InputQueue, CancelledPressAndCustomRadius) {
    InputQueue queue;
    queue.Push(InputEvent::Pointer(Type::PointerDown, PointerButton::Left, {0, 0}));
    queue.CancelPresses();
    queue.Push(InputEvent::Pointer(Type::PointerUp, PointerButton::Left, {0, 0}));
    // Just the down and the up: both are still delivered, but no click joins them.
    EXPECT_EQ(2u, queue.TakeAll().size());

    queue.SetClickRadius(40);
    queue.Push(InputEvent::Pointer(Type::PointerDown, PointerButton::Left, {0, 0}));
    // A distance of 30 lies inside the new radius of 40, though it would be too far for the
    // default one.
    queue.Push(InputEvent::Pointer(Type::PointerUp, PointerButton::Left, {30, 0}));
    EXPECT_EQ(Type::Click, queue.TakeAll().back().type);
}

}  // namespace
}  // namespace Korvel::Engine
