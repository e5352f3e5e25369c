/*
 * Raises install, session-start and session-end events from the component's life cycle. Start
 * launches a routine that waits for the analytics services, then checks for the install and opens
 * the session; quitting and destruction both lead to the same guarded session end.
 */
#include "analytics/senders/AnalyticApplicationStart.h"

#include "analytics/services/FirebaseServices.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Analytics {

bool AnalyticApplicationStart::IsFirstLaunch() {
    return Engine::StoredSettings::GetInt(INSTALL_APP, 0) == 1;
}

void AnalyticApplicationStart::SetIsFirstLaunch(bool value) {
    Engine::StoredSettings::SetInt(INSTALL_APP, value ? 1 : 0);
    Engine::StoredSettings::Save();
}

// The event is raised before the flag is stored, so its handlers still see IsFirstLaunch as false.
void AnalyticApplicationStart::CheckFirstLaunch() {
    if (!IsFirstLaunch()) {
        _installApp.Invoke();
        SetIsFirstLaunch(true);
    }
}

void AnalyticApplicationStart::OnApplicationQuitting() {
    // Quit is often followed by destruction; the flag turns the second call into a no-op.
    if (!_isSessionEnd && !_isDiscarded) {
        _sessionEnd.Invoke();
        _isSessionEnd = true;
    }
}

void AnalyticApplicationStart::Awake() {
    SingletonBehaviour::Awake();
    // The base destroys a second copy at once, and the frame still starts it before removing it.
    _isDiscarded = IsDestroyRequested();
}

void AnalyticApplicationStart::OnApplicationQuit() {
    OnApplicationQuitting();
    SingletonBehaviour::OnApplicationQuit();
}

void AnalyticApplicationStart::OnDestroy() {
    OnApplicationQuitting();
    SingletonBehaviour::OnDestroy();
}

void AnalyticApplicationStart::Start() {
    if (!_isDiscarded) {
        (void)StartRoutine(StartSession());
    }
}

Engine::Routine AnalyticApplicationStart::StartSession() {
    co_await FirebaseServices::WaitInit();
    _isSessionEnd = false;
    // Comes before the session-start event so that an install is reported ahead of its first
    // session.
    CheckFirstLaunch();
    _sessionStart.Invoke();
}

}  // namespace Korvel::Analytics
