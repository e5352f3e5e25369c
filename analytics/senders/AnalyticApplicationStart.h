#pragma once

#include "core/lifetime/SingletonBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Event.h"

#include <string_view>

namespace Korvel::Analytics {

// Raises the install, session-start and session-end moments for the scene to connect to senders:
// install once per installation (before the first session start), session start once the analytics SDK
// is ready, session end once, at quit or destruction, whichever comes first. One per run.
class AnalyticApplicationStart : public Core::SingletonBehaviour<AnalyticApplicationStart> {
public:
    static constexpr std::string_view FULL_NAME = "Korvel.Analytics.AnalyticApplicationStart";
    static constexpr const char* INSTALL_APP = "kv_install";

    Engine::Event<>& InstallApp() { return _installApp; }
    Engine::Event<>& SessionStart() { return _sessionStart; }
    Engine::Event<>& SessionEnd() { return _sessionEnd; }

    // True once the first launch of this installation has been recorded (stored 1 under INSTALL_APP).
    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool value);

    // Raises InstallApp and records it, unless it was recorded already.
    void CheckFirstLaunch();
    // Raises SessionEnd unless it was raised for this session.
    void OnApplicationQuitting();

protected:
    // The singleton base registers the component or discards it as a second copy.
    void Awake() override;
    // Starts waiting for the analytics SDK; the session starts when it is ready, never when it fails.
    void Start() override;
    // Both end the session, then leave the rest to the singleton base.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Engine::Routine StartSession();

    bool _isSessionEnd = false;
    // A second copy, discarded by the base: it takes no part in the session.
    bool _isDiscarded = false;
    Engine::Event<> _installApp;
    Engine::Event<> _sessionStart;
    Engine::Event<> _sessionEnd;
};

}  // namespace Korvel::Analytics
