#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Korvel::Ads {

// One exchange with a server: its address, the answer once there is one, and a send that reports to a
// callback (success, answer) without waiting.
template <class T>
class IRequest {
public:
    using Callback = std::function<void(bool success, const std::optional<T>& response)>;

    virtual ~IRequest() = default;
    virtual const std::string& Url() const = 0;
    virtual const std::optional<T>& Response() const = 0;
    virtual void Send(Callback callback) = 0;
    virtual std::string ToJson() const = 0;
};

}  // namespace Korvel::Ads
