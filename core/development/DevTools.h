#pragma once

namespace Korvel::Core {

// Whether the development tools (console, FPS read-out, on-screen log, settings cleaner) are on in this
// run: always in a Debug build (KORVEL_DEBUG_BUILD), elsewhere only when the run asks for them.
class DevTools {
public:
    static constexpr bool IS_DEBUG_BUILD =
#ifdef KORVEL_DEBUG_BUILD
        true;
#else
        false;
#endif

    static bool Enabled();
    // Set once at start-up from the command line (--dev-tools); tests set and reset it.
    static void SetRequested(bool requested);
};

}  // namespace Korvel::Core
