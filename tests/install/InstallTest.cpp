/*
 * Checks the build tree as a user would receive it, installed into a fresh prefix or packed as a
 * Debian package. RunProgram starts each outside program in a given folder and returns its exit
 * code and printed text, on which the tests base their verdicts. The Installed fixture runs the
 * install step before each of its tests, so they share no files, while the package test does its
 * own packing. External checkers are optional: where one is missing, the checks that need it are
 * left out.
 */
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "support/PngReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

// POSIX leaves it to the program to declare this variable. It stands outside the unnamed namespace
// because inside it would name a different, internal variable.
extern char** environ;

namespace {

using Korvel::Engine::Image;
using Korvel::Engine::Pixel;
using Korvel::Engine::TemporaryFolder;

// A status of -1 means the program did not start or did not exit normally; real exit codes run
// from 0 to 255.
struct Finished {
    int status = -1;
    std::string output;
};

// Runs a program with an argument vector in a working folder, with this process's environment minus
// the variables that would point the game at the source tree or at the user's session (where it would
// hand reminders to the user's own systemd manager); output and errors in one text.
Finished RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments,
                    const std::filesystem::path& workingFolder) {
    // Each prefix includes the '=', so only the exact name matches: "KORVEL_DATA_DIR=/x" is
    // dropped, "KORVEL_DATA_DIR_OLD=/x" would stay.
    static const std::string_view HIDDEN[] = {"KORVEL_ASSETS_DIR=", "KORVEL_FONTS_DIR=", "KORVEL_DATA_DIR=",
                                              "DBUS_SESSION_BUS_ADDRESS=", "XDG_RUNTIME_DIR="};
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        bool hidden = false;
        for (std::string_view prefix : HIDDEN)
            hidden = hidden || text.starts_with(prefix);
        // Only the pointer is taken; the text still belongs to this process's environment, which
        // must not change before the spawn.
        if (!hidden)
            environment.push_back(*entry);
    }
    environment.push_back(nullptr);

    // argv needs writable char pointers, hence this named copy and the arguments taken by value.
    // Both must live until posix_spawn returns.
    std::string name = program.string();
    std::vector<char*> argv{name.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Each run in the same folder overwrites this log, so the output is read back before
    // returning.
    const std::filesystem::path log = workingFolder / ".run.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these actions in the order they are added. The folder change comes first,
    // so a relative workingFolder would be applied twice to the log's path: callers have to pass
    // an absolute one.
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the opening of descriptor 1; earlier, errors would go to this process's own
    // output instead of the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, name.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    Finished finished;
    // posix_spawn returns an error number instead of setting errno. The status keeps its -1, so a
    // caller's comparison with 0 fails and prints this text.
    if (spawned != 0) {
        finished.output = "cannot start " + name;
        return finished;
    }
    int status = 0;
    // Waits without a time limit, so a program that hangs holds up the whole test.
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and is reported as -1.
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    finished.output = text.str();
    return finished;
}

// This build tree installed into a fresh prefix, and an unrelated working folder to run it from.
class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        // Must exist before the first RunProgram, which changes into it and writes its log there.
        std::filesystem::create_directories(Elsewhere());
        const Finished install = RunProgram(
            KORVEL_CMAKE, {"--install", KORVEL_BUILD_DIR, "--prefix", Prefix().string()}, Elsewhere());
        // A fatal failure in SetUp keeps the test body from running against a partial install.
        ASSERT_EQ(0, install.status) << install.output;
    }

    std::filesystem::path Prefix() const { return _root.Path() / "prefix"; }
    std::filesystem::path Elsewhere() const { return _root.Path() / "elsewhere"; }
    std::filesystem::path Data() const { return Prefix() / "share/korvel-pairs"; }
    // Has to match the game's log line to the letter, since the test searches for it as plain
    // text.
    std::string AssetsLine() const { return "[Resources] Assets from " + (Data() / "assets").string(); }

    TemporaryFolder _root{"korvel-install"};
};

// Splits at the first '=', so a value may contain more of them. Group headers have none and are
// passed over, which means groups are not told apart and a repeated key keeps its last value.
// "Name[de]=X" is stored under "Name[de]" and does not disturb "Name".
std::map<std::string, std::string> DesktopEntry(const std::filesystem::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        if (std::size_t equals = line.find('='); equals != std::string::npos && line[0] != '#')
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

int PixelsUnlike(const Image& image, Pixel colour) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += !(image.At(x, y) == colour);
    return count;
}

// Settings go to a folder inside the temporary root, away from the user's own. The search for
// errors wants "error: " at the start of a line; the newline put before the output lets the very
// first line match too.
TEST_F(Installed, GameStartsFromAnyFolderWithItsInstalledData) {
    const std::filesystem::path data = _root.Path() / "settings";
    const Finished run = RunProgram(Prefix() / "games/korvel-pairs",
                                    {"--ads=none", "--headless", "--window", "540x960", "--frames", "200",
                                     "--screenshot", "first.png", "--data-dir", data.string()},
                                    Elsewhere());
    ASSERT_EQ(0, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(AssetsLine())) << run.output;
    // A first run goes to the tutorial's level, read from the installed level files.
    EXPECT_NE(std::string::npos, run.output.find("[SceneManager]: Load scene 'Game'")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("[Level Manager] Level = ")) << run.output;
    // No line logged at the error level (an info line may quote a request's error).
    EXPECT_EQ(std::string::npos, ("\n" + run.output).find("\nerror: ")) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));

    // The relative screenshot path is the working folder's; the frame shows the game, not a blank.
    const auto shot = Korvel::Engine::PngReader::Read(Elsewhere() / "first.png");
    ASSERT_TRUE(shot.has_value()) << run.output;
    EXPECT_EQ(540, shot->Width());
    // More than a fiftieth of the frame must differ from its top-left pixel: 540 × 960 / 50 is
    // 10368 pixels.
    EXPECT_GT(PixelsUnlike(*shot, shot->At(0, 0)), shot->Width() * shot->Height() / 50);
}

TEST_F(Installed, LevelToolReadsTheInstalledLevels) {
    const Finished run =
        RunProgram(Prefix() / "games/korvel-level",
                   {"validate", (Data() / "assets/levels/level_001.json").string()}, Elsewhere());
    EXPECT_EQ(0, run.status) << run.output;
    // The levels' README is documentation, so it must be in the doc folder and not among the
    // assets.
    EXPECT_FALSE(std::filesystem::exists(Data() / "assets/levels/README.md"));
    EXPECT_TRUE(std::filesystem::exists(Prefix() / "share/doc/korvel-pairs/levels/README.md"));
}

TEST_F(Installed, DesktopEntryNamesTheInstalledProgramAndIcon) {
    const std::filesystem::path entry = Prefix() / "share/applications/com.korvel.pairs.desktop";
    // Not const, because operator[] is used for the lookups; it gives an empty string for a
    // missing key.
    auto keys = DesktopEntry(entry);
    EXPECT_EQ("Application", keys["Type"]);
    EXPECT_EQ("Korvel Pairs", keys["Name"]);
    EXPECT_FALSE(keys["Comment"].empty());
    EXPECT_EQ("Game;LogicGame;", keys["Categories"]);
    // The whole Exec value is used as a file name, so it has to be the bare program name without
    // arguments.
    EXPECT_TRUE(std::filesystem::exists(Prefix() / "games" / keys["Exec"])) << keys["Exec"];
    EXPECT_TRUE(
        std::filesystem::exists(Prefix() / "share/icons/hicolor/256x256/apps" / (keys["Icon"] + ".png")))
        << keys["Icon"];
    for (const char* page : {"korvel-pairs.6.gz", "korvel-level.6.gz"})
        EXPECT_TRUE(std::filesystem::exists(Prefix() / "share/man/man6" / page)) << page;

    // Debian's validator, when installed, has the last word on the entry's format.
    const std::filesystem::path validator = "/usr/bin/desktop-file-validate";
    if (std::filesystem::exists(validator)) {
        const Finished validated = RunProgram(validator, {entry.string()}, Elsewhere());
        EXPECT_EQ(0, validated.status) << validated.output;
        // Silence is required besides the exit code, so a remark that leaves the status at 0 still
        // fails.
        EXPECT_EQ("", validated.output);
    }
}

// The AppStream description names the desktop entry it belongs to, the screenshots and the release,
// and Debian's validator accepts it (without the network: the screenshots are published elsewhere).
TEST_F(Installed, MetainfoDescribesTheGameForSoftwareCentres) {
    const std::filesystem::path metainfo = Prefix() / "share/metainfo/com.korvel.pairs.metainfo.xml";
    std::ifstream file(metainfo);
    ASSERT_TRUE(file) << metainfo;
    std::stringstream text;
    text << file.rdbuf();
    const std::string xml = text.str();
    // These are literal searches in the text, not XML parsing, so the spacing, quoting and order
    // of attributes count. The release version is left open.
    for (const char* part :
         {"<id>com.korvel.pairs</id>",
          "<launchable type=\"desktop-id\">com.korvel.pairs.desktop</launchable>",
          "<screenshot type=\"default\">", "<release version=\"", "<binary>korvel-level</binary>"})
        EXPECT_NE(std::string::npos, xml.find(part)) << part;
    // Any '@' fails, not just a leftover placeholder, so the description cannot contain one for
    // another purpose.
    EXPECT_EQ(std::string::npos, xml.find('@')) << "every placeholder filled in";

    const std::filesystem::path validator = "/usr/bin/appstreamcli";
    // Comes after the text checks, so those count even on a machine without the validator.
    if (!std::filesystem::exists(validator))
        GTEST_SKIP() << "appstreamcli is not installed";
    const Finished validated =
        RunProgram(validator, {"validate", "--no-net", "--pedantic", metainfo.string()}, Elsewhere());
    EXPECT_EQ(0, validated.status) << validated.output;
}

// Each size is painted for itself: transparent corners, the navy backdrop, and a card face with a
// coloured emoji on it.
TEST_F(Installed, IconsAreSquareArtAtEveryThemeSize) {
    for (int size : {256, 128, 64, 48}) {
        // Adds the size to every failure message in this round. A failed ASSERT ends the whole
        // test, leaving the sizes after it unchecked.
        SCOPED_TRACE(size);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto icon = Korvel::Engine::PngReader::Read(Prefix() / "share/icons/hicolor" / folder /
                                                          "apps/com.korvel.pairs.png");
        ASSERT_TRUE(icon.has_value());
        ASSERT_EQ(size, icon->Width());
        ASSERT_EQ(size, icon->Height());
        EXPECT_EQ(0, icon->At(0, 0).a);
        EXPECT_EQ(0, icon->At(size - 1, size - 1).a);
        // A point on the middle column just below the top edge: (128, 17) at size 256 and (24, 4)
        // at size 48. It must be opaque with little red, which tells the backdrop from the card.
        const Pixel edge = icon->At(size / 2, size / 16 + 1);
        EXPECT_EQ(255, edge.a);
        EXPECT_LT(edge.r, 90);
        int white = 0, coloured = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Pixel p = icon->At(x, y);
                white += p.r > 225 && p.g > 225 && p.b > 225;
                coloured += p.r > 180 && p.g < 90 && p.b < 110;  // the strawberry's red
            }
        // The thresholds scale with the area: at 256 more than 3276 white and 327 red pixels are
        // needed, at 48 more than 115 and 11.
        EXPECT_GT(white, size * size / 20);
        EXPECT_GT(coloured, size * size / 200);
    }
}

// The Debian package of this build tree: its control fields and the files an install needs.
TEST(DebianPackage, NamesItsDependenciesAndCarriesTheGame) {
    const std::filesystem::path dpkgDeb = "/usr/bin/dpkg-deb";
    if (!std::filesystem::exists(dpkgDeb))
        GTEST_SKIP() << "dpkg-deb is not installed";
    TemporaryFolder out("korvel-deb");
    const Finished packed = RunProgram(KORVEL_CPACK,
                                       {"--config", std::string(KORVEL_BUILD_DIR) + "/CPackConfig.cmake",
                                        "-G", "DEB", "-B", out.Path().string()},
                                       out.Path());
    ASSERT_EQ(0, packed.status) << packed.output;
    std::filesystem::path deb;
    // The folder also holds RunProgram's log, so the package is recognised by its extension.
    for (const auto& entry : std::filesystem::directory_iterator(out.Path()))
        if (entry.path().extension() == ".deb")
            deb = entry.path();
    ASSERT_FALSE(deb.empty()) << packed.output;
    EXPECT_TRUE(deb.filename().string().starts_with("korvel-pairs_")) << deb;

    const Finished fields = RunProgram(dpkgDeb, {"--field", deb.string()}, out.Path());
    ASSERT_EQ(0, fields.status) << fields.output;
    // An entry ending in a newline fixes the field's whole value; the other two only have to be
    // present.
    for (const char* field : {"Package: korvel-pairs\n", "Section: games\n", "Maintainer: ", "Description: "})
        EXPECT_NE(std::string::npos, fields.output.find(field)) << field << "\n" << fields.output;
    const std::size_t depends = fields.output.find("Depends: ");
    ASSERT_NE(std::string::npos, depends) << fields.output;
    // Cut down to the one line, so a package named in another field does not count. Names are
    // found as substrings: a version condition after one does no harm, and a longer name such as
    // "libcurl4t64" satisfies "libcurl4".
    const std::string line = fields.output.substr(depends, fields.output.find('\n', depends) - depends);
    for (const char* package :
         {"fonts-dejavu-core", "fonts-noto-color-emoji", "libsdl2-2.0-0", "libsdl2-ttf-2.0-0",
          "libsdl2-mixer-2.0-0", "libsqlite3-0", "libcurl4", "libfribidi0", "libpng16-16"})
        EXPECT_NE(std::string::npos, line.find(package)) << package << "\n" << line;

    const Finished contents = RunProgram(dpkgDeb, {"--contents", deb.string()}, out.Path());
    ASSERT_EQ(0, contents.status) << contents.output;
    // The listing shows paths relative to the root with a leading "./", so these entries also
    // confirm that the package installs under /usr.
    for (const char* file :
         {"./usr/games/korvel-pairs", "./usr/games/korvel-level",
          "./usr/share/korvel-pairs/assets/Levels.json", "./usr/share/korvel-pairs/assets/locale/en.json",
          "./usr/share/applications/com.korvel.pairs.desktop",
          "./usr/share/icons/hicolor/48x48/apps/com.korvel.pairs.png",
          "./usr/share/man/man6/korvel-pairs.6.gz", "./usr/share/man/man6/korvel-level.6.gz",
          "./usr/share/metainfo/com.korvel.pairs.metainfo.xml", "./usr/share/doc/korvel-pairs/copyright",
          "./usr/share/doc/korvel-pairs/changelog.gz"})
        EXPECT_NE(std::string::npos, contents.output.find(file)) << file;

    // Debian's package checker, when installed, finds no error and no warning.
    const std::filesystem::path lintian = "/usr/bin/lintian";
    if (!std::filesystem::exists(lintian))
        GTEST_SKIP() << "lintian is not installed";
    // A limit of 0 lists every occurrence of a tag instead of cutting repeats short. The verdict
    // comes from the lines: those starting with "E: " or "W: " fail one by one, while other
    // remarks pass.
    const Finished checked = RunProgram(lintian, {"--tag-display-limit", "0", deb.string()}, out.Path());
    std::istringstream lines(checked.output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.starts_with("E: ") || line.starts_with("W: ")) << line;
}

}  // namespace
