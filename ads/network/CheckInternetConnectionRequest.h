#pragma once

#include "ads/network/CheckInternetConnectionResponse.h"
#include "ads/network/Request.h"
#include "engine/net/HttpHandle.h"

#include <memory>
#include <string>

namespace Korvel::Engine {
struct HttpResponse;
}

namespace Korvel::Ads {

// The connectivity probe: a GET of the probe address. Send() always ends with a response within
// Watchdog::SECONDS: reachable when the address answered without an error, not reachable on an error or
// when the watchdog ended the exchange first.
class CheckInternetConnectionRequest final : public Request<CheckInternetConnectionResponse> {
public:
    // The probe address of ServiceAddresses.
    CheckInternetConnectionRequest();
    explicit CheckInternetConnectionRequest(std::string url) : _url(std::move(url)) {}
    CheckInternetConnectionRequest(const CheckInternetConnectionRequest&) = delete;
    CheckInternetConnectionRequest& operator=(const CheckInternetConnectionRequest&) = delete;
    ~CheckInternetConnectionRequest() override { _promise.Abort(); }

    Engine::Routine Send() override;
    // Only the waiting send is offered here.
    void Send(Callback callback) override {}

    const std::string& Url() const override { return _url; }
    std::string_view ClassName() const override { return "CheckInternetConnectionRequest"; }

protected:
    nlohmann::ordered_json Members() const override { return {{"_url", _url}}; }

private:
    void OnResult(const Engine::HttpResponse& answer);
    void Finish(bool reachable);

    std::string _url;
    bool _isComplete = false;
    Engine::HttpHandle _promise;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Korvel::Ads
