/*
 * Feeds small in-memory JSON documents to a JsonReader and compares both the values it hands back
 * and the exact, ordered list of problems it leaves in an AssetReport. In each test the reader
 * lives in an inner block and the report is examined after that block closes, because a member can
 * be called unknown only once no further read can ask for it. Failed reads are checked through
 * their return value, the untouched output variable and the reported path together.
 */
#include "engine/resources/JsonReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

// Flattens the report to text in its own order, so comparisons against it also fix the order of
// problems. A level other than Error is shown as a warning.
std::vector<std::string> Lines(const AssetReport& report) {
    std::vector<std::string> lines;
    for (const auto& problem : report.Problems())
        lines.push_back((problem.level == LogLevel::Error ? "error " : "warning ") + problem.ToString());
    return lines;
}

TEST(JsonReader, ReadsTypedMembersAndReportsEachProblemWithItsPath) {
    // One document, one read and the full list of expected problems; an empty list means the read
    // must leave the report empty.
    struct Case {
        const char* name;
        const char* json;
        std::function<bool(JsonReader&)> read;  // true when the value came out as expected
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"int",
         R"({"v": -7})",
         [](JsonReader& r) {
             std::int32_t v = 0;
             return r.Required("v", v) && v == -7;
         },
         {}},
        {"int too large",
         R"({"v": 3000000000})",
         [](JsonReader& r) {
             // The value starts at 5 so that a failed read which wrote zero or a truncated number
             // would show. 3000000000 is above the 32-bit maximum of 2147483647.
             std::int32_t v = 5;
             return !r.Required("v", v) && v == 5;
         },
         {"error a.json: v: expected a 32-bit integer, found 3000000000"}},
        {"int from a fraction",
         R"({"v": 3.5})",
         [](JsonReader& r) {
             std::int32_t v = 5;
             // Optional also gives false for a value of the wrong kind, so its result alone does
             // not tell a bad member from an absent one; the reported problem does.
             return !r.Optional("v", v) && v == 5;
         },
         {"error a.json: v: expected a 32-bit integer, found 3.5"}},
        {"int64",
         R"({"v": 3000000000})",
         [](JsonReader& r) {
             std::int64_t v = 0;
             // The same number that overflows the 32-bit case fits here, so the accepted range
             // follows from the type of the output variable.
             return r.Required("v", v) && v == 3'000'000'000;
         },
         {}},
        {"float from an integer",
         R"({"v": 2})",
         [](JsonReader& r) {
             float v = 0;
             return r.Required("v", v) && v == 2.0f;
         },
         {}},
        {"float too large",
         R"({"v": 1e39})",
         [](JsonReader& r) {
             // 1e39 parses as a double but lies above the largest float, about 3.4e38. It must be
             // reported instead of becoming infinity.
             float v = 1;
             return !r.Required("v", v) && v == 1;
         },
         {"error a.json: v: expected a 32-bit number, found 1e+39"}},
        {"bool from a number",
         R"({"v": 1})",
         [](JsonReader& r) {
             bool v = false;
             return !r.Required("v", v) && !v;
         },
         {"error a.json: v: expected a boolean, found 1"}},
        {"string",
         R"({"v": "Hint"})",
         [](JsonReader& r) {
             std::string v;
             return r.Required("v", v) && v == "Hint";
         },
         {}},
        {"string from an object",
         R"({"v": {}})",
         [](JsonReader& r) {
             std::string v;
             return !r.Required("v", v);
         },
         {"error a.json: v: expected a string, found an object"}},
        {"required missing",
         R"({})",
         [](JsonReader& r) {
             std::int32_t v = 4;
             return !r.Required("v", v) && v == 4;
         },
         {"error a.json: v: required member is missing"}},
        {"optional missing keeps the value",
         R"({})",
         [](JsonReader& r) {
             std::int32_t v = 4;
             // A missing optional member gives false without a problem, which lets the caller's
             // initial value act as the default.
             return !r.Optional("v", v) && v == 4;
         },
         {}},
        {"null is absent",
         R"({"v": null})",
         [](JsonReader& r) {
             std::int32_t v = 4;
             return !r.Optional("v", v) && v == 4;
         },
         {}},
        {"list",
         R"({"v": [1, 2, 3]})",
         [](JsonReader& r) {
             std::vector<std::int32_t> v;
             return r.Required("v", v) && v == std::vector<std::int32_t>{1, 2, 3};
         },
         {}},
        {"list with a bad element",
         R"({"v": [1, "x", 3]})",
         [](JsonReader& r) {
             // The list starts with one element and must still have one afterwards: the good
             // elements 1 and 3 are not appended around the bad one. The index in the reported
             // path counts from zero, so "x" is v[1].
             std::vector<std::int32_t> v{9};
             return !r.Required("v", v) && v.size() == 1;
         },
         {"error a.json: v[1]: expected a 32-bit integer, found a string"}},
        {"not an object",
         R"([1, 2])",
         [](JsonReader& r) {
             // Both reads fail, yet one problem is expected: a root of the wrong kind is reported
             // once, not again for each member asked for.
             std::int32_t a = 0, b = 0;
             return !r.Required("a", a) && !r.Required("b", b);
         },
         {"error a.json: expected an object, found an array"}},
        {"unknown member",
         R"({"v": 1, "colour": "red"})",
         [](JsonReader& r) {
             std::int32_t v = 0;
             return r.Required("v", v);
         },
         {"warning a.json: colour: unknown member"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json json = nlohmann::json::parse(c.json);
        AssetReport report("a.json");
        {
            // The document and the report are declared outside this block, so both outlive the
            // reader that works on them.
            JsonReader reader(json, report);
            EXPECT_TRUE(c.read(reader));
        }
        EXPECT_EQ(c.problems, Lines(report));
    }
}

TEST(JsonReader, NestedObjectsAndArraysCarryTheirFullPath) {
    // The first level is clean and the faults sit in the second, so the expected paths must carry
    // index 1 for the level and restart at 0 for its features.
    nlohmann::json json = nlohmann::json::parse(R"({
        "levels": [
            {"size": {"x": 4, "y": 4}, "features": [{"type": "GravityFeature"}]},
            {"size": {"x": 6, "y": "six"}, "features": [{"type": 3}], "colour": "red"}
        ],
        "version": 1
    })");
    AssetReport report("levels.json");
    std::vector<std::int32_t> widths;
    {
        JsonReader root(json, report);
        root.Array("levels", Presence::Required, [&](JsonReader& level, std::size_t) {
            level.Object("size", Presence::Required, [&](JsonReader& size) {
                std::int32_t x = 0, y = 0;
                size.Required("x", x);
                // "six" is reported and y stays 0, but x has been read and the callback goes on,
                // so the width 6 is still collected. One bad member does not stop its siblings
                // from being read.
                size.Required("y", y);
                widths.push_back(x);
            });
            level.Array("features", Presence::Optional, [](JsonReader& feature, std::size_t) {
                std::string type;
                feature.Required("type", type);
            });
        });
        // For an absent optional object the callback must not run, and no problem may be added.
        root.Object("settings", Presence::Optional, [](JsonReader&) { FAIL() << "absent object was read"; });
    }
    EXPECT_EQ((std::vector<std::int32_t>{4, 6}), widths);
    // Errors come in the order of the reads: size before features. A level's unknown members
    // follow once its own reads are over, and those of the root come last, so "version" ends the
    // list although the levels were read first.
    EXPECT_EQ((std::vector<std::string>{
                  "error levels.json: levels[1].size.y: expected a 32-bit integer, found a string",
                  "error levels.json: levels[1].features[0].type: expected a string, found 3",
                  "warning levels.json: levels[1].colour: unknown member",
                  "warning levels.json: version: unknown member",
              }),
              Lines(report));
    EXPECT_TRUE(report.HasErrors());
}

TEST(JsonReader, WrongContainerKindsAreReported) {
    nlohmann::json json = nlohmann::json::parse(R"({"size": [1, 2], "levels": {"a": 1}})");
    AssetReport report("a.json");
    {
        JsonReader root(json, report);
        // Each wrong kind makes the call return false. The exact list below also shows that such a
        // member counts as asked for: it is not reported a second time as unknown.
        EXPECT_FALSE(root.Object("size", Presence::Required, [](JsonReader&) {}));
        EXPECT_FALSE(root.Array("levels", Presence::Required, [](JsonReader&, std::size_t) {}));
        EXPECT_FALSE(root.Array("missing", Presence::Required, [](JsonReader&, std::size_t) {}));
    }
    EXPECT_EQ((std::vector<std::string>{
                  "error a.json: size: expected an object, found an array",
                  "error a.json: levels: expected an array, found an object",
                  "error a.json: missing: required member is missing",
              }),
              Lines(report));
}

}  // namespace
}  // namespace Korvel::Engine
