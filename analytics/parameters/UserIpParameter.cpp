/*
 * Holds the last address and the installed lookup in one state per world, so parameter objects
 * carry no address of their own. The constructor, Initialize() and a Value() call without a known
 * address go through GetIp(), whose completion stores the result, logs it and then runs the
 * caller's callback.
 */
#include "analytics/parameters/UserIpParameter.h"

#include "engine/log/Log.h"
#include "engine/routines/WaitCondition.h"
#include "engine/world/World.h"

#include <memory>

namespace Korvel::Analytics {
namespace {

struct State {
    std::optional<std::string> ip = UserIpParameter::NO_ADDRESS;
    IUserIpLookup* lookup = nullptr;
};

State& Current() {
    struct Slot {
        State state;
    };
    return Engine::World::Current().Get<Slot>().state;
}

void LogIp() {
    Engine::Log::Info("User IP:" + Current().ip.value_or(""));
}

}  // namespace

UserIpParameter::UserIpParameter() {
    GetIp();
}

std::optional<std::string> UserIpParameter::Value() const {
    if (!IsIpWasReceived()) {
        // The lookup ends later, so this read still returns the old address and a later read gets
        // the new one.
        GetIp();
    }
    return Current().ip;
}

bool UserIpParameter::IsIpWasReceived() {
    const std::optional<std::string>& ip = Current().ip;
    return ip.has_value() && !ip->empty() && *ip != NO_ADDRESS;
}

std::optional<std::string> UserIpParameter::Ip() {
    return Current().ip;
}

void UserIpParameter::GetIp(std::function<void()> done) {
    if (IsIpWasReceived() || Current().lookup == nullptr) {
        if (IsIpWasReceived()) {
            LogIp();
        }
        if (done) {
            done();
        }
        return;
    }
    Current().lookup->Lookup([done = std::move(done)](std::optional<std::string> ip) {
        // Stored before done runs, so the callback can already read the result through Ip(). A
        // failed lookup stores nullopt here.
        Current().ip = std::move(ip);
        LogIp();
        if (done) {
            done();
        }
    });
}

Engine::Routine UserIpParameter::GetIpRoutine() {
    // The callback and the wait condition each hold a reference, so the flag lives as long as
    // either needs it.
    auto finished = std::make_shared<bool>(false);
    GetIp([finished] { *finished = true; });
    auto ended = Engine::Until([finished] { return *finished; });
    co_await ended;
}

void UserIpParameter::Initialize() {
    GetIp();
}

void UserIpParameter::SetLookup(IUserIpLookup* lookup) {
    Current().lookup = lookup;
}

void UserIpParameter::ResetIp() {
    Current().ip = NO_ADDRESS;
}

}  // namespace Korvel::Analytics
