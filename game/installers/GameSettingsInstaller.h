#pragma once

#include <memory>

namespace Korvel::Engine {
class Container;
}
namespace Korvel::Game::Settings {
class IconsGeneratorSettings;
}

namespace Korvel::Game::Installers {

// The game-wide data: the icon settings as the single IIconsGeneratorSettings, and one empty routine
// host (AsyncProcessor) made as soon as the container starts.
class GameSettingsInstaller {
public:
    explicit GameSettingsInstaller(std::shared_ptr<Settings::IconsGeneratorSettings> iconsGeneratorSettings);

    // The installer must outlive the container: it keeps the settings.
    void InstallBindings(Engine::Container& container);

private:
    std::shared_ptr<Settings::IconsGeneratorSettings> _iconsGeneratorSettings;
};

}  // namespace Korvel::Game::Installers
