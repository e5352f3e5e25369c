/*
 * Checks that a collection of shared pointers to a polymorphic base survives saving to JSON and
 * loading back. The registry ties each class to a type name, and the to_json and from_json
 * overloads supply the data of each object. In the JSON, "_list" holds ids or null and
 * "references" holds the objects with id, type and data, so an element held twice can come back as
 * one object. Both directions consult the registry, so an unregistered class fails on saving and
 * an unknown name on loading.
 */
#include "core/collections/DataAssetReferenceCollection.h"

#include "core/collections/DataAssetReferenceReadonlyCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Korvel::Core {
namespace {

using ::testing::HasSubstr;

// The virtual destructor makes Shape polymorphic, which the dynamic_cast checks on loaded elements
// need.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {
    float radius = 0;
};
struct Square : Shape {
    int side = 0;
};
// Stays out of the fixture's registry and has no JSON overloads, so that saving one can fail.
struct Triangle : Shape {};

void to_json(nlohmann::json& json, const Circle& circle) {
    json = {{"radius", circle.radius}};
}
void from_json(const nlohmann::json& json, Circle& circle) {
    json.at("radius").get_to(circle.radius);
}
void to_json(nlohmann::json& json, const Square& square) {
    json = {{"side", square.side}};
}
// Throws nlohmann's own exception on a missing or mistyped member. That type is not a
// std::runtime_error, so the collection must convert it for the malformed-asset test to catch it.
void from_json(const nlohmann::json& json, Square& square) {
    json.at("side").get_to(square.side);
}

class DataAssetReferenceCollectionTest : public ::testing::Test {
protected:
    DataAssetReferenceCollectionTest() {
        _types.Register<Circle>("Circle");
        _types.Register<Square>("Square");
    }
    ReferenceTypeRegistry<Shape> _types;
};

TEST_F(DataAssetReferenceCollectionTest, ElementsKeepTheirClassAndSharingThroughSaveAndLoad) {
    auto circle = std::make_shared<Circle>();
    circle->radius = 1.5f;
    auto square = std::make_shared<Square>();
    square->side = 4;
    DataAssetReferenceCollection<Shape> saved;
    saved.Add(circle);
    saved.Add(square);
    // The second circle tests sharing and the null an empty slot: four elements, but two objects.
    saved.Add(circle);
    saved.Add(nullptr);

    DataAssetReferenceReadonlyCollection<Shape> loaded;
    // Passing through text makes sure that the result depends on nothing but the written JSON.
    loaded.LoadJson(nlohmann::json::parse(saved.ToJson(_types).dump()), _types);
    ASSERT_EQ(4, loaded.Count());
    auto* loadedCircle = dynamic_cast<Circle*>(loaded[0].get());
    auto* loadedSquare = dynamic_cast<Square*>(loaded[1].get());
    ASSERT_NE(nullptr, loadedCircle);
    ASSERT_NE(nullptr, loadedSquare);
    EXPECT_EQ(1.5f, loadedCircle->radius);
    EXPECT_EQ(4, loadedSquare->side);
    EXPECT_EQ(loaded[0], loaded[2]) << "an element held twice stays one object";
    EXPECT_EQ(nullptr, loaded[3]);
    EXPECT_EQ(1, loaded.IndexOf(loaded[1]));
}

TEST_F(DataAssetReferenceCollectionTest, EqualityOfElementsIsIdentity) {
    auto first = std::make_shared<Square>();
    // Both squares have side 0, so a comparison by value would find the twin at index 0 instead of
    // -1.
    auto twin = std::make_shared<Square>();
    DataAssetReferenceCollection<Shape> list;
    EXPECT_EQ(0, list.Count());
    list.Add(first);
    EXPECT_TRUE(list.Contains(first));
    EXPECT_EQ(-1, list.IndexOf(twin));
    EXPECT_FALSE(list.Remove(twin));
}

TEST_F(DataAssetReferenceCollectionTest, SavingAnUnregisteredClassIsAnError) {
    DataAssetReferenceCollection<Shape> list;
    // Add takes no registry, so the unknown class can only come to light when saving.
    list.Add(std::make_shared<Triangle>());
    EXPECT_THROW((void)list.ToJson(_types), std::logic_error);
}

TEST_F(DataAssetReferenceCollectionTest, MalformedAssetNamesThePath) {
    // The path names the entry at fault: an id without an object is reported at the list element,
    // a repeated id at its second occurrence, references[1].
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"_list": [1], "references": [{"id": 1, "type": "Hexagon", "data": {}}]})",
         "references[0].type: unknown type 'Hexagon'"},
        {R"({"_list": [2], "references": [{"id": 1, "type": "Circle", "data": {"radius": 1}}]})",
         "_list[0]: no reference with id 2"},
        {R"({"_list": [1], "references": [{"id": 1, "type": "Square", "data": {"side": "wide"}}]})",
         "references[0].data: "},
        {R"({"_list": [1], "references": [{"id": 1, "type": "Circle", "data": {"radius": 1}},
                                          {"id": 1, "type": "Circle", "data": {"radius": 2}}]})",
         "references[1].id: duplicate id 1"},
        {R"({"_list": ["one"]})", "_list[0]: expected a reference id or null, found string"},
        {R"({"_list": [], "references": [{"id": 1, "kind": "Circle"}]})",
         "references[0].kind: unknown member"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        DataAssetReferenceCollection<Shape> list;
        try {
            list.LoadJson(nlohmann::json::parse(testCase.json), _types);
            ADD_FAILURE() << "expected an error";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(testCase.expected));
        }
    }
}

}  // namespace
}  // namespace Korvel::Core
