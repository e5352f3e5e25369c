#pragma once

#include "ads/network/FailureText.h"
#include "ads/network/NetworkServices.h"
#include "ads/network/Request.h"
#include "ads/network/RequestLimits.h"
#include "ads/network/Watchdog.h"
#include "engine/log/Log.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/IHttpClient.h"
#include "engine/routines/Wait.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvel::Ads {

// The waiting send shared by the requests that go through the HTTP client. Send() starts the exchange
// and waits for its answer at most Watchdog::SECONDS; afterwards the caller reads the
// outcome: an answer (Response present), a failure (IsError), or no answer in time (neither). An answer
// that comes later is still recorded here, but nobody waits for it any more.
//
// T reads an answer's body with `static std::optional<T> FromAnswer(const std::string& body,
// std::string& problem)` and names itself in `static constexpr const char* CLASS_NAME`. A body it cannot
// read counts as a failure.
template <class T>
class ServerRequest : public Request<T> {
public:
    ServerRequest(const ServerRequest&) = delete;
    ServerRequest& operator=(const ServerRequest&) = delete;
    // An exchange still under way is ended; its answer could no longer be recorded.
    ~ServerRequest() override { _promise.Abort(); }

    Engine::Routine Send() override {
        co_await Request<T>::Send();
        _isComplete = false;
        if (LogsSendName()) {
            Engine::Log::Info("Send " + std::string(this->ClassName()));
        }
        Engine::IHttpClient* http = NetworkServices::Http();
        if (http == nullptr) {
            OnFailure("No HTTP client is installed");
            co_return;
        }
        std::weak_ptr<char> alive = _alive;
        _promise = http->Send(RequestLimits::Bounded(MakeHttpRequest()),
                              [this, alive](const Engine::HttpResponse& answer) {
                                  if (!alive.expired()) {
                                      OnResult(answer);
                                  }
                              });
        Watchdog watchdog{std::string(this->ClassName())};
        while (!_isComplete) {
            if (watchdog.HasFired()) {
                // The watchdog: give up waiting and leave the exchange to finish unobserved.
                _isComplete = true;
                break;
            }
            co_await Engine::NextFrame();
        }
    }

    // The same exchange without waiting or state: the callback gets (true, answer) or (false, nothing).
    void Send(typename IRequest<T>::Callback callback) override {
        Engine::IHttpClient* http = NetworkServices::Http();
        if (http == nullptr) {
            Engine::Log::Error("No HTTP client is installed");
            callback(false, std::nullopt);
            return;
        }
        http->Send(RequestLimits::Bounded(MakeHttpRequest()),
                   [callback = std::move(callback)](const Engine::HttpResponse& answer) {
                       std::string problem;
                       std::optional<T> record =
                           answer.IsSuccess() ? T::FromAnswer(answer.body, problem) : std::nullopt;
                       callback(record.has_value(), record);
                   });
    }
    using Request<T>::Send;

    const std::string& Url() const override { return _url; }

protected:
    explicit ServerRequest(std::string url) : _url(std::move(url)) {}

    // The HTTP exchange to make.
    virtual Engine::HttpRequest MakeHttpRequest() const = 0;
    // What the success line shows of an answer.
    virtual std::string AnswerText(const T& response) const { return response.ToJson(); }
    // Whether the waiting send also logs "Send " and the class name.
    virtual bool LogsSendName() const { return false; }

    std::string _url;
    bool _isComplete = false;
    Engine::HttpHandle _promise;

private:
    void OnResult(const Engine::HttpResponse& answer) {
        if (!answer.IsSuccess()) {
            OnFailure(FailureText(answer));
            return;
        }
        std::string problem;
        std::optional<T> record = T::FromAnswer(answer.body, problem);
        if (!record) {
            OnFailure("Malformed answer from " + _url + ": " + problem);
            return;
        }
        this->_response = std::move(record);
        this->isError = false;
        _isComplete = true;
        Engine::Log::Info("Request " + std::string(this->ClassName()) + " - OK");
        Engine::Log::Info("<color=#00FF00>Response - " + std::string(T::CLASS_NAME) +
                          "</color> :" + AnswerText(*this->_response));
    }

    void OnFailure(const std::string& message) {
        Engine::Log::Warning(message);
        this->_response.reset();
        this->isError = true;
        _isComplete = true;
        Engine::Log::Info("Request " + std::string(this->ClassName()) + " - FAILED");
    }

    // Expires with the request, so that a late callback never touches a destroyed one.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Korvel::Ads
