#pragma once

#include "engine/image/GifWriter.h"
#include "engine/input/InputEvent.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Engine {
class Application;
}
namespace Korvel::Game::Grid {
class GridTiles;
class Tile;
}  // namespace Korvel::Game::Grid

namespace Korvel::App {

// Plays a scripted session for end-to-end runs (--script FILE), with taps through the pointer queue as a
// player's. One step a line, each run once it can be, in order:
//   until TEXT      a log line containing TEXT was written since the previous step began
//   tap NAME        tap the centre of the active, interactable button on the object named NAME
//   cell X Y        tap the tile at grid cell (X, Y)
//   merge N         tap connectable pairs, as the pair search finds them, until N pairs have gone
//   refuse          tap two tiles with the same icon that no path joins (the game refuses the pair)
//   wait SECONDS    let that much real time pass
//   timescale F     game time runs F times faster (a long countdown in a short run)
//   shot FILE       save the last drawn frame (needs --screenshot's software target)
//   record FILE     from now on keep a frame every RECORD_STEP_SECONDS for an animated GIF (the same target)
//   stop            write the GIF being recorded (at most RECORD_LIMIT frames)
//   key NAME        press and release a key: Tab, Shift+Tab, Enter, Space, Escape, Up, Down, Left, Right
//   console LINE    run a line of the debug console's commands; its answer is logged (refused, as
//                   the console is, without the development tools)
//   quit
// Empty lines and lines beginning with # are skipped. Each started step is logged.
class ScriptPlayer : public Engine::Component {
public:
    static constexpr int FRAMES_BETWEEN_TAPS = 12;
    static constexpr double RECORD_STEP_SECONDS = 0.15;
    // 45 seconds of animation; a longer recording keeps its start.
    static constexpr std::size_t RECORD_LIMIT = 300;

    struct Step {
        std::string command;
        std::string text;
        Engine::Vector2 numbers;
    };

    // Nothing, with the line and its problem logged, when the file cannot be read.
    static std::optional<std::vector<Step>> Load(const std::filesystem::path& file);

    // Made on an object that survives scene loads.
    static void Start(Engine::Application& application, std::vector<Step> steps);

    ScriptPlayer(Engine::Application& application, std::vector<Step> steps)
        : _application(application), _steps(std::move(steps)) {}

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The key a "key" step names, with whether Shift is held.
    static std::optional<std::pair<Engine::KeyCode, bool>> KeyOf(std::string_view name);
    static std::int32_t TilesOnBoard(const Game::Grid::GridTiles& grid);
    // True once the step has been done.
    bool Run(const Step& step);
    bool Seen(const std::string& text);
    bool TapButton(const std::string& name);
    bool TapCell(Engine::Vector2 cell);
    bool Merge(int pairs);
    bool Refuse();
    void TapAt(Engine::Vector2 canvasPoint);
    void Record();

    Engine::Application& _application;
    std::vector<Step> _steps;
    std::size_t _next = 0;
    bool _started = false;
    double _waited = 0;
    // Merge's progress: pairs gone, live tiles at the last look, the pair found and the pause between taps.
    int _merged = 0;
    std::size_t _liveTiles = 0;
    bool _searching = false;
    Engine::ObjectRef<Game::Grid::Tile> _from;
    Engine::ObjectRef<Game::Grid::Tile> _to;
    int _pause = 0;
    // The animation being recorded, where it goes, and the time since its last frame.
    std::unique_ptr<Engine::GifWriter> _gif;
    std::filesystem::path _gifFile;
    double _sinceFrame = 0;
    std::mutex _linesMutex;
    std::vector<std::string> _lines;
    Engine::Connection _listener;  // last: gone before the lines it fills
};

}  // namespace Korvel::App
