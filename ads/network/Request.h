#pragma once

#include "ads/network/IRequest.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Ads {

// Base of every request: the answer (absent until one arrives) and the error flag, which the waiting
// Send() leaves for its caller to read. An object serves one Send(); callers make a new one for each
// exchange.
template <class T>
class Request : public IRequest<T> {
public:
    const std::optional<T>& Response() const override { return _response; }
    bool IsError() const { return isError; }

    // Logs what is about to be sent; derived requests run it first and then make their exchange.
    virtual Engine::Routine Send() {
        Engine::Log::Info("<color=#FFFF00>Send " + std::string(ClassName()) + "</color>:" + ToJson());
        co_return;
    }
    using IRequest<T>::Send;

    // The request's own fields as indented JSON.
    std::string ToJson() const override {
        return Members().dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    std::string ToString() const { return ToJson(); }

    // The class name that the log lines show.
    virtual std::string_view ClassName() const = 0;

protected:
    virtual nlohmann::ordered_json Members() const = 0;

    std::optional<T> _response;
    bool isError = false;
};

}  // namespace Korvel::Ads
