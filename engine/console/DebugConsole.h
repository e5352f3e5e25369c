#pragma once

#include "engine/console/ConsoleCommands.h"
#include "engine/log/Log.h"
#include "engine/signals/Connection.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

class Graphics;
class InputDispatcher;
class RenderFrame;
class RenderPass;
class TextLayout;
struct InputEvent;

// The in-game debug console: an overlay over the top of the screen, opened and closed with the
// backquote key, that shows the log as it is written and the answers of the commands typed into its
// input line (Return runs the line, Backspace deletes, Page Up and Page Down scroll, Escape closes).
// While it is open it takes every key and typed character; the game sees none of them. "help" lists
// the commands and "clear" empties the output. Log lines may come from any thread.
class DebugConsole {
public:
    static constexpr std::size_t MAX_LINES = 500;
    static constexpr int KEY_PRIORITY = 1000;
    static constexpr std::string_view FONT = "DejaVuSansMono";

    DebugConsole(InputDispatcher& input, RenderPass& pass, Graphics& graphics);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    ConsoleCommands& Commands() { return _commands; }

    bool IsOpen() const { return _open; }
    // Closed and unavailable, the backquote key does nothing and the console never opens: builds for
    // players have none.
    bool IsAvailable() const { return _available; }
    void SetAvailable(bool available);
    void SetOpen(bool open);

    // Echoes the line into the output, runs it and shows the answer.
    void Submit(std::string_view line);
    void Print(std::string_view line);
    std::vector<std::string> Lines() const;
    const std::string& InputLine() const { return _input; }
    // Lines scrolled back from the newest.
    std::size_t ScrollOffset() const { return _scroll; }

private:
    bool OnKey(const InputEvent& event);
    void Draw(RenderFrame& frame);
    void Scroll(int lines);
    void RegisterBuiltIns();

    ConsoleCommands _commands;
    Graphics& _graphics;
    bool _open = false;
    bool _available = true;
    std::string _input;
    std::size_t _scroll = 0;
    std::size_t _visibleLines = 10;
    mutable std::mutex _linesMutex;
    std::deque<std::string> _lines;
    Connection _logListener;
    std::unique_ptr<TextLayout> _outputLayout;
    std::unique_ptr<TextLayout> _inputLayout;
    Connection _keyHook;
    Connection _overlay;
};

}  // namespace Korvel::Engine
