#pragma once

namespace Korvel::Engine {
class Application;
}

namespace Korvel::App {

// The objects that live for the whole run, made by the start scene and kept across scene loads: the
// session's analytics (install, session start and end, a start from a reminder, the country property),
// the reminders scheduled while the game is away, and, with the development tools, their read-outs.
class RunObjects {
public:
    static constexpr const char* ANALYTICS = "Session Analytics";
    static constexpr const char* REMINDERS = "Reminders";

    // Makes them once per run; a start scene loaded again finds them.
    static void Build(Engine::Application& application);
};

}  // namespace Korvel::App
