#pragma once

#include "engine/render/Image.h"
#include "engine/sdl/ApplicationOptions.h"
#include "engine/signals/Connection.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

class AudioSystem;
class DebugConsole;
class Graphics;
class HeadlessEventPump;
class HttpClient;
class IEventPump;
class InputDispatcher;
class InputQueue;
class Localization;
class MainThreadQueue;
class RenderPass;
class Runtime;
class Scene;
class SdlWindow;
class SoftwareTarget;
struct ApplicationEvent;

// The running game: the window (or, headless, a software target or no target at all), the frame loop
// and the platform services it drives once per frame. Windowed it runs on the SDL backend; headless on
// the null one (no SDL subsystem, silent audio, events posted by the process; see HeadlessEventPump),
// with SDL's software target only to draw a screenshot. Frame hooks in the PlatformEvents phase pump
// the platform's events (input into the queue, then the dispatcher; minimising pauses the runtime and
// restoring resumes it; focus changes and quit requests reach every component's hooks), deliver the
// main-thread messages, advance HTTP transfers and the audio; the render pass draws in the Render phase, with
// the debug console (backquote) over everything.
//
// Windowed, the loop runs at the display's rate with measured frame times: vsync where it works, and
// otherwise (or on top of it) each frame waits for its turn at that rate (60 Hz when the display does
// not tell), so the loop never spins; an unchanged frame is not redrawn (see RenderPass). Headless at
// a fixed frame time, as fast as it can. With --frames it quits after that many frames, saving the
// last one as a PNG when a screenshot was asked for.
//
// Typical use: construct with the options, register the scenes, Open, Run with the first scene.
class Application {
public:
    // Logged once the first frame is drawn (and presented, in a window); start-up is measured to it.
    static constexpr const char* FIRST_FRAME = "First frame presented";

    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window or the headless target, the audio and the stored settings. False when the window
    // cannot open; Error() then holds one line, also logged (without a display it points to --headless).
    bool Open();
    const std::string& Error() const { return _error; }
    const ApplicationOptions& Options() const { return _options; }

    // Registers a scene under the next build index, which it returns.
    int AddScene(std::string name, std::function<void(Scene&)> builder);
    // Builds the scene at once, so that the first frame already shows it.
    void LoadFirstScene(std::string_view name);

    // Runs the work once the first frame has been drawn (and presented), before the next one: what the
    // first frame does not show is built there instead of delaying it. At once when that frame is past.
    void AfterFirstFrame(std::function<void()> work);

    // Runs frames until the application quits (or the frame count is reached). Returns the process
    // exit code: 0, or 1 when it could not open or the screenshot could not be saved.
    int Run();
    // Opens, builds the first scene and runs.
    int Run(std::string_view firstScene);
    // One frame of Run; false once the application quits.
    bool Step();
    std::int64_t FramesRun() const { return _framesRun; }

    // Saves the last frame drawn into the software target (--screenshot) as a PNG; false without one.
    bool SaveScreenshot(const std::filesystem::path& file);
    // The last drawn frame of the software target (--screenshot); empty without one.
    Image CurrentFrame() const;

    Runtime& GetRuntime() { return *_runtime; }
    Graphics& GetGraphics() { return *_graphics; }
    InputQueue& Input() { return *_input; }
    InputDispatcher& Dispatcher() { return *_dispatcher; }
    RenderPass& Pass() { return *_renderPass; }
    DebugConsole& Console() { return *_console; }
    MainThreadQueue& Messages() { return *_messages; }
    HttpClient& Http() { return *_http; }
    Localization& Terms() { return *_terms; }
    // Opened by Open(); std::logic_error before.
    AudioSystem& Audio();
    // The folder of the stored settings; empty before Open() or when none could be made.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // Null when headless.
    SdlWindow* Window() const { return _window.get(); }
    // Where a headless run's events are posted (a soak run's resizes); null in a window or before Open().
    HeadlessEventPump* HeadlessEvents() const { return _headlessEvents; }

private:
    void PumpPlatform();
    void Apply(const ApplicationEvent& event);
    void WaitForFrameTurn();

    ApplicationOptions _options;
    std::string _error;
    bool _opened = false;
    bool _eventsInitialised = false;
    int _exitCode = 0;
    std::int64_t _framesRun = 0;
    std::uint64_t _lastCounter = 0;
    std::chrono::steady_clock::time_point _nextFrame{};
    std::filesystem::path _dataFolder;
    std::vector<std::function<void()>> _afterFirstFrame;

    // Declared in the order they are made; the destructor takes them down in reverse, the runtime
    // (and with it every object's OnDestroy) first.
    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<Localization> _terms;
    std::unique_ptr<MainThreadQueue> _messages;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<InputQueue> _input;
    Connection _platformHook;
    std::unique_ptr<InputDispatcher> _dispatcher;
    std::unique_ptr<RenderPass> _renderPass;
    std::unique_ptr<DebugConsole> _console;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<SoftwareTarget> _softwareTarget;
    std::unique_ptr<IEventPump> _pump;
    HeadlessEventPump* _headlessEvents = nullptr;
};

}  // namespace Korvel::Engine
