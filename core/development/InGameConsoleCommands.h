#pragma once

#include <cstdint>

namespace Korvel::Engine {
class ConsoleCommands;
}

namespace Korvel::Core {


// The game's commands for the in-game debug console.
class InGameConsoleCommands {
public:
    static constexpr const char* LOAD_LEVEL_COMMAND = "LoadLevel";
    static constexpr const char* LOAD_LEVEL_DESCRIPTION = "Loads a level by its index";
    static constexpr const char* LEVEL_NUMBER_KEY = "Level_Number";
    static constexpr const char* GAME_SCENE = "Game";

    InGameConsoleCommands() = delete;

    static void Register(Engine::ConsoleCommands& commands);

    // Stores the index, unchanged, as the stored level number and loads the game scene in place of all
    // scenes; the level manager picks the level from it.
    static void LoadLevel(std::int32_t levelIndex);
};

}  // namespace Korvel::Core
