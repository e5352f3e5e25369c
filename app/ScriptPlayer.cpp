/*
 * Turns a text script into a list of steps and plays them against the running application. Load
 * checks the script before anything is played, Start hands the steps to a component on an object
 * that outlives scene loads, and Update then works through them in order. A step that cannot
 * finish yet is asked again on the next frame, so waiting never blocks the game loop. Taps and
 * keys go into the application's input queue instead of calling the game. Log lines gathered by a
 * listener answer the "until" steps, and GIF frames are captured alongside whatever step is
 * running.
 */
#include "app/ScriptPlayer.h"

#include "core/development/DevTools.h"
#include "engine/console/ConsoleCommands.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/render/CameraComponent.h"
#include "engine/sdl/Application.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"

#include <fstream>
#include <sstream>

namespace Korvel::App {

// The first bad line rejects the entire script, so a typing mistake stops the run before any step
// has been played.
std::optional<std::vector<ScriptPlayer::Step>> ScriptPlayer::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Error("<b>[ScriptPlayer]</b> Cannot read " + file.string());
        return std::nullopt;
    }
    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        Step step;
        // Extraction skips leading blanks, so it fails on an empty line and front() is not reached
        // with an empty command.
        if (!(words >> step.command) || step.command.front() == '#')
            continue;
        // The rest of the line is kept whole, inner and trailing spaces included: "until Level 3
        // done" gives the command "until" and the text "Level 3 done". With nothing after the
        // command the text stays empty.
        std::getline(words >> std::ws, step.text);
        // Numbers are read from the front of the text and whatever follows them is ignored, so
        // "wait 2 seconds" waits 2.
        std::istringstream values(step.text);
        bool ok = true;
        if (step.command == "cell")
            ok = static_cast<bool>(values >> step.numbers.x >> step.numbers.y);
        else if (step.command == "merge")
            ok = static_cast<bool>(values >> step.numbers.x) && step.numbers.x >= 1;
        else if (step.command == "wait" || step.command == "timescale")
            ok = static_cast<bool>(values >> step.numbers.x) && step.numbers.x >= 0;
        else if (step.command == "until" || step.command == "tap" || step.command == "shot" ||
                 step.command == "console" || step.command == "record")
            ok = !step.text.empty();
        else if (step.command == "key")
            ok = KeyOf(step.text).has_value();
        else
            ok = step.command == "quit" || step.command == "stop" || step.command == "refuse";
        if (!ok) {
            Engine::Log::Error(Engine::Format("<b>[ScriptPlayer]</b> {0}:{1}: cannot read '{2}'",
                                              file.string(), number, line));
            return std::nullopt;
        }
        // Checked here as well as by the console, so that a script which needs the tools fails at
        // load and not halfway through a run.
        if (step.command == "console" && !Core::DevTools::Enabled()) {
            Engine::Log::Error(
                Engine::Format("<b>[ScriptPlayer]</b> {0}:{1}: 'console' needs the "
                               "development tools (a Debug build, or --dev-tools)",
                               file.string(), number));
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

void ScriptPlayer::Start(Engine::Application& application, std::vector<Step> steps) {
    Engine::GameObject& object = Engine::GameObject::Create("Script Player");
    Engine::Object::DontDestroyOnLoad(object);
    object.AddComponent<ScriptPlayer>(application, std::move(steps));
}

void ScriptPlayer::Awake() {
    // The lock pairs with the one in Seen, which searches and clears the same lines.
    _listener = Engine::Log::AddListener([this](const Engine::LogMessage& message) {
        std::lock_guard lock(_linesMutex);
        _lines.push_back(message.text);
    });
}

void ScriptPlayer::OnDestroy() {
    // The listener captures this object, so it must be cut off before the object goes.
    _listener.Disconnect();
}

void ScriptPlayer::Update() {
    // Runs before the steps, so a "record" step reached below gets its first frame on the next
    // update.
    Record();
    // Steps that are done at once run in the same frame.
    while (_next < _steps.size()) {
        const Step& step = _steps[_next];
        if (!_started) {
            _started = true;
            // Two commands share this value: "wait" adds up seconds in it, and "until" takes zero
            // as the sign of its first look.
            _waited = 0;
            _merged = 0;
            _liveTiles = 0;
            _searching = false;  // a search of an unloaded scene never answers
            // For an "until" step this message contains the very text being looked for. Seen
            // empties the lines on its first look, which keeps the step from being satisfied by
            // its own announcement.
            Engine::Log::Info("<b>[ScriptPlayer]</b> " + step.command + " " + step.text);
        }
        // On false both _next and _started stay as they are, so the next frame continues this step
        // with its progress kept.
        if (!Run(step))
            return;
        ++_next;
        _started = false;
    }
}

// The commands that may need several frames return their own result. The others act once and fall
// through to true, even when they only logged an error, so the script goes on.
bool ScriptPlayer::Run(const Step& step) {
    if (step.command == "until")
        return Seen(step.text);
    if (step.command == "tap")
        return TapButton(step.text);
    if (step.command == "cell")
        return TapCell(step.numbers);
    if (step.command == "merge")
        return Merge(static_cast<int>(step.numbers.x));
    if (step.command == "refuse")
        return Refuse();
    if (step.command == "wait") {
        // Unscaled time keeps the wait independent of an earlier "timescale". The current frame
        // counts too: at 0.2 s a frame, "wait 0.5" ends on the third call, at 0.6.
        _waited += Engine::Time::UnscaledDeltaTime();
        return _waited >= step.numbers.x;
    }
    if (step.command == "timescale") {
        Engine::Time::SetTimeScale(step.numbers.x);
    } else if (step.command == "shot") {
        if (!_application.SaveScreenshot(step.text))
            Engine::Log::Error("<b>[ScriptPlayer]</b> No screenshot saved: the run needs --screenshot");
        // What the picture shows of the board, for checks that pixels alone cannot make exact.
        if (auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>())
            Engine::Log::Info(
                Engine::Format("<b>[ScriptPlayer]</b> {0} tiles on the board", TilesOnBoard(*grid)));
    } else if (step.command == "key") {
        // Load accepts only names that KeyOf knows, so the optional holds a value for steps that
        // came from there.
        const auto [key, shift] = *KeyOf(step.text);
        for (const auto type : {Engine::InputEventType::KeyDown, Engine::InputEventType::KeyUp})
            _application.Input().Push(Engine::InputEvent::Key(type, key, false, shift));
    } else if (step.command == "console") {
        const std::string answer = _application.Console().Commands().Execute(step.text);
        if (!answer.empty())
            Engine::Log::Info("<b>[ScriptPlayer]</b> console: " + answer);
    } else if (step.command == "record") {
        const Engine::Image frame = _application.CurrentFrame();
        if (frame.Empty()) {
            Engine::Log::Error("<b>[ScriptPlayer]</b> Nothing recorded: the run needs --screenshot");
        } else {
            // The frame size is fixed by this first picture. GIF delays are counted in hundredths
            // of a second, so 0.15 s becomes 15.
            _gif = std::make_unique<Engine::GifWriter>(frame.Width(), frame.Height(),
                                                       static_cast<int>(RECORD_STEP_SECONDS * 100));
            _gifFile = step.text;
            // Starting with a full interval makes the next Record call add a frame at once instead
            // of 0.15 s later.
            _sinceFrame = RECORD_STEP_SECONDS;
        }
    } else if (step.command == "stop") {
        // The file is written only by this step; without a recording it does nothing.
        if (_gif)
            _gif->Write(_gifFile);
        _gif.reset();
    } else if (step.command == "quit") {
        Engine::Runtime::Current().Quit();
    }
    return true;
}

void ScriptPlayer::Record() {
    if (!_gif || _gif->FrameCount() >= RECORD_LIMIT)
        return;
    _sinceFrame += Engine::Time::UnscaledDeltaTime();
    if (_sinceFrame < RECORD_STEP_SECONDS)
        return;
    // Subtracting instead of zeroing carries the excess over: a frame taken at 0.20 leaves 0.05
    // towards the next, so the average pace holds.
    _sinceFrame -= RECORD_STEP_SECONDS;
    _gif->AddFrame(_application.CurrentFrame());
}

// The whole name must match, including its case. Load uses the result to check a "key" step and
// Run uses it to build the events.
std::optional<std::pair<Engine::KeyCode, bool>> ScriptPlayer::KeyOf(std::string_view name) {
    static const std::pair<std::string_view, std::pair<Engine::KeyCode, bool>> KEYS[] = {
        {"Tab", {Engine::KeyCode::Tab, false}},      {"Shift+Tab", {Engine::KeyCode::Tab, true}},
        {"Enter", {Engine::KeyCode::Return, false}}, {"Space", {Engine::KeyCode::Space, false}},
        {"Escape", {Engine::KeyCode::Back, false}},  {"Up", {Engine::KeyCode::Up, false}},
        {"Down", {Engine::KeyCode::Down, false}},    {"Left", {Engine::KeyCode::Left, false}},
        {"Right", {Engine::KeyCode::Right, false}}};
    for (const auto& [keyName, key] : KEYS)
        if (keyName == name)
            return key;
    return std::nullopt;
}

std::int32_t ScriptPlayer::TilesOnBoard(const Game::Grid::GridTiles& grid) {
    std::int32_t count = 0;
    // The null test comes first, as the grid's list may hold empty entries; each comparison adds 0
    // or 1.
    for (const Game::Grid::Tile* tile : grid.Tiles())
        count += tile != nullptr && !tile->IsFree();
    return count;
}

bool ScriptPlayer::Seen(const std::string& text) {
    std::lock_guard lock(_linesMutex);
    // Only what was written while this step waits counts, so an earlier line cannot satisfy a later step.
    if (_waited == 0) {
        // Marks the first look as done. That look returns false, so an "until" step takes at least
        // one more frame.
        _waited = 1;
        _lines.clear();
        return false;
    }
    for (const std::string& line : _lines)
        if (line.find(text) != std::string::npos)
            return true;
    // These lines have been searched without a match, so dropping them avoids searching them again
    // and keeps a long wait from piling them up.
    _lines.clear();
    return false;
}

// False while the button is missing or not interactable, which makes the step wait for it to
// appear.
bool ScriptPlayer::TapButton(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    if (!button || !button->IsInteractable())
        return false;
    // The cast is unchecked and relies on a button's object having a RectTransform. The middle of
    // two opposite corners is the centre: (100, 40) and (300, 120) give (200, 80).
    const auto corners = static_cast<const Engine::RectTransform&>(object->Transform()).GetWorldCorners();
    TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    return true;
}

// True means that the tile and camera were found and the tap was sent, not that the game accepted
// it. Fractions in the cell are cut off.
bool ScriptPlayer::TapCell(Engine::Vector2 cell) {
    auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
    auto* camera = Engine::Object::FindObjectOfType<Engine::CameraComponent>();
    Game::Grid::Tile* tile =
        grid ? grid->GetCell({static_cast<std::int32_t>(cell.x), static_cast<std::int32_t>(cell.y)})
             : nullptr;
    if (!tile || !camera)
        return false;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(tile->WorldPosition());
    TapAt({centre.x, centre.y});
    return true;
}

// Called once a frame while the step runs. It alternates between asking the finder for a pair and
// tapping the pair it answered with, and judges progress by the board and not by its own taps.
bool ScriptPlayer::Merge(int pairs) {
    auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
    auto* input = Engine::Object::FindObjectOfType<Game::Input::Input>();
    auto* finder = Engine::Object::FindObjectOfType<Game::Pathfinding::PairFinder>();
    if (!grid || !input || !finder)
        return false;
    const auto live = static_cast<std::size_t>(TilesOnBoard(*grid));
    // Any drop since the last look counts as one pair, so 40 tiles becoming 38 adds 1. Zero means
    // there is nothing to compare with yet, and a rise, as on a newly filled board, only updates
    // the count.
    if (_liveTiles != 0 && live < _liveTiles)
        ++_merged;
    _liveTiles = live;
    if (_merged >= pairs)
        return true;
    // The pause is last in the condition, so it counts down only on frames with no search running
    // and input open.
    if (_searching || input->IsBlock() || --_pause > 0)
        return false;
    _pause = FRAMES_BETWEEN_TAPS;
    Game::Grid::Tile* from = _from.Get();
    Game::Grid::Tile* to = _to.Get();
    // Cleared before use, so a found pair is tapped at most once; if either tile is gone or
    // blocked, a new search follows.
    _from = nullptr;
    _to = nullptr;
    if (from && to && !from->Block() && !to->Block()) {
        TapCell({static_cast<float>(from->Position().x), static_cast<float>(from->Position().y)});
        TapCell({static_cast<float>(to->Position().x), static_cast<float>(to->Position().y)});
        return false;
    }
    // Set before the call, because an answer given within GetPair would otherwise be overwritten
    // and the step would wait for good.
    _searching = true;
    finder->GetPair([this](Game::Grid::Tile* first, Game::Grid::Tile* second) {
        _searching = false;
        _from = first;
        _to = second;
    });
    return false;
}

bool ScriptPlayer::Refuse() {
    auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
    auto* input = Engine::Object::FindObjectOfType<Game::Input::Input>();
    auto* pathfinder = Engine::Object::FindObjectOfType<Game::Pathfinding::GridTilesPathfinder>();
    if (!grid || !input || !pathfinder || input->IsBlock())
        return false;
    std::vector<const Game::Grid::Tile*> tiles;
    for (const Game::Grid::Tile* tile : grid->Tiles())
        if (tile && !tile->IsFree())
            tiles.push_back(tile);
    for (std::size_t first = 0; first < tiles.size(); ++first)
        for (std::size_t second = first + 1; second < tiles.size(); ++second) {
            const Engine::Vector2Int from = tiles[first]->Position();
            const Engine::Vector2Int to = tiles[second]->Position();
            // Equal ids are compared first, so the path search runs only for tiles that could
            // match. An empty path means that nothing joins them.
            if (tiles[first]->Id() != tiles[second]->Id() || !pathfinder->FindPath(from, to).empty())
                continue;
            TapCell({static_cast<float>(from.x), static_cast<float>(from.y)});
            TapCell({static_cast<float>(to.x), static_cast<float>(to.y)});
            return true;
        }
    Engine::Log::Warning("<b>[ScriptPlayer]</b> refuse: every pair of equal tiles is joined by a path");
    // Counts as done although nothing was tapped, so that a board without such a pair does not
    // hold up the script.
    return true;
}

// Without a camera the tap is dropped. The height of the camera's target flips y: on a target 960
// high, a canvas y of 200 becomes a pointer y of 760.
void ScriptPlayer::TapAt(Engine::Vector2 canvasPoint) {
    auto* camera = Engine::Object::FindObjectOfType<Engine::CameraComponent>();
    if (!camera)
        return;
    // Canvas space has y up; pointers have it down.
    const Engine::Vector2 pointer{canvasPoint.x, static_cast<float>(camera->TargetSize().y) - canvasPoint.y};
    for (const auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
        _application.Input().Push(Engine::InputEvent::Pointer(type, Engine::PointerButton::Left, pointer));
}

}  // namespace Korvel::App
