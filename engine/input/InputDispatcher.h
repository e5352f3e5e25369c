#pragma once

#include "engine/input/InputEvent.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/CallbackList.h"
#include "engine/signals/Connection.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvel::Engine {

class Component;
class GameObject;
class InputQueue;
class Runtime;
struct PointerEventData;

// Hands a frame's input to the scene. A pointer event goes to the object under it, found from the top:
// UI elements first (see Graphic), then world colliders seen through the main camera; from that
// object the dispatcher walks up to the first active and enabled handler of the event's kind.
// Pointer-up goes to the object the pointer went down on, and a click only reaches the handler the
// press went to. Keys and typed text go to the key listeners, highest priority first, until one
// takes the event.
class InputDispatcher {
public:
    // True when the listener took the event; lower listeners do not see it then.
    using KeyListener = std::function<bool(const InputEvent&)>;

    InputDispatcher();
    // Dispatches the queue's events in every frame's PlatformEvents phase, after the hooks added before
    // it (the platform's event pump).
    InputDispatcher(Runtime& runtime, InputQueue& queue);
    ~InputDispatcher();
    InputDispatcher(const InputDispatcher&) = delete;
    InputDispatcher& operator=(const InputDispatcher&) = delete;

    void Dispatch(const std::vector<InputEvent>& events);
    void Dispatch(const InputEvent& event);

    // Listeners of equal priority hear events in the order they were added.
    Connection AddKeyListener(KeyListener listener, int priority = 0);

    // The object whose UI element or collider lies on top at a screen point (pixels, y down); null when
    // there is none.
    static GameObject* Pick(Vector2 screenPoint);

private:
    struct Press {
        std::int64_t pointerId;
        PointerButton button;
        Vector2 position;
        ObjectRef<GameObject> hit;
        ObjectRef<Component> clickHandler;
    };

    void PointerDown(const InputEvent& event);
    void PointerUp(const InputEvent& event);
    void PointerClick(const InputEvent& event);
    void Key(const InputEvent& event);
    Press* FindPress(const InputEvent& event);
    static PointerEventData MakeData(const InputEvent& event, Vector2 pressPosition, GameObject* target);

    std::vector<Press> _presses;
    CallbackList<KeyListener> _keyListeners;  // highest priority first
    Connection _frameHook;
};

}  // namespace Korvel::Engine
