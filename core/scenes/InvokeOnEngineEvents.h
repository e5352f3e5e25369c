#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"

namespace Korvel::Core {

// Raises a bindable event at each moment of its own life, for scene wiring without code. CreatedEvent is
// raised when the component wakes, so connect it while the object is still switched off.
class InvokeOnEngineEvents : public Engine::Component {
public:
    Engine::Event<> CreatedEvent;
    Engine::Event<> EnabledEvent;
    Engine::Event<> StartedEvent;
    Engine::Event<> DisabledEvent;
    Engine::Event<> DestroyedEvent;
    Engine::Event<> FrameEvent;
    Engine::Event<> PhysicsStepEvent;

protected:
    void Awake() override { CreatedEvent.Invoke(); }
    void OnEnable() override { EnabledEvent.Invoke(); }
    void Start() override { StartedEvent.Invoke(); }
    void OnDisable() override { DisabledEvent.Invoke(); }
    void OnDestroy() override { DestroyedEvent.Invoke(); }
    void Update() override { FrameEvent.Invoke(); }
    void FixedUpdate() override { PhysicsStepEvent.Invoke(); }
};

}  // namespace Korvel::Core
