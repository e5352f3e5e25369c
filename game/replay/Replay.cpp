/*
 * Turns a recorded play into versioned JSON and back, and keeps its frame lengths as runs of equal
 * frames. ToJson and FromJson mirror each other, so a member added to one has to be added to the
 * other. FromJson collects problems in the report and gives a replay only when there are no
 * errors, which lets the reading helpers carry on after a bad value. Load and Save wrap the two
 * with file access and logging.
 */
#include "game/replay/Replay.h"

#include "engine/log/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace Korvel::Game::Replay {
namespace {

constexpr int INDENT = 2;
// Four bits a digit, so 16 digits hold the 64-bit grid digest.
constexpr std::size_t DIGEST_LENGTH = 16;
// Longer frames than this are not frames of a running game.
constexpr double LONGEST_FRAME = 10.0;
// The error messages for the screen size, the frame length and the digest spell out their limits
// as text, so a change to one of these constants has to be made there too.
constexpr std::int32_t LARGEST_SCREEN = 16384;
// Four hours at 60 frames a second, far longer than any play: a replay asking for more is no recording.
constexpr std::int64_t MOST_FRAMES = 4 * 60 * 60 * 60;

bool IsStoredIntKey(const std::string& key) {
    for (const char* known : Replay::STORED_INT_KEYS)
        if (key == known)
            return true;
    return false;
}

// Upper-case digits are refused because isxdigit alone would accept them. The casts keep a
// negative char, as in non-ASCII text, from reaching the character functions, where it is
// undefined behaviour.
bool IsDigest(const std::string& text) {
    if (text.size() != DIGEST_LENGTH)
        return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Goes through the keys present instead of asking for each known one, so a value that was absent
// when the play began stays absent from the maps and is not turned into 0 or an empty string.
void ReadStored(Engine::JsonReader& stored, Replay& replay) {
    for (const auto& [key, value] : stored.Node().items()) {
        if (key == Replay::SAVED_LEVEL_KEY) {
            std::string text;
            if (stored.Required(key, text))
                replay.storedStrings[key] = text;
        } else if (IsStoredIntKey(key)) {
            std::int32_t number = 0;
            if (stored.Required(key, number))
                replay.storedInts[key] = number;
        }
        // Any other key is left unread, and the reader reports it as unknown.
    }
}

// Needs replay.frames to be filled already, since a tap's frame is checked against FrameCount().
void ReadTaps(Engine::JsonReader& reader, Replay& replay) {
    // Starting at 1 also refuses frames of 0 or less. Several taps may share a frame: with 602
    // frames recorded, taps at 12, 30 and 30 pass, and a following one at 20 is an error because
    // it is below 30.
    std::int64_t lastFrame = 1;
    reader.Array("taps", Engine::Presence::Required, [&](Engine::JsonReader& entry, std::size_t) {
        ReplayTap tap;
        bool read = entry.Required("frame", tap.frame);
        // The presence of "control" alone decides the kind of tap; tile and cell then keep their
        // zeros.
        if (entry.Node().contains("control")) {
            if (entry.Required("control", tap.control) && tap.control.empty())
                entry.Error("control", "a control's name, found an empty one");
        } else {
            // Each member is read, so that every missing one is reported.
            const bool tile = entry.Required("tile", tap.tile);
            const bool x = entry.Required("x", tap.cell.x);
            const bool y = entry.Required("y", tap.cell.y);
            read = read && tile && x && y;
        }
        // A tap without a readable frame, or a tile tap lacking its tile or cell, is dropped here,
        // before its unset values could be checked or move lastFrame.
        if (!read)
            return;
        if (tap.frame < lastFrame || tap.frame > replay.FrameCount())
            entry.Error("frame", "taps come in frame order within the recorded frames, found frame " +
                                     std::to_string(tap.frame));
        else if (tap.tile < 0)
            entry.Error("tile", "tiles are numbered from 0, found " + std::to_string(tap.tile));
        lastFrame = tap.frame;
        replay.taps.push_back(tap);
    });
}

}  // namespace

std::int64_t Replay::FrameCount() const {
    std::int64_t count = 0;
    for (const FrameRun& run : frames)
        count += run.count;
    return count;
}

// Takes the length of each run passed off the frame number until the rest fits. With runs of 600
// and 2, frame 601 becomes 1 in the second run, while 603 becomes 3, then 1, and runs off the end
// to null.
const FrameRun* Replay::Frame(std::int64_t frame) const {
    if (frame < 1)
        return nullptr;
    for (const FrameRun& run : frames) {
        if (frame <= run.count)
            return &run;
        frame -= run.count;
    }
    return nullptr;
}

// Only the last run can grow, so the order of frames is kept. The lengths are compared exactly:
// three unpaused frames of 0.1 make one run of 3, and a paused frame of 0.1 after them opens a new
// one.
void Replay::AddFrame(double seconds, bool paused) {
    if (!frames.empty() && frames.back().seconds == seconds && frames.back().paused == paused)
        ++frames.back().count;
    else
        frames.push_back({1, seconds, paused});
}

std::string Replay::ToJson() const {
    // The ordered type writes members in the order they are added here, not sorted by name.
    nlohmann::ordered_json json;
    json["version"] = VERSION;
    json["level"] = level;
    json["random"] = random;
    // Made an object explicitly, because a default JSON value is null and would be written as such
    // when nothing is stored. The lists below are made arrays for the same reason.
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    for (const auto& [key, value] : storedInts)
        stored[key] = value;
    for (const auto& [key, value] : storedStrings)
        stored[key] = value;
    json["stored"] = stored;
    json["screen"] = {{"width", screen.x}, {"height", screen.y}, {"safeArea", safeArea}};
    json["clock"] = {{"gameTime", clock.gameTime},
                     {"unscaledTime", clock.unscaledTime},
                     {"realtimeSinceStartup", clock.realtimeSinceStartup},
                     {"fixedAccumulator", clock.fixedAccumulator},
                     {"timeScale", clock.timeScale},
                     {"fixedDeltaTime", clock.fixedDeltaTime}};
    nlohmann::ordered_json tileList = nlohmann::ordered_json::array();
    for (const Generators::TileEntry& tile : tiles)
        tileList.push_back({{"id", tile.id}, {"x", tile.position.x}, {"y", tile.position.y}});
    json["tiles"] = tileList;
    nlohmann::ordered_json frameList = nlohmann::ordered_json::array();
    for (const FrameRun& run : frames) {
        frameList.push_back({{"count", run.count}, {"seconds", run.seconds}});
        // Written only when true; on reading, a missing member leaves the run's default of false.
        if (run.paused)
            frameList.back()["paused"] = true;
    }
    json["frames"] = frameList;
    nlohmann::ordered_json tapList = nlohmann::ordered_json::array();
    for (const ReplayTap& tap : taps) {
        if (tap.IsControl())
            tapList.push_back({{"frame", tap.frame}, {"control", tap.control}});
        else
            tapList.push_back(
                {{"frame", tap.frame}, {"tile", tap.tile}, {"x", tap.cell.x}, {"y", tap.cell.y}});
    }
    json["taps"] = tapList;
    json["score"] = score;
    json["digest"] = digest;
    return json.dump(INDENT);
}

std::optional<Replay> Replay::FromJson(std::string_view text, Engine::AssetReport& report) {
    std::optional<nlohmann::json> parsed = Engine::Resources::ParseText(text, report);
    if (!parsed)
        return std::nullopt;
    const nlohmann::json& json = *parsed;
    if (!json.is_object()) {
        report.Error({}, "not a replay: expected an object");
        return std::nullopt;
    }
    Replay replay;
    {
        // The block ends the reader's life before the report is asked for errors, so whatever it
        // reports up to its destruction still counts.
        Engine::JsonReader reader(json, report);
        std::int32_t version = 0;
        if (reader.Required("version", version) && (version < OLDEST_VERSION || version > VERSION)) {
            report.Error("version", "replays of versions " + std::to_string(OLDEST_VERSION) + " to " +
                                        std::to_string(VERSION) + " only, found " + std::to_string(version));
            // Stops at once instead of collecting more problems, as another version's members need
            // not have the form read below.
            return std::nullopt;
        }
        reader.Required("level", replay.level);
        // Read as 64-bit numbers so that a word outside the 32-bit range, such as -1 or
        // 4294967296, is seen and refused instead of being wrapped by the casts below.
        std::vector<std::int64_t> random;
        if (reader.Required("random", random)) {
            bool words = random.size() == 4;
            for (const std::int64_t word : random)
                words = words && word >= 0 && word <= std::numeric_limits<std::uint32_t>::max();
            // The size has been checked through words before the four elements are indexed. The
            // words are joined with a bitwise or, which is 0 only when each of them is 0.
            if (!words || (random[0] | random[1] | random[2] | random[3]) == 0)
                reader.Error("random", "expected four 32-bit unsigned words, not all 0");
            else
                replay.random = {static_cast<std::uint32_t>(random[0]), static_cast<std::uint32_t>(random[1]),
                                 static_cast<std::uint32_t>(random[2]),
                                 static_cast<std::uint32_t>(random[3])};
        }
        reader.Object("stored", Engine::Presence::Required,
                      [&](Engine::JsonReader& stored) { ReadStored(stored, replay); });
        reader.Object("screen", Engine::Presence::Required, [&](Engine::JsonReader& screen) {
            for (auto [member, value] :
                 {std::pair{"width", &replay.screen.x}, std::pair{"height", &replay.screen.y}})
                if (screen.Required(member, *value) && (*value < 1 || *value > LARGEST_SCREEN))
                    screen.Error(member, "expected 1 to 16384 pixels, found " + std::to_string(*value));
            // Read into a vector first, since the target holds exactly four values and the copy
            // must not run past it.
            std::vector<float> insets;
            if (screen.Required("safeArea", insets)) {
                if (insets.size() == 4)
                    std::copy(insets.begin(), insets.end(), replay.safeArea.begin());
                else
                    screen.Error("safeArea", "expected four insets: left, top, right, bottom");
            }
        });
        reader.Object("clock", Engine::Presence::Required, [&](Engine::JsonReader& clock) {
            for (auto [member, value] :
                 {std::pair{"gameTime", &replay.clock.gameTime},
                  std::pair{"unscaledTime", &replay.clock.unscaledTime},
                  std::pair{"realtimeSinceStartup", &replay.clock.realtimeSinceStartup},
                  std::pair{"fixedAccumulator", &replay.clock.fixedAccumulator}})
                if (clock.Required(member, *value) && *value < 0)
                    clock.Error(member, "a time of 0 or more");
            for (auto [member, value] : {std::pair{"timeScale", &replay.clock.timeScale},
                                         std::pair{"fixedDeltaTime", &replay.clock.fixedDeltaTime}})
                if (clock.Required(member, *value) && *value < 0)
                    clock.Error(member, "0 or more");
        });
        reader.Array("tiles", Engine::Presence::Required, [&](Engine::JsonReader& entry, std::size_t) {
            Generators::TileEntry tile;
            if (entry.Required("id", tile.id) && tile.id < 0)
                entry.Error("id", "icon numbers are 0 or more, found " + std::to_string(tile.id));
            entry.Required("x", tile.position.x);
            entry.Required("y", tile.position.y);
            // Added even after an error in the entry; the check at the end then discards the whole
            // replay.
            replay.tiles.push_back(tile);
        });
        // Total of the runs accepted so far. Each new count is compared with what is left of the
        // bound, not added first, so a huge count cannot overflow the sum: at 863999 frames of
        // 864000, a run of 2 exceeds the remaining 1 and is refused.
        std::int64_t frameCount = 0;
        reader.Array("frames", Engine::Presence::Required, [&](Engine::JsonReader& entry, std::size_t) {
            FrameRun run;
            const bool counted = entry.Required("count", run.count);
            // Written as a negated range so that a NaN, which fails every comparison, would be
            // refused as well.
            if (entry.Required("seconds", run.seconds) && !(run.seconds >= 0 && run.seconds <= LONGEST_FRAME))
                entry.Error("seconds", "a frame lasts 0 to 10 seconds");
            entry.Optional("paused", run.paused);
            if (!counted)
                return;
            if (run.count < 1) {
                entry.Error("count", "expected 1 or more frames, found " + std::to_string(run.count));
                return;
            }
            // A run refused is left out, so that FrameCount() never sums past the bound.
            if (run.count > MOST_FRAMES - frameCount) {
                entry.Error("count", "a replay holds at most " + std::to_string(MOST_FRAMES) + " frames");
                return;
            }
            frameCount += run.count;
            replay.frames.push_back(run);
        });
        // Has to follow the frames, whose sum is the upper limit for the taps.
        ReadTaps(reader, replay);
        reader.Required("score", replay.score);
        if (reader.Required("digest", replay.digest) && !IsDigest(replay.digest))
            reader.Error("digest", "expected 16 lower-case hexadecimal digits");
    }
    if (report.HasErrors())
        return std::nullopt;
    return replay;
}

std::optional<Replay> Replay::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Engine::Log::Error("<b>[Replay]</b> Cannot read the replay " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    Engine::AssetReport report(file.string());
    std::optional<Replay> replay = FromJson(text.str(), report);
    // Runs whether or not a replay came out, so the problems found reach the log in both cases.
    report.WriteToLog();
    return replay;
}

bool Replay::Save(const std::filesystem::path& file) const {
    // Takes the failure in place of an exception. It is not looked at, because a missing directory
    // shows up as a stream that could not be opened.
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << ToJson() << '\n';
    // Closing flushes the buffered text, so a write that fails only at this point is still seen by
    // the check that follows. A file that could not be opened fails the same check, as the stream
    // stays in its error state.
    stream.close();
    if (!stream) {
        Engine::Log::Error("<b>[Replay]</b> Cannot write the replay " + file.string());
        return false;
    }
    return true;
}

}  // namespace Korvel::Game::Replay
