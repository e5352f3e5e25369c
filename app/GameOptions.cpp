/*
 * Turns the game's command line into a GameOptions value, or into nothing after a mistake. Parse
 * first looks for help and version anywhere among the arguments, then reads the words from left to
 * right, and last checks the combinations that only the whole line can show. The engine's options
 * appear in the help text but are not understood by Parse, so they must be taken out before the
 * arguments get here.
 */
#include "app/GameOptions.h"

#include "engine/log/Log.h"
#include "engine/sdl/ApplicationOptions.h"
#include "notifications/service/DesktopNotificationService.h"

#include <algorithm>
#include <charconv>

namespace Korvel::App {
namespace {

// Kept by hand in step with OPTIONS_TEXT and the branches of Parse: a new option needs all three.
// The literals join into one, so the space at the end of the first line is needed.
constexpr const char* GAME_USAGE =
    "[--autoplay] [--ads=simulator|editor|none] [--script FILE] [--replay FILE] [--from-notification ID] "
    "[--show-reminder ID] [--dev-tools] [--soak SEED] [--demo] [--help] [--version]";

// A raw string, printed with its spaces and line breaks as they stand. It begins with a line
// break, which together with the one Help adds leaves an empty line below the usage.
constexpr const char* OPTIONS_TEXT = R"(
  --headless                no window and no sound: the fixed-step frame loop (bots, tests)
  --screenshot FILE         draw into the software renderer and save the last frame as PNG (implies
                            --headless; --frames defaults to 1)
  --frames N                run N frames, then quit
  --window WxH              window (or headless screen) size, e.g. 540x960
  --data-dir DIR            folder of the stored settings (also KORVEL_DATA_DIR)
  --language CODE           language of the texts (en, ru, ar; also --lang); the system's by default
  --safe-area L,T,R,B       simulated screen insets in pixels (a notch)
  --autoplay                a bot plays through the real game scene with synthetic taps
  --ads=simulator|editor|none
                            the ads SDK: the simulator (the default: test ads on screen, a banner, the
                            consent step), the no-op bridge, or no ad manager at all
  --script FILE             play a scripted session, one step a line: until TEXT, tap NAME, cell X Y,
                            merge N, key NAME, console LINE, wait S, timescale F, shot FILE, quit
  --replay FILE             replay a saved play frame by frame (with --headless: print the score and
                            the grid digest; exit 1 when it did not end as recorded, 2 for a bad file)
  --from-notification ID    the game was opened from a reminder
  --show-reminder ID        show stored reminder ID through the desktop's notifications and open the game
                            when it is clicked (what a reminder's timer runs; needs --data-dir)
  --soak SEED               with --autoplay: the window changes shape, some levels are played slowly and
                            the run may quit on a loss popup, at moments drawn from SEED (soak tests)
  --dev-tools               the development tools (console, FPS read-out, on-screen log) in a build that
                            is not a Debug build
  --demo                    the UI toolkit's demo scene
  --help                    print this help and exit
  --version                 print the version and exit
)";

std::string Usage() {
    return "usage: korvel-pairs " + std::string(Engine::ApplicationOptions::USAGE) + " " + GAME_USAGE;
}

}  // namespace

const char* const GameOptions::VERSION = KORVEL_APP_VERSION;

std::string GameOptions::Help() {
    return Usage() + "\n" + OPTIONS_TEXT;
}

// One malformed or unknown word refuses the whole line, so a caller never gets half-read options.
// When an option with a value is repeated, the later one wins: --soak 1 --soak 2 leaves 2.
std::optional<GameOptions> GameOptions::Parse(std::span<const std::string> arguments) {
    GameOptions options;
    const auto given = [arguments](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    options.help = given("--help") || given("-h");
    options.version = given("--version");
    // Returns before the other words are checked, so --help still works beside a misspelt option.
    // Both flags may be set; the choice between them is the caller's.
    if (options.help || options.version)
        return options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--ads=simulator" || argument == "--ads=editor" || argument == "--ads=none") {
            // The prefix --ads= is 6 characters long, so --ads=editor leaves editor. Other values
            // do not reach this branch and end as malformed.
            options.ads = argument.substr(6);
        } else if (argument == "--from-notification" && i + 1 < arguments.size()) {
            // The option and its id are passed on together. As in the other branches with a value,
            // ++i steps over the value, so the loop does not read it as an option; an option at
            // the very end, with no value, falls through to the error.
            options.fromNotification =
                Notifications::DesktopNotificationService::LaunchIdFromArguments({argument, arguments[++i]});
        } else if (argument == "--show-reminder" && i + 1 < arguments.size()) {
            int id = 0;
            const std::string& text = arguments[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            // The number has to fill the whole text: 12x parses as 12 but stops before the x, so
            // it is refused. 0 and negative ids are refused too.
            if (error != std::errc() || end != text.data() + text.size() || id <= 0) {
                Engine::Log::Error("--show-reminder needs a reminder id, got '" + text + "'");
                return std::nullopt;
            }
            options.showReminder = id;
        } else if (argument == "--dev-tools") {
            options.devTools = true;
        } else if (argument == "--soak" && i + 1 < arguments.size()) {
            // Being unsigned, the seed takes no minus sign: -5 is an error, while 0 parses.
            unsigned seed = 0;
            const std::string& text = arguments[++i];
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size()) {
                Engine::Log::Error("--soak needs a seed (a whole number), got '" + text + "'");
                return std::nullopt;
            }
            options.soak = seed;
        } else if (argument == "--script" && i + 1 < arguments.size()) {
            // Only the name is kept here; the file is not opened during parsing.
            options.script = arguments[++i];
        } else if (argument == "--replay" && i + 1 < arguments.size()) {
            // The replay is loaded at once, unlike the script, so a file that cannot be loaded
            // already fails the parse.
            std::optional<Game::Replay::Replay> replay = Game::Replay::Replay::Load(arguments[++i]);
            if (!replay)
                return std::nullopt;
            // Held as shared and const, so copies of the options refer to one recording that none
            // of them can change.
            options.replay = std::make_shared<const Game::Replay::Replay>(std::move(*replay));
        } else {
            Engine::Log::Error("Unknown or malformed option '" + argument + "'; " + Usage());
            return std::nullopt;
        }
    }
    // Checked after the loop, so the two options may come in either order.
    if (options.soak && !options.autoplay) {
        Engine::Log::Error("--soak moves a bot's run; it needs --autoplay");
        return std::nullopt;
    }
    if (options.replay && options.autoplay) {
        Engine::Log::Error("--replay plays the recorded taps; it does not go with --autoplay");
        return std::nullopt;
    }
    return options;
}

}  // namespace Korvel::App
