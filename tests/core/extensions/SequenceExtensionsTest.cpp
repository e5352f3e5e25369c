/*
 * Checks helpers that take a sequence by pointer, where null stands for an absent one: drawing
 * random elements and finding indexes. Drawing several elements yields a lazy selection that is
 * made anew whenever it is enumerated, while missing arguments are reported at the call itself.
 * Random results are tested by their properties, such as size and distinct elements, and not by
 * exact values.
 */
#include "core/extensions/SequenceExtensions.h"

#include "engine/platform/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace Korvel::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(SequenceExtensions, IsNullOrEmpty) {
    const std::vector<int> empty, one{1};
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(SequenceExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(SequenceExtensions::IsNullOrEmpty(&one));
}

// An empty sequence gives a default-constructed element instead of an error. A std::list has no
// access by index, so it covers the path for other containers.
TEST(SequenceExtensions, RandomPicksAnElementOrTheDefault) {
    const std::vector<std::string> empty;
    const std::vector<std::string> one{"only"};
    const std::list<int> notAList{4, 5, 6};  // read into a list first
    EXPECT_EQ("", SequenceExtensions::Random(&empty));
    EXPECT_EQ("only", SequenceExtensions::Random(&one));

    // A fixed seed makes the 200 draws the same in each run, so the check for all three values
    // cannot fail by chance now and then.
    Engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(SequenceExtensions::Random(&notAList));
    }
    EXPECT_EQ((std::set<int>{4, 5, 6}), seen) << "every position can be drawn";
}

// Asking for 10 out of 5 gives all five, each once, and not an error or repeats. The order is left
// open, hence the unordered match.
TEST(SequenceExtensions, RandomCountIsLazyAndRedrawsOnEachEnumeration) {
    std::vector<int> five{1, 2, 3, 4, 5};
    auto all = SequenceExtensions::Random(&five, 10);
    five.push_back(6);  // the selection works on the sequence as it was at the call
    EXPECT_THAT(all.ToVector(), UnorderedElementsAre(1, 2, 3, 4, 5));

    const std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    auto three = SequenceExtensions::Random(&many, 3);
    std::set<std::vector<int>> selections;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> selection;
        // Each pass of this loop over the same object starts a new enumeration and so a new draw.
        for (int value : three) {
            selection.push_back(value);
        }
        ASSERT_EQ(3u, selection.size());
        EXPECT_EQ(3u, std::set<int>(selection.begin(), selection.end()).size()) << "no element twice";
        // The set holds vectors, so the same elements in another order count as a different
        // selection.
        selections.insert(selection);
    }
    EXPECT_GT(selections.size(), 1u) << "enumerating again draws a new selection";
    // A count of zero or below selects nothing and is not an error.
    EXPECT_TRUE(SequenceExtensions::Random(&many, 0).ToVector().empty());
    EXPECT_TRUE(SequenceExtensions::Random(&many, -2).ToVector().empty());
}

// The first form returns one index per wanted element, in the order wanted: "a" gives 0, its first
// position and not 2, and the missing "c" gives -1. The second returns the positions of the
// elements that match; 3 is not above 4, so index 0 is left out.
TEST(SequenceExtensions, FindIndexesOfElementsAndByPredicate) {
    const std::vector<std::string> sequence{"a", "b", "a"};
    const std::vector<std::string> wanted{"a", "c"};
    EXPECT_THAT(SequenceExtensions::FindIndexes(&sequence, &wanted).ToVector(), ElementsAre(0, -1));

    const std::vector<int> numbers{3, 8, 5, 10};
    EXPECT_THAT(SequenceExtensions::FindIndexes(&numbers,
                                                std::function<bool(const int&)>([](int n) { return n > 4; })),
                ElementsAre(1, 2, 3));
}

// When both arguments are absent the sequence is the one reported. The lazy forms are called here
// without enumerating their result, so the check has to run at the call and not at the first
// element.
TEST(SequenceExtensions, AbsentArgumentsAreNamedSequenceFirst) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> present{1};
    // An empty std::function counts as an absent predicate.
    const std::function<bool(const int&)> noPredicate;
    struct Case {
        const char* expected;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"enumerable", [&] { SequenceExtensions::Random(absent); }},
        {"enumerable", [&] { SequenceExtensions::Random(absent, 2); }},
        {"enumerable", [&] { SequenceExtensions::FindIndexes(absent, absent); }},
        {"elements", [&] { SequenceExtensions::FindIndexes(&present, absent); }},
        {"enumerable", [&] { SequenceExtensions::FindIndexes(absent, noPredicate); }},
        {"predicate", [&] { SequenceExtensions::FindIndexes(&present, noPredicate); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.expected);
        try {
            testCase.call();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << "expected an ArgumentNullError";
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(testCase.expected, error.ParamName());
        }
    }
}

}  // namespace
}  // namespace Korvel::Core
