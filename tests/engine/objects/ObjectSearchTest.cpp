/*
 * Checks how components and objects are found: on one object, down its children and across scenes,
 * and that references turn null once their target is destroyed. Markers carry an id, so a test can
 * tell which of several matches came back.
 */
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

class Marker : public Component {
public:
    explicit Marker(int id) : id(id) {}
    int id;
};
class SpecialMarker : public Marker {
public:
    SpecialMarker() : Marker(99) {}
};

// Nothing can derive from it, so a search for this type can match the exact class alone.
class Sealed final : public Component {};

class ObjectSearchTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(ObjectSearchTest, GetComponentFamilyFindsDerivedTypesInOrder) {
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Marker>(1);
    root.AddComponent<SpecialMarker>();
    GameObject& child = GameObject::Create("Child", &root.Transform());
    child.AddComponent<Marker>(2);
    GameObject& hidden = GameObject::Create("Hidden", &child.Transform());
    hidden.AddComponent<Marker>(3);
    hidden.SetActive(false);

    // A SpecialMarker is a Marker too, but the plain one was added earlier and the first match
    // wins.
    EXPECT_EQ(1, root.GetComponent<Marker>()->id);
    EXPECT_EQ(99, root.GetComponent<SpecialMarker>()->id);
    EXPECT_EQ(2u, root.GetComponents<Marker>().size());
    EXPECT_EQ(nullptr, child.GetComponent<SpecialMarker>());
    // The search begins with the object itself, so the child's own marker answers.
    EXPECT_EQ(2, child.GetComponentInChildren<Marker>()->id);
    // An inactive object is skipped even when the search starts from it; passing true includes it.
    EXPECT_EQ(nullptr, hidden.GetComponentInChildren<Marker>());
    EXPECT_EQ(3, hidden.GetComponentInChildren<Marker>(true)->id);
    // Root holds 1 and 99 and the child holds 2. With true the hidden 3 joins them, which makes
    // four.
    EXPECT_EQ(3u, root.GetComponentsInChildren<Marker>().size());
    EXPECT_EQ(4u, root.GetComponentsInChildren<Marker>(true).size());
    EXPECT_EQ(&root.Transform(), root.GetComponent<Transform>());

    EXPECT_EQ(nullptr, root.GetComponent<Sealed>());
    Sealed& sealed = child.AddComponent<Sealed>();
    EXPECT_EQ(&sealed, child.GetComponent<Sealed>());
    EXPECT_EQ(&sealed, root.GetComponentInChildren<Sealed>());
    EXPECT_EQ(nullptr, root.GetComponent<Sealed>());
}

TEST_F(ObjectSearchTest, FindByTypeAndNameCoverLoadedAndPersistentScenes) {
    GameObject& first = GameObject::Create("First");
    first.AddComponent<Marker>(1);
    GameObject& kept = GameObject::Create("Kept");
    kept.AddComponent<SpecialMarker>();
    Object::DontDestroyOnLoad(kept);
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<Marker>(3);
    off.SetActive(false);

    EXPECT_EQ(1, Object::FindObjectOfType<Marker>()->id);
    EXPECT_EQ(99, Object::FindObjectOfType<SpecialMarker>()->id);
    // Counts 1 and the derived 99, which sits on the persistent object. Marker 3 is on an inactive
    // object and needs true.
    EXPECT_EQ(2u, Object::FindObjectsOfType<Marker>().size());
    EXPECT_EQ(3u, Object::FindObjectsOfType<Marker>(true).size());
    EXPECT_EQ(&kept, GameObject::Find("Kept"));
    // An inactive object gives null just as an unknown name does.
    EXPECT_EQ(nullptr, GameObject::Find("Off"));
    EXPECT_EQ(nullptr, GameObject::Find("Nobody"));
}

TEST_F(ObjectSearchTest, ReferencesReadNullOnceTheObjectIsGone) {
    HeadlessDriver driver(runtime);
    GameObject& object = GameObject::Create("Object");
    Marker& marker = object.AddComponent<Marker>(1);
    ObjectRef<Marker> markerRef(marker);
    // A reference to a derived type converts to one of its base and goes null along with the
    // target.
    ObjectRef<Component> asComponent(markerRef);
    ObjectRef<GameObject> objectRef(object);
    EXPECT_EQ(&marker, markerRef.Get());
    EXPECT_EQ(&marker, asComponent.Get());

    Object::Destroy(object);
    // The object still exists until the step below, so reading it here is allowed.
    EXPECT_TRUE(object.IsDestroyRequested());
    driver.Step();
    EXPECT_EQ(nullptr, markerRef.Get());
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(nullptr, Object::FindObjectOfType<Marker>());
}

}  // namespace
}  // namespace Korvel::Engine
