#include <algorithm>
#include <span>
#include <string_view>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/log/Log.h"
#include "engine/sdl/Application.h"
#include "engine/text/Format.h"
#include "engine/ui/ToolkitDemo.h"

namespace {

// korvel-pairs --demo [--headless] [--screenshot FILE --frames N] [...]: the UI toolkit's demo scene in
// the application runtime.
int RunToolkitDemo(int argc, const char* const argv[]) {
    using namespace Korvel::Engine;
    const auto parsed = ApplicationOptions::Parse(argc, argv);
    if (!parsed.Ok()) {
        Log::Error(Format("{0}; usage: korvel-pairs --demo {1}", parsed.error, ApplicationOptions::USAGE));
        return 2;
    }
    Application app(parsed.options);
    app.AddScene(ToolkitDemo::SCENE_NAME, ToolkitDemo::Build);
    return app.Run(ToolkitDemo::SCENE_NAME);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Korvel;
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (std::find(arguments.begin(), arguments.end(), std::string_view("--demo")) != arguments.end())
        return RunToolkitDemo(argc, argv);
    auto options = App::CommandLine::Parse(arguments);
    if (!options)
        return 2;
    if (!options->headless)
        Engine::Log::Info("The window backend is not in this build yet; running headless");
    return App::RunHeadless(*options);
}
