#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
    static constexpr const char* SAVE_REPLAY_COMMAND = "SaveReplay";
    static constexpr const char* SAVE_REPLAY_DESCRIPTION = "Saves the current play as a replay";

    // Writes the current play under a name; throws, with the reason the console shows, when it cannot.
    using ReplaySaver = std::function<void(const std::string& name)>;

    InGameConsoleCommands() = delete;

    static void Register(Engine::ConsoleCommands& commands);
    // SaveReplay <name>: the game's replays live above this layer, so the game hands in the saver.
    static void RegisterSaveReplay(Engine::ConsoleCommands& commands, ReplaySaver save);

    // Stores the index, unchanged, as the stored level number and loads the game scene in place of all
    // scenes; the level manager picks the level from it.
    static void LoadLevel(std::int32_t levelIndex);
};

}  // namespace Korvel::Core
