#pragma once

#include "engine/routines/WaitCondition.h"

namespace Korvel::Analytics {

// The analytics SDK's start-up and its readiness flag. The flag is written once, from the SDK's worker
// thread, and polled by routines on the main thread each frame.
class FirebaseServices {
public:
    // Start-up hook, just before the first scene: starts the SDK's dependency check; readiness comes
    // when it answers Available.
    static void InitializeFirebaseApp();
    // True once the SDK reported that it is ready; never goes back.
    static bool IsInitialized();
    // For routines: over on the first frame on which the SDK is ready; never, when its start-up failed.
    static Engine::WaitCondition WaitInit() { return Engine::WaitCondition(IsInitialized); }

    // Forgets the readiness, as when the SDK's start failed; for tests.
    static void Reset();
};

}  // namespace Korvel::Analytics
