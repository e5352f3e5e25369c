/*
 * Appends log messages to a text target while the component is enabled. A message logged on the
 * main thread is appended at once; one from another thread waits in a locked inbox until Update
 * drains it, so it can appear after later main-thread lines.
 */
#include "core/development/UILog.h"

#include "core/development/ITextTarget.h"
#include "engine/text/Format.h"

namespace Korvel::Core {

UILog::UILog(ITextTarget* text) {
    SetTextTarget(text);
}

void UILog::SetTextTarget(ITextTarget* text) {
    _text = text;
    // A target that is also a component is tracked, so that Target can tell when it is gone.
    _textComponent = dynamic_cast<Engine::Component*>(text);
    _textIsComponent = _textComponent.Get() != nullptr;
}

void UILog::OnEnable() {
    _mainThread = std::this_thread::get_id();
    // The listener holds its own shared pointer, which keeps the inbox alive as long as the
    // listener exists.
    std::shared_ptr<Inbox> inbox = _inbox;
    std::thread::id mainThread = _mainThread;
    // The component itself is only touched on the main thread, where it removes the listener before it
    // goes; other threads only reach the shared inbox.
    _listener = Engine::Log::AddListener([this, inbox, mainThread](const Engine::LogMessage& message) {
        std::string line =
            Engine::Format("[{0}] - {1}{2}", Engine::LogLevelName(message.level), message.text, "\n");
        if (std::this_thread::get_id() == mainThread) {
            Append(line);
            return;
        }
        std::lock_guard lock(inbox->mutex);
        inbox->lines.push_back(std::move(line));
    });
}

void UILog::OnDisable() {
    _listener.Disconnect();
}

void UILog::Update() {
    DrainInbox();
}

void UILog::OnApplicationFocus(bool focused) {
    Append(Engine::Format("<color=#ff0000><b>[Focus]</b></color> - {0}{1}", focused, "\n"));
}

ITextTarget* UILog::Target() const {
    return _textIsComponent && !_textComponent ? nullptr : _text;
}

void UILog::Append(const std::string& line) {
    if (ITextTarget* text = Target())
        text->SetText(text->Text() + line);
}

void UILog::DrainInbox() {
    std::vector<std::string> lines;
    {
        // Swapping the lines out keeps the lock short: other threads can go on logging while the
        // text is rebuilt.
        std::lock_guard lock(_inbox->mutex);
        lines.swap(_inbox->lines);
    }
    for (const std::string& line : lines)
        Append(line);
}

}  // namespace Korvel::Core
