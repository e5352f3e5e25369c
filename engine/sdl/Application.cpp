/*
 * Owns the engine's services, connects them to one Runtime and drives it frame by frame. The
 * constructor makes the parts that need no window; Open adds either the headless backend or an SDL
 * window with sound, then the stored settings. Step opens on demand, works out the frame time and
 * steps the runtime, whose PlatformEvents phase calls back into PumpPlatform. Events applied there
 * change the runtime's pause, focus and quit state, which Step reads to choose between waiting,
 * pacing and ending. Run repeats Step and returns the exit code.
 */
#include "engine/sdl/Application.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/console/DebugConsole.h"
#include "engine/image/PngWriter.h"
#include "engine/input/ApplicationEvent.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/locale/Localization.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/null/HeadlessEventPump.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneSet.h"
#include "engine/sdl/DataFolder.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace Korvel::Engine {

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
    _graphics = std::make_unique<Graphics>(std::make_unique<SdlFontLoader>());
    _terms = std::make_unique<Localization>(
        Localization::DefaultFolder(),
        _options.language.empty() ? Localization::SystemLanguage() : _options.language);
    _graphics->SetTerms(_terms.get());
    _messages = std::make_unique<MainThreadQueue>();
    _http = std::make_unique<HttpClient>();
    _runtime = std::make_unique<Runtime>();
    _input = std::make_unique<InputQueue>();
    // Before the dispatcher's hook, so that a frame's input is dispatched in the same frame.
    _platformHook = _runtime->AddFrameHook(FramePhase::PlatformEvents, [this] { PumpPlatform(); });
    // The dispatcher, the render pass and the console take references to objects made above them,
    // so the order of these lines matters.
    _dispatcher = std::make_unique<InputDispatcher>(*_runtime, *_input);
    _renderPass = std::make_unique<RenderPass>(*_runtime, *_graphics);
    _console = std::make_unique<DebugConsole>(*_dispatcher, *_renderPass, *_graphics);
}

Application::~Application() {
    // Objects first: their OnDestroy may still use every service.
    _runtime.reset();
    // Closed only after the runtime is gone, so that an OnDestroy can still store a setting, and
    // only if Open got as far as opening the settings.
    if (_opened)
        StoredSettings::Close();
    _pump.reset();
    // Users go before what they use: the console before the render pass it was given, and the
    // render pass before the target or window whose renderer it draws with.
    _console.reset();
    _renderPass.reset();
    _softwareTarget.reset();
    _window.reset();
    _audio.reset();
    // Has its own flag because the window can fail to open after SDL's events have started, which
    // leaves _opened false.
    if (_eventsInitialised)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool Application::Open() {
    // Both Step and Run with a scene name come through here, so a repeated call must not open
    // anything twice.
    if (_opened)
        return true;
    Screen& screen = _graphics->GetScreen();
    screen.SetSafeAreaInsets(_options.safeArea);
    if (_options.RunsHeadless()) {
        // The null backend: no SDL subsystem, events only from the process, silence; the software
        // target draws only when a screenshot is asked for.
        screen.SetSize(_options.windowSize.x, _options.windowSize.y);
        auto events = std::make_unique<HeadlessEventPump>();
        // A plain pointer to the concrete type, taken before ownership moves to _pump; it is valid
        // only as long as that pump lives.
        _headlessEvents = events.get();
        _pump = std::move(events);
        if (!_options.screenshot.empty()) {
            _softwareTarget = SoftwareTarget::Create(_options.windowSize);
            if (!_softwareTarget) {
                _error = "Cannot create the software render target";
                Log::Error(Format("<b>[Application]</b> {0}", _error));
                return false;
            }
            _renderPass->SetTarget(&_softwareTarget->GetRenderer(), false);
        }
        _audio = std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>());
    } else {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            _error = Format("Cannot start SDL's events: {0}", SDL_GetError());
            Log::Error(Format("<b>[Application]</b> {0}", _error));
            return false;
        }
        _eventsInitialised = true;
        _window = SdlWindow::Open({_options.title, _options.windowSize, true, _options.vsync}, _error);
        if (!_window) {
            Log::Error(Format("<b>[Application]</b> {0}", _error));
            return false;
        }
        _pump = std::make_unique<SdlEventPump>(*_window);
        _renderPass->SetTarget(&_window->GetRenderer(), true);
        _window->GetRenderer().Device()->SetSoleUser(true);
        screen.SetDpi(_window->Dpi());
        // After the window (SDL's subsystems start one at a time): the sound server may take a tenth of a
        // second to answer, which the first frame need not wait for.
        _audio = std::make_unique<AudioSystem>(std::make_unique<SdlMixerBackend>(), AudioConfiguration{},
                                               AudioOpening::InBackground);
    }
    _dataFolder = DataFolder::Resolve(_options.dataDir);
    StoredSettings::Open(_dataFolder);
    // Set last, so that a failed attempt above leaves it false and the destructor does not close
    // settings that were not opened.
    _opened = true;
    return true;
}

AudioSystem& Application::Audio() {
    // Both branches of Open create the audio, so a throw here means that Open has not succeeded
    // yet.
    if (!_audio)
        throw std::logic_error("The audio opens with Application::Open");
    return *_audio;
}

int Application::AddScene(std::string name, std::function<void(Scene&)> builder) {
    return _runtime->Scenes().Register(std::move(name), std::move(builder));
}

void Application::LoadFirstScene(std::string_view name) {
    // This only queues the load; processing the queue right away builds the scene before the first
    // frame instead of at its end. An unregistered name logs an error and leaves the default scene
    // active.
    SceneManager::LoadScene(name);
    _runtime->Scenes().ProcessPending();
}

void Application::AfterFirstFrame(std::function<void()> work) {
    // The count rises after the runtime's step, so work handed in during the first frame still
    // waits for the end of that frame.
    if (_framesRun > 0)
        work();
    else
        _afterFirstFrame.push_back(std::move(work));
}

int Application::Run(std::string_view firstScene) {
    // A failed opening gives exit code 1 without loading a scene or running a frame.
    if (!Open())
        return 1;
    LoadFirstScene(firstScene);
    return Run();
}

int Application::Run() {
    // The loop needs no body: Step does the work and returns false on quitting or on a failed
    // opening.
    while (Step()) {
    }
    return _exitCode;
}

bool Application::Step() {
    if (!_opened && !Open()) {
        _exitCode = 1;
        return false;
    }
    if (_runtime->IsQuitting())
        return false;
    // Headless frames are all given this fixed time, however long they really take. With a window
    // only the first frame uses it, as there is no earlier counter value to measure from.
    double frameTime = ApplicationOptions::HEADLESS_FRAME_TIME;
    if (_window) {
        // Minimised: nothing to show, so wait for the next event instead of spinning.
        if (_runtime->IsPaused())
            SDL_WaitEventTimeout(nullptr, 100);
        else
            WaitForFrameTurn();
        // Read after the wait, so the time spent waiting counts towards this frame. A difference
        // of 160,000 ticks at 10,000,000 ticks per second gives 0.016 seconds.
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (_lastCounter != 0)
            frameTime = double(now - _lastCounter) / double(SDL_GetPerformanceFrequency());
        _lastCounter = now;
    }
    _runtime->Step(frameTime);
    if (++_framesRun == 1) {
        Log::Info(Format("<b>[Application]</b> {0}", FIRST_FRAME));
        // Taken out first: a work may queue another, which then runs at once.
        for (const std::function<void()>& work : std::exchange(_afterFirstFrame, {}))
            work();
    }
    // The frame just run is already counted: with a limit of 3, the third call saves the
    // screenshot, quits and returns false. A limit of 0 means none. The screenshot comes before
    // Quit, and a failure to save it shows in the exit code.
    if (_options.FrameLimit() > 0 && _framesRun >= _options.FrameLimit()) {
        if (!_options.screenshot.empty() && !SaveScreenshot(_options.screenshot))
            _exitCode = 1;
        _runtime->Quit();
    }
    return !_runtime->IsQuitting();
}

void Application::WaitForFrameTurn() {
    using Clock = std::chrono::steady_clock;
    // The time between two frames: at 60 Hz about 16.67 ms.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / _window->RefreshRate()));
    // Half a millisecond early: with working vsync the present already spaced the frames, and a sleep
    // that overshoots would miss the next blank.
    const auto slack = std::chrono::microseconds(500);
    const Clock::time_point now = Clock::now();
    if (now < _nextFrame - slack)
        std::this_thread::sleep_until(_nextFrame - slack);
    // A late frame starts the count afresh rather than hurrying to catch up.
    const Clock::time_point started = Clock::now();
    // Counting on from the planned time, not from the actual start, keeps small early or late
    // starts from adding up. With a period of 16.67 ms and a frame planned at 100 ms, a start at
    // 99.5 plans the next for 116.67; a start at 130 is more than a period late and plans it for
    // 146.67.
    _nextFrame = started > _nextFrame + period ? started + period : _nextFrame + period;
}

void Application::PumpPlatform() {
    // The pump and the audio exist only after Open, hence the null checks; the message queue and
    // the HTTP client are there from construction.
    if (_pump) {
        for (const ApplicationEvent& event : _pump->Pump(*_input))
            Apply(event);
    }
    // Drained on the runtime's own frame, after the events and ahead of the dispatcher's hook, so
    // the work queued here does not run in the middle of another phase.
    _messages->Drain();
    _http->Poll();
    if (_audio)
        _audio->Update(Time::UnscaledDeltaTime());
}

void Application::Apply(const ApplicationEvent& event) {
    switch (event.type) {
        case ApplicationEventType::Pause:
            _runtime->SetPaused(true);
            break;
        case ApplicationEventType::Resume:
            _runtime->SetPaused(false);
            break;
        case ApplicationEventType::FocusGained:
            _runtime->SetFocus(true);
            break;
        case ApplicationEventType::FocusLost:
            _runtime->SetFocus(false);
            break;
        case ApplicationEventType::QuitRequested:
            // Only asks for the end: Step sees IsQuitting after the runtime's step and returns
            // false, which ends the loop in Run.
            _runtime->Quit();
            break;
        case ApplicationEventType::Resized:
            _graphics->GetScreen().SetSize(event.size.x, event.size.y);
            break;
        case ApplicationEventType::Exposed:
            _renderPass->Invalidate();
            break;
    }
}

Image Application::CurrentFrame() const {
    // The software target exists only in a headless run that asked for a screenshot; otherwise the
    // image is empty.
    return _softwareTarget ? _softwareTarget->ReadPixels() : Image();
}

bool Application::SaveScreenshot(const std::filesystem::path& file) {
    // Having no target counts as a failure, just like a file that cannot be written; Step turns
    // either into exit code 1.
    if (!_softwareTarget)
        return false;
    const bool saved = PngWriter::Write(_softwareTarget->ReadPixels(), file);
    if (saved)
        Log::Info(Format("<b>[Application]</b> Screenshot saved to {0}", file.string()));
    return saved;
}

}  // namespace Korvel::Engine
