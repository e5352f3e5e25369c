/*
 * Pins down the exact order of calls when a context moves from one state to another. TestState
 * writes its hooks and its own destruction into a shared Journal, and tests compare the whole
 * journal, so an extra, absent or reordered call fails. A change asks the new state first and then
 * the current one; if both accept, the old state exits and is disposed before the new one enters.
 * The injecting context also fills in a state's dependencies before that first question.
 */
#include "core/components/ComponentContext.h"

#include "core/components/InjectComponentContext.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Core {
namespace {

// Every call of every state, in order, as "<name>.<call>".
class Journal {
public:
    std::vector<std::string> entries;
};

// Keeps a reference to the journal and writes to it even while being destroyed, so a test must
// declare the journal before the context that owns its states.
class TestState : public IState<TestState> {
public:
    TestState(Journal& journal, std::string name, bool acceptsEnter = true, bool acceptsExit = true)
        : _journal(journal), _name(std::move(name)), _acceptsEnter(acceptsEnter), _acceptsExit(acceptsExit) {}
    // Runs after the derived part is gone, which is fine because the name and the journal
    // reference live in this base.
    ~TestState() override { Note("dispose"); }

    bool HasEnter(TestState& previous) override {
        Note("HasEnter(" + previous._name + ")");
        return _acceptsEnter;
    }
    void Enter() override { Note("Enter"); }
    bool HasExit(TestState& next) override {
        Note("HasExit(" + next._name + ")");
        return _acceptsExit;
    }
    void Exit() override { Note("Exit"); }

protected:
    void Note(const std::string& call) { _journal.entries.push_back(_name + "." + call); }

private:
    Journal& _journal;
    std::string _name;
    bool _acceptsEnter, _acceptsExit;
};

using Entries = std::vector<std::string>;

TEST(ComponentContext, FirstStateEntersWithoutBeingAsked) {
    Journal journal;
    ComponentContext<TestState> context;
    EXPECT_EQ(nullptr, context.CurrentState());
    // The state is built to refuse entry and still gets in: with no current state, neither
    // HasEnter nor HasExit is called.
    EXPECT_TRUE(context.TryChangeState(std::make_unique<TestState>(journal, "a", false)));
    EXPECT_EQ((Entries{"a.Enter"}), journal.entries);
    ASSERT_NE(nullptr, context.CurrentState());
}

TEST(ComponentContext, TransitionsAskBothStatesAndDisposeTheLoser) {
    // When b refuses, a is not even asked. In both refused rows b is disposed without an Enter,
    // and a stays current without an Exit.
    const struct {
        const char* name;
        bool newAcceptsEnter, currentAcceptsExit, changed;
        Entries expected;
    } cases[] = {
        {"accepted", true, true, true, {"b.HasEnter(a)", "a.HasExit(b)", "a.Exit", "a.dispose", "b.Enter"}},
        {"refused by the new state", false, true, false, {"b.HasEnter(a)", "b.dispose"}},
        {"refused by the current state", true, false, false, {"b.HasEnter(a)", "a.HasExit(b)", "b.dispose"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        ComponentContext<TestState> context;
        context.ChangeState(std::make_unique<TestState>(journal, "a", true, c.currentAcceptsExit));
        TestState* first = context.CurrentState();
        // Drops the a.Enter of the preparation, so that the journal holds the transition alone.
        journal.entries.clear();
        EXPECT_EQ(c.changed,
                  context.TryChangeState(std::make_unique<TestState>(journal, "b", c.newAcceptsEnter)));
        EXPECT_EQ(c.expected, journal.entries);
        // Compares addresses only, since an accepted change has already destroyed a. b was
        // allocated while a was alive, so the two cannot share an address.
        EXPECT_EQ(c.changed, context.CurrentState() != first);
    }
}

TEST(ComponentContext, AbsentStateIsAnErrorNamingNewState) {
    ComponentContext<TestState> context;
    try {
        // A null state is rejected even when there is no current state to leave.
        context.TryChangeState(std::unique_ptr<TestState>());
        FAIL() << "expected an ArgumentNullError";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ("newState", error.ParamName());
    }
}

// Moves straight on to another state when it enters.
class PassingState : public TestState {
public:
    PassingState(Journal& journal, ComponentContext<TestState>& context)
        : TestState(journal, "pass"), _context(context), _journal(journal) {}
    void Enter() override {
        Note("Enter");
        // Re-enters the context in the middle of the outer change. This state already counts as
        // current, so "next" asks it and makes it exit like any other.
        _context.ChangeState(std::make_unique<TestState>(_journal, "next"));
        Note("after change");  // still alive: its disposal waits for the outer change
    }

private:
    ComponentContext<TestState>& _context;
    // The base keeps its reference private, so this class needs its own to the same journal to
    // build the next state.
    Journal& _journal;
};

TEST(ComponentContext, StateMayChangeTheStateFromItsOwnEnter) {
    Journal journal;
    ComponentContext<TestState> context;
    // The outer call returns true although "next" has already taken over. The disposal comes last,
    // because destroying the state earlier would leave its Enter running on a dead object.
    EXPECT_TRUE(context.TryChangeState(std::make_unique<PassingState>(journal, context)));
    EXPECT_EQ((Entries{"pass.Enter", "next.HasEnter(pass)", "pass.HasExit(next)", "pass.Exit", "next.Enter",
                       "pass.after change", "pass.dispose"}),
              journal.entries);
}

TEST(ComponentContext, LivesOnAnObjectAndDisposesItsStateWithIt) {
    Journal journal;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime);
    Engine::GameObject& object = Engine::GameObject::Create("Flow");
    auto& context = object.AddComponent<ComponentContext<TestState>>();
    context.ChangeState(std::make_unique<TestState>(journal, "a"));
    // The lookup goes by the interface, so a caller need not know which kind of context the object
    // carries.
    EXPECT_EQ(&context, Engine::Object::FindObjectOfType<IContext<TestState>>());
    Engine::Object::Destroy(object);
    // After the step the journal has a dispose but no Exit: going away with the object is not a
    // transition.
    driver.Step();
    EXPECT_EQ((Entries{"a.Enter", "a.dispose"}), journal.entries);
}

class Clock {};

// Asks for a dependency through its own Constructor, which only its concrete class has.
class TimedState : public TestState {
public:
    explicit TimedState(Journal& journal) : TestState(journal, "timed") {}
    // The parameter hides the member of the same name, hence this->clock. Only the address is
    // kept, so the Clock must outlive any use through the state.
    void Constructor(Clock& clock) {
        Note("Constructor");
        this->clock = &clock;
    }
    Clock* clock = nullptr;
};

TEST(InjectComponentContext, InjectsEachNewStateBeforeAskingIt) {
    Journal journal;
    Engine::Container container;
    // A single binding resolves to one shared instance, so the address check below can prove that
    // the state received the container's Clock.
    container.Bind<Clock>().AsSingle();
    InjectComponentContext<TestState> context;
    context.SetContainer(&container);
    context.ChangeState(std::make_unique<TestState>(journal, "a"));
    auto timed = std::make_unique<TimedState>(journal);
    // Taken before the move empties timed; it stays valid because the context keeps the accepted
    // state alive.
    TimedState* state = timed.get();
    EXPECT_TRUE(context.TryChangeState(std::move(timed)));
    EXPECT_EQ(&container.Resolve<Clock>(), state->clock);
    EXPECT_EQ((Entries{"a.Enter", "timed.Constructor", "timed.HasEnter(a)", "a.HasExit(timed)", "a.Exit",
                       "a.dispose", "timed.Enter"}),
              journal.entries);
}

TEST(InjectComponentContext, WithoutAContainerAStateCannotArrive) {
    Journal journal;
    InjectComponentContext<TestState> context;
    // Even a state without dependencies is refused. The error comes before the state is installed,
    // so the context stays empty.
    EXPECT_THROW(context.TryChangeState(std::make_unique<TestState>(journal, "a")), Engine::InjectionError);
    EXPECT_EQ(nullptr, context.CurrentState());
}

}  // namespace
}  // namespace Korvel::Core
