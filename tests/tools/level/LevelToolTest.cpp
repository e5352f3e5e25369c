// Runs the real korvel-level binary over pipes, one query line at a time.

#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The tool as a child process with its standard input and output on pipes.
class LevelTool {
public:
    // Starts the tool with the given arguments, which follow the program name in its argument
    // list. Standard error is not redirected, so the tool's messages there go where the test's own
    // go.
    explicit LevelTool(const std::vector<std::string>& arguments) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            throw std::runtime_error("pipe failed");
        _pid = fork();
        if (_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // The child must not hold the writing end of its own input, or it would never see the
            // end of that input when the test closes its side.
            close(toChild[1]);
            close(fromChild[0]);
            std::vector<char*> argv;
            std::string program = KORVEL_LEVEL_TOOL;
            argv.push_back(program.data());
            // execv takes pointers to writable characters, so the arguments are copied. The
            // pointers lead into these strings, which therefore have to stay unchanged until the
            // call.
            std::vector<std::string> copies = arguments;
            for (std::string& argument : copies)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only when execv fails. _exit leaves at once, without running the exit
            // handlers or flushing the buffers the child inherited from the test process; 127 then
            // shows up as the exit code in Wait.
            _exit(127);
        }
        // The parent drops the ends that belong to the child. If it kept the writing end of the
        // output, reading would never come to an end after the tool exits.
        close(toChild[0]);
        close(fromChild[1]);
        _in = toChild[1];
        _out = fromChild[0];
    }
    // Also runs when a test leaves early, so a tool still running is killed and then reaped,
    // leaving no zombie. After Wait the pid is -1 and this step is skipped.
    ~LevelTool() {
        CloseInput();
        if (_out >= 0)
            close(_out);
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // A write that takes only part of the line fails the test. ASSERT_EQ returns from Send alone,
    // so the calling test goes on after such a failure.
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(static_cast<ssize_t>(text.size()), write(_in, text.data(), text.size()));
    }
    // The next output line; empty after ten seconds without one, or at the end of the output.
    std::string ReadLine() {
        // Reading one byte at a time takes nothing past the newline, so whatever follows is left
        // in the pipe for the next ReadLine or ReadAll.
        std::string line;
        char c;
        while (true) {
            pollfd ready{_out, POLLIN, 0};
            // The ten seconds start anew for each byte. On a timeout, an error or the end of the
            // output, the part of the line read so far is returned.
            if (poll(&ready, 1, 10000) <= 0 || read(_out, &c, 1) != 1)
                return line;
            if (c == '\n')
                return line;
            line += c;
        }
    }
    // The rest of the output, to its end (or ten seconds without any).
    std::string ReadAll() {
        std::string text;
        char buffer[4096];
        pollfd ready{_out, POLLIN, 0};
        ssize_t got = 0;
        // A read of 0 bytes marks the end of the output and -1 an error; both end the loop, so the
        // count passed to append is positive.
        while (poll(&ready, 1, 10000) > 0 && (got = read(_out, buffer, sizeof buffer)) > 0)
            text.append(buffer, std::size_t(got));
        return text;
    }
    // May be called more than once: the descriptor is set to -1 after the first close, so a number
    // the system may have given to another file since is not closed again.
    void CloseInput() {
        if (_in >= 0)
            close(_in);
        _in = -1;
    }
    // Closes the input first, because a tool reading queries goes on until its input ends and
    // waitpid would otherwise block without a limit. Returns the exit code, or -1 if a signal
    // ended the tool.
    int Wait() {
        CloseInput();
        int status = 0;
        waitpid(_pid, &status, 0);
        // The child is reaped and its pid may be given to another process, so the destructor must
        // not signal it.
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
};

// One line sent to the tool and the exact line it must answer, both without the newline.
struct Query {
    std::string input;
    std::string expected;
};

// Each answer is read before the next query is written, so this also shows the answers are flushed.
void ExpectAnswers(const char* command, const std::vector<Query>& queries) {
    LevelTool tool({command});
    for (const Query& query : queries) {
        tool.Send(query.input);
        EXPECT_EQ(query.expected, tool.ReadLine()) << query.input;
    }
    // The exit code is 0 even when some of the answers were error lines.
    EXPECT_EQ(0, tool.Wait());
}

// Cells are [x, y] from the top left, and a path lists each cell it passes, not just its corners.
// In the first query the middle A blocks the row, so the path climbs to row -1, which exists only
// thanks to the margin; with margin 0 there is none. A path from a cell to itself is empty.
TEST(LevelTool, PathAnswersEachQueryWithTheGamesPath) {
    ExpectAnswers(
        "path",
        {
            {R"({"rows": ["AAA", "AAA"], "margin": 1, "from": [0, 0], "to": [2, 0]})",
             R"({"path": [[0, 0], [0, -1], [1, -1], [2, -1], [2, 0]]})"},
            {R"({"rows": ["AAA", "AAA"], "margin": 0, "from": [0, 0], "to": [2, 0]})", R"({"path": []})"},
            // The margin defaults to 1; the cells need not hold tiles, nor the same icon.
            {R"({"rows": ["A.B"], "from": [0, 0], "to": [2, 0]})", R"({"path": [[0, 0], [1, 0], [2, 0]]})"},
            {R"({"rows": ["AB"], "margin": 2, "to": [1, 0], "from": [1, 0]})", R"({"path": []})"},
            // Any character is an icon, one code point a cell.
            {R"({"rows": ["é☃", "..", "☃é"], "margin": 0, "from": [1, 0], "to": [0, 2]})",
             R"({"path": [[1, 0], [1, 1], [0, 1], [0, 2]]})"},
        });
}

// In the second query equal icons sit on the diagonals, and the way round through the margin takes
// three turns, so no pair is found. In the third the empty cell at [1, 0] joins the two A tiles
// with one turn, without a margin.
TEST(LevelTool, PairReportsTheFirstConnectablePairInRowOrder) {
    ExpectAnswers("pair", {
                              {R"({"rows": ["AB.A"], "margin": 1})", R"({"pair": [[0, 0], [3, 0]]})"},
                              {R"({"rows": ["AB", "BA"], "margin": 1})", R"({"pair": null})"},
                              {R"({"rows": ["A.", "BA"], "margin": 0})", R"({"pair": [[0, 0], [1, 1]]})"},
                              {R"({"rows": ["...."]})", R"({"pair": null})"},
                          });
}

TEST(LevelTool, MalformedQueriesGetOneErrorLineEachAndTheToolGoesOn) {
    // The order matters, since each expected error names the number of its input line. The valid
    // query at the end shows the tool still answers after fourteen errors. One answer uses R"j( as
    // its delimiter, because it contains a bracket followed by a quote, which would end a plain
    // raw string.
    const std::vector<Query> queries = {
        {"not json", R"({"error": "line 1: not JSON: syntax error at byte 2"})"},
        {R"(["AB"])", R"({"error": "line 2: the query must be a JSON object"})"},
        {R"({"margin": 1, "from": [0, 0], "to": [1, 0]})", R"({"error": "line 3: missing member \"rows\""})"},
        {R"({"rows": "AB", "from": [0, 0], "to": [1, 0]})",
         R"({"error": "line 4: \"rows\" must be a list of strings"})"},
        {R"({"rows": ["AB", 3], "from": [0, 0], "to": [1, 0]})",
         R"({"error": "line 5: \"rows[1]\" must be a string"})"},
        {R"({"rows": ["AB", "A"], "from": [0, 0], "to": [1, 0]})",
         R"({"error": "line 6: \"rows[1]\" has 1 cells but \"rows[0]\" has 2"})"},
        {R"({"rows": [], "from": [0, 0], "to": [1, 0]})", R"j({"error": "line 7: Size cannot be (0, 0)"})j"},
        {R"({"rows": ["AB"], "margin": -1, "from": [0, 0], "to": [1, 0]})",
         R"({"error": "line 8: \"margin\" must be a whole number from 0 to 1024"})"},
        {R"({"rows": ["AB"], "from": [0, 0]})", R"({"error": "line 9: missing member \"to\""})"},
        {R"({"rows": ["AB"], "from": [0, 0], "to": [2, 0]})",
         R"({"error": "line 10: \"to\" [2, 0] lies outside the 2 x 1 grid"})"},
        {R"({"rows": ["AB"], "from": [0, -1], "to": [1, 0]})",
         R"({"error": "line 11: \"from\" [0, -1] lies outside the 2 x 1 grid"})"},
        {R"({"rows": ["AB"], "from": [0.5, 0], "to": [1, 0]})",
         R"({"error": "line 12: \"from\" must be [x, y] with two whole numbers"})"},
        {R"({"rows": ["AB"], "from": [0, 0], "to": [1, 0], "extra": true})",
         R"({"error": "line 13: unknown member \"extra\""})"},
        {R"({"rows": ["AB"], "margin": 1e400})",
         R"({"error": "line 14: not JSON: a number too large to hold"})"},
        {R"({"rows": ["AB"], "from": [0, 0], "to": [1, 0]})", R"({"path": [[0, 0], [1, 0]]})"},
    };
    ExpectAnswers("path", queries);
    // The ends of a path are no members of a pair query; blank lines are skipped without an answer.
    LevelTool tool({"pair"});
    tool.Send(R"({"rows": ["AA"], "from": [0, 0], "to": [1, 0]})");
    // If the blank line got an answer, the second ReadLine below would return that instead of the
    // pair.
    tool.Send("");
    tool.Send(R"({"rows": ["AA"]})");
    EXPECT_EQ(R"({"error": "line 1: unknown member \"from\""})", tool.ReadLine());
    EXPECT_EQ(R"({"pair": [[0, 0], [1, 0]]})", tool.ReadLine());
    EXPECT_EQ(0, tool.Wait());
}

// A designer's run: a layout no order of merges clears fails validation, and a solvable one is solved.
TEST(LevelTool, ValidateFailsAnUnsolvableLayoutAndSolveWritesASolution) {
    const Korvel::Engine::TemporaryFolder folder("korvel-level-tool");
    // Returns the full path to hand to the tool. The stream is a temporary, so the file is flushed
    // and closed before the lambda returns.
    const auto write = [&folder](const std::string& name, const std::string& text) {
        const std::string file = (folder.Path() / name).string();
        std::ofstream(file) << text;
        return file;
    };
    // Each pair blocks the other, and there is no margin to go round.
    const std::string blocked = write("blocked.json", R"({"gridSettings": {"size": [4, 1], "margin": 0},
        "uniqueImages": 2, "matrix": [[0, 1, 0, 1]]})");
    // The row 0 1 0 1 allows no first merge, so the search sees the starting position and nothing
    // else.
    LevelTool validate({"validate", blocked});
    EXPECT_EQ(blocked +
                  ": matrix: unsolvable: no order of merges clears the layout without a shuffle (1 positions "
                  "searched)",
              validate.ReadLine());
    EXPECT_EQ(1, validate.Wait());

    // The inner pair of 0 tiles touches and merges first, which opens the straight way between the
    // outer 1 tiles: two merges.
    const std::string ring = write("ring.json", R"({"gridSettings": {"size": [4, 1], "margin": 0},
        "uniqueImages": 2, "matrix": [[1, 0, 0, 1]]})");
    const std::string solution = (folder.Path() / "solution.json").string();
    LevelTool solve({"solve", ring, "--out", solution});
    EXPECT_EQ(ring + ": solvable in 2 merges, written to " + solution, solve.ReadLine());
    EXPECT_EQ(0, solve.Wait());
    // Opened only after Wait, when the tool has exited and the solution is written in full.
    std::ifstream written(solution);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find(R"({"from": [1, 0], "to": [2, 0]})")) << text;
}

TEST(LevelTool, HelpVersionAndUnknownCommands) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;  // its beginning
        int exitCode;
    };
    const Case cases[] = {
        {{"--help"}, "usage: korvel-level <command>", 0},
        {{"--version"}, "korvel-level 0.", 0},
        {{"path", "--help"}, "korvel-level path: ", 0},
        {{"pair", "-h"}, "korvel-level pair: ", 0},
        {{"validate", "--help"}, "korvel-level validate: ", 0},
        {{"solve", "--help"}, "korvel-level solve: ", 0},
        {{"simulate", "--help"}, "korvel-level simulate: ", 0},
        {{"report", "--help"}, "korvel-level report: ", 0},
        {{"simulate-everything"}, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        LevelTool tool(c.arguments);
        // Compares just the beginning, so the version can change after "0.". An empty firstLine
        // matches any line, which leaves the unknown command to be judged by its exit code.
        EXPECT_EQ(c.firstLine, tool.ReadLine().substr(0, c.firstLine.size()));
        // Drains the output up to its end before waiting, so the tool cannot block on a full pipe
        // while the test waits for it to exit.
        const std::string rest = tool.ReadAll();
        // Each help text, general or for one command, must list all six commands somewhere after
        // its first line.
        if (c.exitCode == 0 && c.arguments[0] != "--version") {
            for (const char* command : {"path", "pair", "validate", "solve", "simulate", "report"})
                EXPECT_NE(std::string::npos, rest.find(std::string("  ") + command + "   ")) << command;
        }
        EXPECT_EQ(c.exitCode, tool.Wait());
    }
}

}  // namespace
