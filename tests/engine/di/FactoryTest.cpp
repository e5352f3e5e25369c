/*
 * Checks that a factory bound in a container makes a new product on each Create call and then
 * fills it through Constructor, taking the Bus from the container and the sprite and id from the
 * call. Products come either from a copy of a template or from a creator function that leaves
 * ownership elsewhere. With no Bus bound, asking for a product ends in an InjectionError.
 */
#include "engine/di/Factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

class Bus {};

// A tile-like product: dependencies first, then the factory's arguments.
class Tile {
public:
    void Constructor(Bus& bus, std::string sprite, int id) {
        this->bus = &bus;
        this->sprite = std::move(sprite);
        this->id = id;
    }
    Bus* bus = nullptr;
    std::string sprite;
    int id = -1;
    int colour = 0;  // set on the template, kept by copies
};

TEST(Factory, CopiesTheTemplateAndInjectsTheCopyWithItsArguments) {
    using TileFactory = Factory<std::unique_ptr<Tile>(std::string, int)>;
    Container container;
    container.Bind<Bus>().AsSingle();
    Tile prototype;
    prototype.colour = 5;
    container.BindFactory<TileFactory>(CopyOf(prototype));
    prototype.colour = 9;  // the template was copied at binding

    auto& factory = container.Resolve<TileFactory>();
    std::unique_ptr<Tile> first = factory.Create("cherry", 3);
    std::unique_ptr<Tile> second = factory.Create("plum", 4);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(&container.Resolve<Bus>(), first->bus);
    EXPECT_EQ("cherry", first->sprite);
    EXPECT_EQ(3, first->id);
    EXPECT_EQ(4, second->id);
    // Colour is not an argument of Constructor, so the 5 can only have come through the copy; a 9
    // would mean the template was read at Create time.
    EXPECT_EQ(5, second->colour);
    EXPECT_EQ(-1, prototype.id) << "the template itself is never injected";
}

TEST(Factory, InjectsObjectsACreatorMakesElsewhere) {
    using TileFactory = Factory<Tile&(std::string, int)>;
    std::vector<std::unique_ptr<Tile>> scene;  // owner of the made objects, as a scene owns its objects
    Container container;
    container.Bind<Bus>().AsSingle();
    container.BindFactory<TileFactory>(
        [&scene]() -> Tile& { return *scene.emplace_back(std::make_unique<Tile>()); });

    // The reference survives growth of scene, because the vector moves its unique_ptrs and not the
    // tiles they own.
    Tile& tile = container.Resolve<TileFactory>().Create("pear", 8);
    ASSERT_EQ(1u, scene.size());
    EXPECT_EQ(scene[0].get(), &tile);
    EXPECT_EQ(8, tile.id);
}

TEST(Factory, UnresolvableProductDependencyIsAnError) {
    using TileFactory = Factory<std::unique_ptr<Tile>(std::string, int)>;
    Container container;
    container.BindFactory<TileFactory>(CopyOf(Tile{}));
    EXPECT_THROW(container.Resolve<TileFactory>().Create("fig", 1), InjectionError);
}

}  // namespace
}  // namespace Korvel::Engine
