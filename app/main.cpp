#include "engine/log/Log.h"
#include "engine/sdl/Application.h"
#include "engine/text/Format.h"
#include "engine/ui/ToolkitDemo.h"

#include <algorithm>
#include <string>

using namespace Korvel::Engine;

int main(int argc, char* argv[]) {
    const auto arguments = ApplicationOptions::Parse(argc, argv);
    if (!arguments.Ok()) {
        Log::Error(
            Format("{0}; usage: korvel-pairs {1} [--demo]", arguments.error, ApplicationOptions::USAGE));
        return 2;
    }
    Application app(arguments.options);
    app.AddScene(ToolkitDemo::SCENE_NAME, ToolkitDemo::Build);
    const bool demo =
        std::find(arguments.rest.begin(), arguments.rest.end(), "--demo") != arguments.rest.end();
    if (!demo)
        Log::Warning("<b>[Main]</b> The game's scenes are not in this build yet; showing the toolkit demo");
    return app.Run(ToolkitDemo::SCENE_NAME);
}
