/*
 * Runs a text console drawn over the frame. Log messages and command answers go through Print into
 * _lines, which _linesMutex guards because logging may happen on other threads. Key events edit
 * _input, and Return passes it to Submit, which echoes it, executes it and prints the answer. Draw
 * shows the end of _lines, shifted back by _scroll, and records in _visibleLines how many fit,
 * which the scrolling code then uses.
 */
#include "engine/console/DebugConsole.h"

#include "engine/input/InputDispatcher.h"
#include "engine/input/InputEvent.h"
#include "engine/log/RichText.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Korvel::Engine {

namespace {

constexpr Color PANEL{0.05f, 0.06f, 0.1f, 0.85f};
constexpr Color INPUT_BAR{0.12f, 0.14f, 0.22f, 0.95f};
constexpr Color OUTPUT_TEXT{0.85f, 0.9f, 0.85f, 1};
constexpr Color INPUT_TEXT{1, 0.85f, 0.3f, 1};
constexpr float PANEL_HEIGHT = 0.45f;  // of the screen

// Strips trailing UTF-8 continuation bytes up to and including the lead byte, so one Backspace
// removes a whole codepoint: for the bytes C3 A9, first A9, then C3, where it stops.
void PopLastCodepoint(std::string& text) {
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80)  // not a continuation byte: the codepoint's first byte
            return;
    }
}

}  // namespace

DebugConsole::DebugConsole(InputDispatcher& input, RenderPass& pass, Graphics& graphics)
    : _graphics(graphics) {
    RegisterBuiltIns();
    _logListener = Log::AddListener([this](const LogMessage& message) {
        // Print never logs, so showing a message cannot set off another. In a message of several
        // lines the prefix stands on the first alone.
        const char* prefix = message.level == LogLevel::Error     ? "error: "
                             : message.level == LogLevel::Warning ? "warning: "
                                                                  : "";
        Print(prefix + StripRichText(message.text));
    });
    _keyHook = input.AddKeyListener([this](const InputEvent& event) { return OnKey(event); }, KEY_PRIORITY);
    _overlay = pass.AddOverlay([this](RenderFrame& frame) { Draw(frame); });
}

DebugConsole::~DebugConsole() {
    _logListener.Disconnect();  // first: other threads may still be logging
}

void DebugConsole::RegisterBuiltIns() {
    _commands.Register("help", "Lists the commands", [this] {
        for (const ConsoleCommand* command : _commands.All())
            Print(Format("{0} - {1}", command->Usage(), command->description));
    });
    // Also removes the echo of the command itself, as Submit prints that before running it.
    _commands.Register("clear", "Empties the output", [this] {
        std::lock_guard lock(_linesMutex);
        _lines.clear();
        _scroll = 0;
    });
}

void DebugConsole::SetAvailable(bool available) {
    _available = available;
    if (!available)
        SetOpen(false);
}

// Text typed so far stays in _input across closing and reopening, but the view returns to the
// newest line.
void DebugConsole::SetOpen(bool open) {
    std::lock_guard lock(_linesMutex);
    _open = open && _available;
    _scroll = 0;
}

// Must not hold _linesMutex while the command runs: actions such as help and clear lock it
// themselves, and it is not recursive.
void DebugConsole::Submit(std::string_view line) {
    Print(Format("> {0}", line));
    const std::string answer = _commands.Execute(line);
    if (!answer.empty())
        Print(answer);
}

// Stores one entry per line: "a\nb" gives "a" and "b", a trailing newline adds a blank entry, and
// empty text gives one blank entry.
void DebugConsole::Print(std::string_view text) {
    std::lock_guard lock(_linesMutex);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        _lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    while (_lines.size() > MAX_LINES)
        _lines.pop_front();
    // _scroll counts back from the newest line, so dropping old lines can leave it past the start.
    _scroll = std::min(_scroll, _lines.size());
}

std::vector<std::string> DebugConsole::Lines() const {
    std::lock_guard lock(_linesMutex);
    return {_lines.begin(), _lines.end()};
}

// Positive moves towards older lines. The limit keeps a full page in view: with 50 lines and 10
// visible it is 40, so 35 plus 9 stops at 40. Signed arithmetic lets a step below zero clamp to 0
// instead of wrapping.
void DebugConsole::Scroll(int lines) {
    std::lock_guard lock(_linesMutex);
    const long maximum = static_cast<long>(_lines.size() > _visibleLines ? _lines.size() - _visibleLines : 0);
    _scroll = static_cast<std::size_t>(std::clamp(static_cast<long>(_scroll) + lines, 0L, maximum));
}

// Returns true for an event the console takes for itself.
bool DebugConsole::OnKey(const InputEvent& event) {
    if (!_available)
        return false;
    // The backquote key's own character follows its key press; it never belongs in the line.
    if (event.type == InputEventType::TextInput) {
        // When the key press has just closed the console, its character arrives here and is still
        // taken.
        if (!_open)
            return event.text == "`";
        std::string text = event.text;
        std::erase(text, '`');
        _input += text;
        return true;
    }
    // Comes before the check for a closed console, since this key must also open it.
    if (event.type == InputEventType::KeyDown && event.key == KeyCode::Backquote) {
        SetOpen(!_open);
        return true;
    }
    if (!_open)
        return false;
    if (event.type != InputEventType::KeyDown)
        return true;
    // One line less than a page, so a line of context stays in view, but at least 1 so that the
    // keys still move.
    const int page = static_cast<int>(std::max<std::size_t>(_visibleLines - 1, 1));
    switch (event.key) {
        case KeyCode::Return:
            if (!_input.empty()) {
                // The input is emptied before the command runs; clear is needed because a
                // moved-from string has no specified content.
                const std::string line = std::move(_input);
                _input.clear();
                Submit(line);
            }
            break;
        case KeyCode::Backspace:
            PopLastCodepoint(_input);
            break;
        case KeyCode::PageUp:
            Scroll(page);
            break;
        case KeyCode::PageDown:
            Scroll(-page);
            break;
        case KeyCode::Back:
            SetOpen(false);
            break;
        default:
            break;
    }
    return true;
}

void DebugConsole::Draw(RenderFrame& frame) {
    if (!_open)
        return;
    const Vector2Int size = frame.TargetSize();
    const float width = float(size.x), height = std::round(size.y * PANEL_HEIGHT);
    // For a screen 1080 high: font size 22, line height 27.5, panel 486 and input bar 36, which
    // leaves (486 - 36 - 8) / 27.5, so 16 visible lines.
    const int fontSize = std::clamp(size.y / 48, 12, 28);
    const float lineHeight = fontSize * 1.25f;
    const float inputHeight = std::round(lineHeight + 8);
    _visibleLines = static_cast<std::size_t>(std::max(1.0f, (height - inputHeight - 8) / lineHeight));

    const SortKey panelKey{RenderFrame::OVERLAY_LAYER, 0}, textKey{RenderFrame::OVERLAY_LAYER, 1};
    const Affine2 pixels = Affine2::Identity();
    frame.List().AddQuad(
        {nullptr, Rect(0, 0, 1, 1), Rect(0, 0, width, height - inputHeight), pixels, PANEL, {}},
        DrawSpace::Screen, panelKey);
    frame.List().AddQuad(
        {nullptr, Rect(0, 0, 1, 1), Rect(0, height - inputHeight, width, inputHeight), pixels, INPUT_BAR, {}},
        DrawSpace::Screen, panelKey);

    // Made on the first frame drawn open, then reused.
    if (!_outputLayout) {
        _outputLayout = std::make_unique<TextLayout>(_graphics.Fonts());
        _inputLayout = std::make_unique<TextLayout>(_graphics.Fonts());
    }
    std::string shown;
    {
        // Held just while the text is joined, so logging threads do not wait for text layout.
        std::lock_guard lock(_linesMutex);
        // With 100 lines, _scroll 20 and 16 visible, end is 80 and begin 64, showing entries 64 to
        // 79.
        const std::size_t end = _lines.size() - std::min(_scroll, _lines.size());
        const std::size_t begin = end > _visibleLines ? end - _visibleLines : 0;
        for (std::size_t i = begin; i < end; ++i)
            shown += (i == begin ? "" : "\n") + _lines[i];
    }
    TextStyle style;
    style.font = FONT;
    style.size = fontSize;
    // A few lines sit just above the input bar rather than at the top of the screen.
    style.vertical = VerticalAlignment::Bottom;
    style.wrapWidth = 0;
    _outputLayout->SetStyle(style);
    _outputLayout->SetText(shown);
    const Rect outputBox(8, 4, width - 16, height - inputHeight - 8);
    frame.List().AddText(_outputLayout->GetTexture(), _outputLayout->Placement(outputBox).Position(),
                         OUTPUT_TEXT, textKey);

    style.vertical = VerticalAlignment::Middle;
    _inputLayout->SetStyle(style);
    // The underscore marks the cursor, fixed at the end because editing happens only there.
    _inputLayout->SetText("> " + _input + "_");
    const Rect inputBox(8, height - inputHeight, width - 16, inputHeight);
    frame.List().AddText(_inputLayout->GetTexture(), _inputLayout->Placement(inputBox).Position(), INPUT_TEXT,
                         textKey);
}

}  // namespace Korvel::Engine
