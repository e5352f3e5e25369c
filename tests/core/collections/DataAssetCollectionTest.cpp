/*
 * Checks the mutable and the read-only list collection as containers: element access, edits,
 * bounds, enumeration and the JSON form. Several tests read a collection back through Items, so
 * its enumeration is exercised along with the operation under test. Saved data crosses from the
 * mutable type to the read-only one, so both must agree on one JSON shape, an object with the
 * elements under "_list". Failed calls and failed loads have to leave the earlier elements in
 * place.
 */
#include "core/collections/DataAssetCollection.h"

#include "core/collections/DataAssetReadonlyCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Takes either collection type, and the plain vector lets one matcher compare the whole content
// and its order.
std::vector<int> Items(const auto& collection) {
    std::vector<int> items;
    for (int item : collection) {
        items.push_back(item);
    }
    return items;
}

TEST(DataAssetCollection, NewCollectionsAreEmpty) {
    DataAssetCollection<int> mutableList;
    DataAssetReadonlyCollection<int> readonlyList;
    EXPECT_EQ(0, mutableList.Count());
    EXPECT_EQ(0, readonlyList.Count());
    EXPECT_TRUE(Items(mutableList).empty());
    EXPECT_TRUE(Items(readonlyList).empty());
    EXPECT_FALSE(mutableList.IsReadOnly());
}

TEST(DataAssetCollection, ListOperationsBehaveAsAList) {
    DataAssetCollection<int> list;
    list.Add(1);
    list.AddRange(std::vector<int>{2, 3});
    list.Insert(0, 0);
    // Count() itself is a valid insert position and appends: with 0, 1, 2, 3 held it is 4.
    list.Insert(list.Count(), 4);
    EXPECT_THAT(Items(list), ElementsAre(0, 1, 2, 3, 4));
    // The list becomes 0, 10, 2, 3, 4, so Remove(10) later drops the element written here and
    // RemoveAt(0) the leading 0.
    list[1] = 10;
    EXPECT_EQ(10, list[1]);
    EXPECT_TRUE(list.Contains(3));
    EXPECT_EQ(3, list.IndexOf(3));
    EXPECT_EQ(-1, list.IndexOf(99));
    EXPECT_FALSE(list.Remove(99));
    EXPECT_TRUE(list.Remove(10));
    list.RemoveAt(0);
    EXPECT_THAT(Items(list), ElementsAre(2, 3, 4));

    list.AddRange(list);  // a range that is the list itself
    EXPECT_THAT(Items(list), ElementsAre(2, 3, 4, 2, 3, 4));
    EXPECT_EQ(0, list.IndexOf(2)) << "the first equal element";

    // Six elements from index 2 fill slots 2 to 7, the exact end of the target, and slots 0 and 1
    // keep their zeros.
    std::array<int, 8> target{};
    list.CopyTo(target, 2);
    EXPECT_THAT(target, ElementsAre(0, 0, 2, 3, 4, 2, 3, 4));
    list.Clear();
    EXPECT_EQ(0, list.Count());
}

TEST(DataAssetCollection, PositionsOutsideTheListAreErrors) {
    DataAssetCollection<int> list(std::vector<int>{5, 6});
    DataAssetReadonlyCollection<int> readonlyList(std::vector<int>{5, 6});
    std::array<int, 3> shortTarget{};
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // With two elements, index 2 is already outside for reading and removing, while inserting
    // allows 2 and first fails at 3.
    const Case outOfRange[] = {
        {"get -1", [&] { (void)list[-1]; }},
        {"get Count", [&] { (void)list[2]; }},
        {"read-only get Count", [&] { (void)readonlyList[2]; }},
        {"insert past the end", [&] { list.Insert(3, 0); }},
        {"remove at Count", [&] { list.RemoveAt(2); }},
        {"copy to a negative index", [&] { list.CopyTo(shortTarget, -1); }},
    };
    for (const Case& testCase : outOfRange) {
        SCOPED_TRACE(testCase.name);
        EXPECT_THROW(testCase.act(), std::out_of_range);
    }
    // Index 2 exists in a target of 3 but leaves one slot for two elements, which is a different
    // error from a bad index.
    EXPECT_THROW(list.CopyTo(shortTarget, 2), std::invalid_argument) << "too short for both elements";
    EXPECT_THAT(Items(list), ElementsAre(5, 6)) << "failed calls change nothing";
}

TEST(DataAssetCollection, ChangingTheListWhileEnumeratingItIsAnError) {
    DataAssetCollection<int> list(std::vector<int>{1, 2, 3});
    auto enumerateAndAdd = [&] {
        for (int item : list) {
            if (item == 1) {
                // The 4 is stored even though the enumeration fails, which is why the sum below
                // counts four elements.
                list.Add(4);
            }
        }
    };
    EXPECT_THROW(enumerateAndAdd(), std::logic_error);
    int sum = 0;
    for (int item : list) {
        sum += item;
        // The 1 is already copied into item when the first element becomes 7, so the sum stays 10.
        list[0] = 7;  // replacing an element is not a change of the list's shape
    }
    EXPECT_EQ(1 + 2 + 3 + 4, sum);
}

TEST(DataAssetCollection, SavesAndLoadsItsList) {
    DataAssetCollection<std::string> saved(std::vector<std::string>{"a", "b"});
    DataAssetReadonlyCollection<std::string> loaded;
    loaded.LoadJson(saved.ToJson());
    EXPECT_EQ(2, loaded.Count());
    EXPECT_EQ("b", loaded[1]);
    EXPECT_EQ(1, loaded.IndexOf("b"));

    // Loading replaces the content instead of adding to it, so the two elements from the load
    // above must go.
    loaded.LoadJson(nlohmann::json::object());
    EXPECT_EQ(0, loaded.Count()) << "an asset without a list is an empty list";
}

TEST(DataAssetCollection, MalformedAssetNamesThePathAndKeepsTheList) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"_list": [1, "two", 3]})", "_list[1]: "},
        {R"({"_list": 5})", "_list: expected an array, found number"},
        {R"({"_list": [], "extra": 1})", "extra: unknown member"},
        {R"([1, 2])", "$: expected an object, found array"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        // The 9 shows that a load is all or nothing: the first case fails only at its second
        // element, after a readable 1.
        DataAssetCollection<int> list(std::vector<int>{9});
        try {
            list.LoadJson(nlohmann::json::parse(testCase.json));
            ADD_FAILURE() << "expected an error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(testCase.expected));
        }
        EXPECT_THAT(Items(list), ElementsAre(9));
    }
}

}  // namespace
}  // namespace Korvel::Core
