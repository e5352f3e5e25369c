#include <span>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    using namespace Korvel;
    auto options =
        App::CommandLine::Parse(std::span<const char* const>(argv, static_cast<std::size_t>(argc)));
    if (!options)
        return 2;
    if (!options->headless)
        Engine::Log::Info("The window backend is not in this build yet; running headless");
    return App::RunHeadless(*options);
}
