#include <string>
#include <vector>

#include "analytics/events/ProductEventSystem.h"
#include "analytics/services/AnalyticsManager.h"
#include "app/GameOptions.h"
#include "app/Scenes.h"
#include "core/components/ProductEventHook.h"
#include "engine/log/Log.h"
#include "engine/sdl/Application.h"
#include "game/features/FeatureTypes.h"
#include "notifications/scheduling/NotificationCenter.h"

int main(int argc, char** argv) {
    using namespace Korvel;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::string& argument : arguments)
        if (argument == "--lang")
            argument = "--language";
    Engine::ApplicationOptions::ParseResult parsed = Engine::ApplicationOptions::Parse(arguments);
    if (!parsed.Ok()) {
        Engine::Log::Error(parsed.error);
        return 2;
    }
    const std::optional<App::GameOptions> options = App::GameOptions::Parse(parsed.rest);
    if (!options)
        return 2;

    Game::Features::FeatureTypes::Register();
    Core::ProductEventHook::SetSender([](std::string_view name, const auto& parameters) {
        Analytics::ProductEventSystem::SendEvent(name, parameters);
    });

    Engine::Application application(parsed.options);
    if (!application.Open())
        return 1;
    // The earliest start-up phase, once the stored settings are open.
    Analytics::ProductEventSystem::Initialization();
    Analytics::AnalyticsManager::Initialization();
    Notifications::NotificationCenter::Initialization();

    App::Scenes::Register(application, *options);
    application.LoadFirstScene(App::Scenes::START);
    return application.Run();
}
