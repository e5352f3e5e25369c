#pragma once

#include "ads/network/ServerRequest.h"
#include "ads/network/UserIpResponse.h"

namespace Korvel::Ads {

// Asks the IP-echo service for the device's public address (the user-IP event parameter).
class UserIpRequest final : public ServerRequest<UserIpResponse> {
public:
    // The IP-echo address of ServiceAddresses.
    UserIpRequest();
    explicit UserIpRequest(std::string url) : ServerRequest(std::move(url)) {}

    // Only the waiting send is offered here.
    void Send(Callback callback) override {}
    using ServerRequest::Send;

    std::string_view ClassName() const override { return "UserIpRequest"; }

protected:
    Engine::HttpRequest MakeHttpRequest() const override { return Engine::HttpRequest::Get(_url); }
    bool LogsSendName() const override { return true; }
    nlohmann::ordered_json Members() const override { return {{"_url", _url}}; }
};

}  // namespace Korvel::Ads
