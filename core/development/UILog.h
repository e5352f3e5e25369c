#pragma once

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Korvel::Core {

class ITextTarget;

// An on-screen copy of the application log: while enabled it appends every log line, and every change of
// the application's focus, to its text element. Lines written on other threads are shown at the next
// frame, since the text element belongs to the main thread. The text grows while the component lives.
class UILog : public Engine::Component {
public:
    // Without a text element, lines and focus changes are ignored. When the text element is a
    // component, its destruction is noticed and it reads as missing from then on.
    explicit UILog(ITextTarget* text = nullptr);

    void SetTextTarget(ITextTarget* text);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    // Lines from other threads, waiting for the main thread; shared with the log listener, which may
    // still run on another thread after the component has gone.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::string> lines;
    };

    ITextTarget* Target() const;
    void Append(const std::string& line);
    void DrainInbox();

    ITextTarget* _text = nullptr;
    Engine::ObjectRef<Engine::Component> _textComponent;  // set when the text element is a component
    bool _textIsComponent = false;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    std::thread::id _mainThread;
    Engine::Connection _listener;
};

}  // namespace Korvel::Core
