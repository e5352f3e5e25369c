/*
 * Checks how the container makes, shares, injects and destroys objects. The sample classes declare
 * their dependencies as parameters of a method called Constructor, and many add their name to one
 * shared list when it runs, so a test can compare the whole order of events. Bind describes an
 * object the container makes itself, BindInstance registers one the test owns, and Initialize
 * injects what was bound or queued beforehand. The list outlives the single tests, so the fixture
 * empties it before each one.
 */
#include "engine/di/Container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using ::testing::HasSubstr;

// Records the order in which Constructor methods run.
std::vector<std::string>& Calls() {
    // Created on first use and shared by the whole program, which lets the sample classes write to
    // it without being handed a reference.
    static std::vector<std::string> calls;
    return calls;
}

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
};

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual int Seconds() const = 0;
};

class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void Pause() = 0;
};

// With two polymorphic bases, the ITimer and IPausable parts lie at different addresses inside one
// Timer. The container therefore has to convert the pointer for each interface and cannot reuse
// one raw address.
class Timer : public ITimer, public IPausable {
public:
    int Seconds() const override { return 42; }
    void Pause() override { paused = true; }
    bool paused = false;
};

class Grid {
public:
    void Constructor() {
        Calls().push_back("Grid");
        ready = true;
    }
    bool ready = false;
};

class Score {
public:
    void Constructor(Grid& grid) {
        Calls().push_back("Score");
        // Copied at the moment of injection, so it shows whether the grid was already finished
        // then, not merely later.
        sawReadyGrid = grid.ready;
    }
    bool sawReadyGrid = false;
};

class Level {
public:
    // A reference is a required dependency; a pointer is an optional one and may be null.
    void Constructor(Score& score, Grid& grid, ITimer* timer) {
        Calls().push_back("Level");
        this->score = &score;
        this->grid = &grid;
        this->timer = timer;
    }
    Score* score = nullptr;
    Grid* grid = nullptr;
    ITimer* timer = nullptr;
};

TEST_F(ContainerTest, ResolvesASingleByItsInterface) {
    Container container;
    container.Bind<ITimer, Timer>().AsSingle();
    ITimer& timer = container.Resolve<ITimer>();
    EXPECT_EQ(42, timer.Seconds());
    EXPECT_EQ(&timer, &container.Resolve<ITimer>());
}

TEST_F(ContainerTest, OneObjectIsReachableUnderSeveralInterfaces) {
    // Declared outside the loop so that it outlives the containers it is bound to. The first case
    // ignores it and lets the container make its own Timer.
    Timer owned;
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*bind)(Container&, Timer&);
    };
    const Case cases[] = {
        {"single bound twice",
         [](Container& c, Timer&) {
             c.Bind<ITimer, Timer>().AsSingle();
             c.Bind<IPausable, Timer>().AsSingle();
             c.Bind<Timer>().AsSingle();
         }},
        {"instance bound under a list",
         [](Container& c, Timer& t) { c.BindInstance<Timer, ITimer, IPausable>(t); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Container container;
        testCase.bind(container, owned);
        Timer& timer = container.Resolve<Timer>();
        container.Resolve<IPausable>().Pause();
        EXPECT_TRUE(timer.paused);
        // The cast gives the address of the ITimer part, which is what Resolve<ITimer> must return
        // if both names lead to one object.
        EXPECT_EQ(static_cast<ITimer*>(&timer), &container.Resolve<ITimer>());
        owned.paused = false;
    }
}

TEST_F(ContainerTest, ADependencyIsFullyInjectedBeforeItsDependent) {
    Container container;
    // Bound in the opposite order to their dependencies, so the expected order can come only from
    // the Constructor parameters.
    container.Bind<Level>().AsSingle();
    container.Bind<Score>().AsSingle();
    container.Bind<Grid>().AsSingle();
    Level& level = container.Resolve<Level>();
    // Level asks for Score first, and Score asks for Grid, so Grid finishes first. When Level then
    // asks for Grid itself it already exists, and no second entry appears.
    EXPECT_EQ((std::vector<std::string>{"Grid", "Score", "Level"}), Calls());
    EXPECT_TRUE(level.score->sawReadyGrid);
    EXPECT_EQ(&container.Resolve<Grid>(), level.grid);
    container.Resolve<Level>();
    EXPECT_EQ(3u, Calls().size()) << "a single is injected once";
}

TEST_F(ContainerTest, OptionalPointerIsNullWhenUnboundAndTheObjectWhenBound) {
    Timer timer;
    for (bool bound : {false, true}) {
        SCOPED_TRACE(bound);
        // A new container for each round, since a Level made without a timer would be kept as the
        // single.
        Container container;
        container.Bind<Grid>().AsSingle();
        container.Bind<Score>().AsSingle();
        container.Bind<Level>().AsSingle();
        if (bound) {
            container.BindInstance<ITimer>(timer);
        }
        EXPECT_EQ(bound ? &timer : nullptr, container.Resolve<Level>().timer);
    }
    Container empty;
    // TryResolve answers null for an unbound type, where Resolve throws.
    EXPECT_EQ(nullptr, empty.TryResolve<ITimer>());
}

TEST_F(ContainerTest, MissingBindingNamesTheTypeAndTheChain) {
    Container container;
    container.Bind<Level>().AsSingle();
    container.Bind<Score>().AsSingle();
    try {
        container.Resolve<Level>();
        // Without this the test would pass if nothing were thrown. FAIL returns from the test and
        // does not throw, so the catch block is not entered.
        FAIL() << "expected an InjectionError";
    } catch (const InjectionError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Unable to resolve 'Korvel::Engine::(anonymous namespace)::Grid'"));
        // The chain runs from the type first asked for to the missing one: Level, Score, Grid.
        EXPECT_THAT(error.what(), HasSubstr("Level -> Korvel::Engine::(anonymous namespace)::Score -> "));
    }
    // Nothing half-made stays behind: binding the missing piece makes the graph resolvable.
    container.Bind<Grid>().AsSingle();
    EXPECT_NO_THROW(container.Resolve<Level>());
}

// Declared ahead because Hen's Constructor names Egg before Egg is defined; a reference parameter
// needs no more than that.
class Egg;
class Hen {
public:
    void Constructor(Egg&) {}
};
class Egg {
public:
    void Constructor(Hen&) {}
};

TEST_F(ContainerTest, CycleIsAnErrorNamingTheTypes) {
    Container container;
    container.Bind<Hen>().AsSingle();
    container.Bind<Egg>().AsSingle();
    try {
        container.Resolve<Hen>();
        FAIL() << "expected an InjectionError";
    } catch (const InjectionError& error) {
        // The chain ends with the type it began with, which shows where the circle closes.
        EXPECT_THAT(error.what(),
                    HasSubstr("Circular dependency: Korvel::Engine::(anonymous namespace)::Hen -> "
                              "Korvel::Engine::(anonymous namespace)::Egg -> "
                              "Korvel::Engine::(anonymous namespace)::Hen"));
    }
}

TEST_F(ContainerTest, BindingAContractTwiceIsAnError) {
    Container container;
    container.Bind<ITimer, Timer>().AsSingle();
    // The inner parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_THROW((container.Bind<ITimer, Timer>().AsSingle()), InjectionError);
}

TEST_F(ContainerTest, ChildFallsBackToItsParentAndParentSinglesUseParentBindings) {
    Container project;
    project.Bind<Grid>().AsSingle();
    project.Bind<Score>().AsSingle();
    // The scene holds a pointer to its parent, so the project is declared first and is destroyed
    // after it.
    Container scene(&project);
    Grid sceneGrid;  // shadows the project's grid for the scene only
    scene.BindInstance(sceneGrid);
    scene.Bind<Level>().AsSingle();

    Level& level = scene.Resolve<Level>();
    // Level is bound in the scene and gets the scene's grid. Score is not, so it comes from the
    // project.
    EXPECT_EQ(&sceneGrid, level.grid);
    EXPECT_EQ(&project.Resolve<Score>(), level.score);
    EXPECT_EQ(&project.Resolve<Grid>(), &project.Resolve<Grid>());
    EXPECT_NE(&sceneGrid, &project.Resolve<Grid>());
    // Lookup goes from child to parent only; the project does not see what the scene binds.
    EXPECT_EQ(nullptr, project.TryResolve<Level>());

    Calls().clear();
    // Score was injected by the project while Level was being made, and the child has to recognise
    // that.
    scene.Inject(project.Resolve<Score>());
    EXPECT_TRUE(Calls().empty()) << "the parent's object is not injected again through the child";
}

TEST_F(ContainerTest, BoundInstanceIsInjectedOnceWhetherResolvedInjectedOrInitialized) {
    Container container;
    Grid grid;
    Score score;
    container.BindInstance(score);
    container.BindInstance(grid);
    // Injects Grid first, as Score's dependency, although Grid was bound later. The three calls
    // below must then add nothing to the list.
    container.Resolve<Score>();
    container.Inject(grid);
    container.Inject(score);
    container.Initialize();
    EXPECT_EQ((std::vector<std::string>{"Grid", "Score"}), Calls());
}

class Processor {
public:
    void Constructor() { Calls().push_back("Processor"); }
};

// Queues another object while it is injected, as a level queues its features.
class Queuer {
public:
    // The container hands itself over as a dependency; the test makes no binding for it.
    void Constructor(Container& container) {
        Calls().push_back("Queuer");
        container.QueueForInject(queued);
    }
    // Belongs to the Queuer and not to the container, so the Queuer must live until the queue has
    // been worked through.
    Grid queued;
};

TEST_F(ContainerTest, InitializeInjectsInstancesAndQueuedObjectsAndMakesNonLazySingles) {
    Container container;
    Queuer queuer;
    Score score;
    container.BindInstance(queuer);
    container.Bind<Processor>().AsSingle().NonLazy();
    container.Bind<Grid>().AsSingle();
    container.BindInstance(score);
    EXPECT_TRUE(Calls().empty()) << "nothing is made before Initialize";
    container.Initialize();
    // The bindings are taken in the order they were made, and the queued grid comes last. The
    // container's own Grid is lazy and is made only because Score needs it, so the two "Grid"
    // entries are two different objects.
    EXPECT_EQ((std::vector<std::string>{"Queuer", "Processor", "Grid", "Score", "Grid"}), Calls());
    EXPECT_TRUE(queuer.queued.ready);

    Grid late;
    container.QueueForInject(late);
    EXPECT_TRUE(late.ready) << "after Initialize, queued objects are injected at once";
}

// Held through its interface; only the dynamic type knows its Constructor.
class IFeature : public IInjectable {};
class GravityFeature : public IFeature {
public:
    void Constructor(Grid& grid) { this->grid = &grid; }
    // Written in the concrete class, where *this has the full type and InjectConstructor can see
    // its Constructor.
    void InjectDependencies(Container& container) override { container.InjectConstructor(*this); }
    Grid* grid = nullptr;
};

TEST_F(ContainerTest, InjectableReachedThroughItsInterfaceGetsItsOwnConstructorCalled) {
    Container container;
    container.Bind<Grid>().AsSingle();
    GravityFeature feature;
    // Through this reference the static type is IFeature, which has no Constructor, so injection
    // has to go through the virtual method.
    IFeature& asInterface = feature;
    container.Inject(asInterface);
    EXPECT_EQ(&container.Resolve<Grid>(), feature.grid);
}

class Plain {
public:
    int value = 7;
};

// Injecting a class without a Constructor must compile and change nothing, both for an outside
// object and for a single made by the container.
TEST_F(ContainerTest, TypeWithoutConstructorIsLeftAlone) {
    Container container;
    Plain plain;
    container.Inject(plain);
    container.Bind<Plain>().AsSingle();
    EXPECT_EQ(7, container.Resolve<Plain>().value);
}

// Destroys in reverse order of completion: the dependent still sees its dependency alive.
class Tracked {
public:
    explicit Tracked(const char* name = "") : _name(name) {}
    // The name is kept as a pointer and not copied, so it has to be a literal or something else
    // that outlives the object.
    ~Tracked() { Calls().push_back(std::string("~") + _name); }

private:
    const char* _name;
};
class Dependency : public Tracked {
public:
    Dependency() : Tracked("Dependency") {}
};
class Dependent : public Tracked {
public:
    Dependent() : Tracked("Dependent") {}
    void Constructor(Dependency&) {}
};

TEST_F(ContainerTest, DestroysDependentsBeforeTheirDependencies) {
    {
        // The inner scope destroys the container before the check, so the destructors have already
        // written their entries.
        Container container;
        container.Bind<Dependent>().AsSingle();
        container.Bind<Dependency>().AsSingle();
        container.Resolve<Dependent>();
    }
    // Dependent is asked for first, but Dependency is completed first and so goes last. Simply
    // reversing the order of the bindings would give the opposite result.
    EXPECT_EQ((std::vector<std::string>{"~Dependent", "~Dependency"}), Calls());
}

}  // namespace
}  // namespace Korvel::Engine
