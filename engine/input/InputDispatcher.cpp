/*
 * Routes queued input events to the components and listeners that want them. A pointer press is
 * hit-tested, remembered by pointer and button, and offered to the nearest handler up the parent
 * chain; the matching release and click look that press up again. Key and text events skip
 * hit-testing and go to the key listeners. The list of presses is the state that ties the three
 * pointer steps together: a press adds an entry, a release reads it and a click removes it.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/input/HitTester.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/InputQueue.h"
#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Korvel::Engine {

namespace {

// The first active and enabled handler from the object up through its parents.
template <class THandler>
THandler* FindHandler(GameObject* from, Component** component = nullptr) {
    // A null start gives null, so callers may pass the result of a pick that hit nothing.
    for (GameObject* level = from; level != nullptr; level = level->Parent()) {
        for (THandler* handler : level->GetComponents<THandler>()) {
            // The handler interfaces are not components themselves, so this casts across to the
            // component side of the same object to ask whether it is enabled.
            auto* owner = dynamic_cast<Component*>(handler);
            if (owner && owner->IsActiveAndEnabled()) {
                if (component)
                    *component = owner;
                return handler;
            }
        }
    }
    return nullptr;
}

Camera MainCamera() {
    if (const CameraComponent* main = CameraComponent::Main())
        return main->GetCamera();
    // With no main camera, a default one is made from the screen size. The size is kept to at
    // least 1 by 1, so a 0 by 600 screen counts as 1 by 600.
    Vector2Int size{1, 1};
    if (const Graphics* graphics = Graphics::TryCurrent())
        size = {std::max(graphics->GetScreen().Width(), 1), std::max(graphics->GetScreen().Height(), 1)};
    return Camera(CameraComponent::DEFAULT_ORTHOGRAPHIC_SIZE, size);
}

}  // namespace

InputDispatcher::InputDispatcher() = default;

InputDispatcher::InputDispatcher(Runtime& runtime, InputQueue& queue) : InputDispatcher() {
    // The hook captures this dispatcher and the queue by reference, so both must outlive it.
    _frameHook =
        runtime.AddFrameHook(FramePhase::PlatformEvents, [this, &queue] { Dispatch(queue.TakeAll()); });
}

InputDispatcher::~InputDispatcher() = default;

Connection InputDispatcher::AddKeyListener(KeyListener listener, int priority) {
    return _keyListeners.Add(std::move(listener), priority);
}

void InputDispatcher::Dispatch(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events)
        Dispatch(event);
}

void InputDispatcher::Dispatch(const InputEvent& event) {
    // A failing handler costs its own event, not the rest of the frame's input.
    try {
        switch (event.type) {
            case InputEventType::PointerDown:
                PointerDown(event);
                break;
            case InputEventType::PointerUp:
                PointerUp(event);
                break;
            case InputEventType::Click:
                PointerClick(event);
                break;
            case InputEventType::KeyDown:
            case InputEventType::KeyUp:
            case InputEventType::TextInput:
                Key(event);
                break;
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("<b>[InputDispatcher]</b> Exception in a pointer handler: ") + error.what());
    }
}

GameObject* InputDispatcher::Pick(Vector2 screenPoint) {
    if (!Runtime::TryCurrent())
        return nullptr;
    HitTester tester;
    // Declared after the tester so that the connections are destroyed before it. They must be kept
    // until the hit test below, as a dropped connection unregisters its target.
    std::vector<Connection> registrations;
    for (IHitTarget* target : Object::FindObjectsOfType<IHitTarget>())
        registrations.push_back(tester.Register(*target));
    // The cast gives null both for a miss and for a target that is not a component.
    auto* hit = dynamic_cast<Component*>(tester.HitTest(screenPoint, MainCamera()));
    return hit ? &hit->GameObject() : nullptr;
}

PointerEventData InputDispatcher::MakeData(const InputEvent& event, Vector2 pressPosition,
                                           GameObject* target) {
    PointerEventData data;
    data.button = event.button;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.worldPosition = MainCamera().ScreenToWorldPoint(event.position);
    data.pressPosition = pressPosition;
    data.target = target;
    return data;
}

InputDispatcher::Press* InputDispatcher::FindPress(const InputEvent& event) {
    // Pointer and button together identify a press, so two buttons held on one pointer are tracked
    // separately. The result points into the vector and is invalid once that changes.
    const auto found = std::find_if(_presses.begin(), _presses.end(), [&](const Press& press) {
        return press.pointerId == event.pointerId && press.button == event.button;
    });
    return found == _presses.end() ? nullptr : &*found;
}

void InputDispatcher::PointerDown(const InputEvent& event) {
    // A press still stored for this pointer and button is replaced, which keeps at most one entry
    // for each pair, even if the new press hits nothing.
    std::erase_if(_presses, [&](const Press& press) {
        return press.pointerId == event.pointerId && press.button == event.button;
    });
    GameObject* hit = Pick(event.position);
    if (!hit)
        return;
    Component* clickOwner = nullptr;
    FindHandler<IPointerClickHandler>(hit, &clickOwner);
    // Stored before the handler runs, so the press is still known if the handler throws. The click
    // handler is settled now, and may be null, so that the click can be compared with it later.
    _presses.push_back({event.pointerId, event.button, event.position, hit, clickOwner});
    if (auto* handler = FindHandler<IPointerDownHandler>(hit))
        handler->OnPointerDown(MakeData(event, event.position, hit));
}

void InputDispatcher::PointerUp(const InputEvent& event) {
    Press* press = FindPress(event);
    if (!press || !press->hit)
        return;
    // The search starts at the object pressed, not at the one now under the pointer. The entry
    // stays in the list because a click that follows still needs it.
    GameObject* pressed = press->hit.Get();
    const Vector2 pressPosition = press->position;
    if (auto* handler = FindHandler<IPointerUpHandler>(pressed))
        handler->OnPointerUp(MakeData(event, pressPosition, pressed));
}

void InputDispatcher::PointerClick(const InputEvent& event) {
    Press* press = FindPress(event);
    if (!press)
        return;
    // Copied because the erase below invalidates the pointer. The press is used up even when no
    // click is delivered.
    const Press taken = *press;
    std::erase_if(_presses, [&](const Press& p) { return &p == press; });
    if (!taken.clickHandler)
        return;
    GameObject* hit = Pick(event.position);
    Component* owner = nullptr;
    IPointerClickHandler* handler = FindHandler<IPointerClickHandler>(hit, &owner);
    // Pressing on one button and releasing over another finds a different owner, so neither is
    // clicked. Two children of the same handler do count as one, since both searches end at it.
    if (handler && owner == taken.clickHandler.Get())
        handler->OnPointerClick(MakeData(event, taken.position, hit));
}

void InputDispatcher::Key(const InputEvent& event) {
    _keyListeners.Dispatch([&](KeyListener& listener) {
        // Caught for each listener, so one that throws counts as having returned false instead of
        // ending the dispatch.
        try {
            return listener(event);
        } catch (const std::exception& error) {
            Log::Error(std::string("<b>[InputDispatcher]</b> Exception in a key listener: ") + error.what());
            return false;
        }
    });
}

}  // namespace Korvel::Engine
