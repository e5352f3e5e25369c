/*
 * Keeps a component's own switches and routine handles, and passes state changes on to the
 * Lifecycle and the RoutineScheduler of the current Runtime. The enabled flag is only a wish:
 * hooks run when the game object is active in the hierarchy as well. Destruction goes through the
 * same Lifecycle and ends with the owning object freeing the component.
 */
#include "engine/objects/Component.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Korvel::Engine {

Component::~Component() = default;

Engine::Transform& Component::Transform() const {
    return _gameObject->Transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _isTransform)
        return;
    _enabled = enabled;
    // On an inactive object only the flag changes; Lifecycle::Activate reads it when the object is
    // switched on.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroying)
        return;
    Lifecycle& lifecycle = Runtime::Current().Objects();
    if (enabled) {
        lifecycle.Enable(*this);
    } else {
        lifecycle.Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    // Set before OnEnable runs and cleared before OnDisable runs, so each hook already sees the
    // new state.
    return _enableCalled;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroying || _gameObject->_destroying) {
        Log::Error(Format("<b>[Routine]</b> Cannot start a routine on '{0}': the object is inactive or "
                          "being destroyed",
                          _gameObject ? _gameObject->Name() : std::string()),
                   _gameObject);
        return {};
    }
    RoutineScheduler& scheduler = Runtime::Current().Routines();
    // Forget routines that ended by themselves before the list grows.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [&](RoutineHandle handle) { return !scheduler.IsRunning(handle); });
    }
    RoutineHandle handle = scheduler.Adopt(*this, std::move(routine));
    if (!handle.IsValid())
        return handle;
    // Recorded before the first step, so that a StopAllRoutines called from within that step finds
    // it.
    _routines.push_back(handle);
    scheduler.RunFirstStep(handle);
    if (!scheduler.IsRunning(handle))
        std::erase(_routines, handle);
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    if (!handle.IsValid())
        return;
    // Only handles this component still holds are stopped; another component's handle is ignored.
    if (std::find(_routines.begin(), _routines.end(), handle) == _routines.end())
        return;
    Runtime::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_routines.empty())
        return;
    std::vector<RoutineHandle> handles;
    // The list is emptied first, so changes to _routines while a routine stops cannot disturb the
    // loop.
    handles.swap(_routines);
    RoutineScheduler& scheduler = Runtime::Current().Routines();
    for (RoutineHandle handle : handles)
        scheduler.Stop(handle);
}

void Component::DestroyNow() {
    if (_destroying || _isTransform)
        return;
    Lifecycle& lifecycle = Runtime::Current().Objects();
    // OnDisable comes before the flag and OnDestroy after it, so from here on the component can
    // neither be enabled nor start routines.
    lifecycle.Disable(*this);
    _destroying = true;
    StopAllRoutines();
    lifecycle.NotifyDestroy(*this);
    MarkDead();
    _gameObject->RemoveComponent(*this);  // frees this component
}

}  // namespace Korvel::Engine
