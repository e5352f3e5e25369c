/*
 * Keeps a list of hit targets and searches it linearly for the top one under a point. The tester
 * owns the list and each registration refers to it weakly by id, so either side may go first.
 * Targets are held as plain pointers and must stay alive while registered.
 */
#include "engine/input/HitTester.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Korvel::Engine {

struct HitTester::Registration::Entries {
    struct Entry {
        std::uint64_t id;
        IHitTarget* target;
    };
    std::vector<Entry> list;
    // Starts at 1, so the 0 of an empty or moved-from registration matches no entry.
    std::uint64_t nextId = 1;
};

HitTester::Registration::~Registration() {
    Reset();
}

HitTester::Registration::Registration(Registration&& other) noexcept
    : _entries(std::move(other._entries)), _id(other._id) {
    other._id = 0;
}

HitTester::Registration& HitTester::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // Drops the entry held so far; once its id is overwritten, nothing could remove it from
        // the list.
        Reset();
        _entries = std::move(other._entries);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void HitTester::Registration::Reset() {
    // The lock fails once the tester is gone, and then there is no list left to clean.
    if (auto entries = _entries.lock()) {
        std::erase_if(entries->list, [&](const Entries::Entry& e) { return e.id == _id; });
    }
    _entries.reset();
    _id = 0;
}

HitTester::HitTester() : _entries(std::make_shared<Registration::Entries>()) {}

HitTester::~HitTester() = default;

HitTester::Registration HitTester::Register(IHitTarget& target) {
    const std::uint64_t id = _entries->nextId++;
    _entries->list.push_back({id, &target});
    return Registration(_entries, id);
}

std::size_t HitTester::Count() const {
    return _entries->list.size();
}

IHitTarget* HitTester::HitTest(Vector2 screenPoint, const Camera& camera) const {
    const Vector2 worldPoint = camera.ScreenToWorldPoint(screenPoint);
    for (HitSpace space : {HitSpace::Ui, HitSpace::World}) {
        const Vector2 point = space == HitSpace::Ui ? screenPoint : worldPoint;
        IHitTarget* best = nullptr;
        for (const auto& entry : _entries->list) {
            IHitTarget* target = entry.target;
            if (target->Space() != space || !target->AcceptsHits() || !target->HitRect().Contains(point))
                continue;
            // Entries sit in registration order, so >= hands a tie to the later one: orders 3, 5,
            // 5 pick the third.
            if (best == nullptr || target->HitOrder() >= best->HitOrder())
                best = target;
        }
        // A hit in UI space ends the search, whatever the orders of the world targets are.
        if (best != nullptr)
            return best;
    }
    return nullptr;
}

}  // namespace Korvel::Engine
