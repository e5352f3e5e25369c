#pragma once

#include "engine/net/IHttpClient.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

namespace Korvel::Engine {

// HTTP over libcurl's multi interface, driven by Poll() once per frame on the main thread. Every
// transfer verifies TLS peers and host names, speaks only http and https (redirects included; a request
// sent over https follows redirects only to https), and is
// bounded by its request's timeout and answer-size limit. Callbacks run only inside Poll(), one at a
// time; a callback may send or abort requests but must not destroy the client. Not thread-safe: one
// thread sends, polls and destroys.
class HttpClient final : public IHttpClient {
public:
    // trustedCertificates: a PEM file of authorities to trust instead of the system's (a private
    // server's, or a test's own); empty trusts the system's.
    explicit HttpClient(std::filesystem::path trustedCertificates = {});
    // Ends every transfer in flight without running its callback; handles report done afterwards. A
    // transfer still resolving its host name can make this wait for the lookup, so destroy at shutdown.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle Send(HttpRequest request, Callback callback) override;
    void Poll() override;

    // Transfers libcurl still runs; an aborted one counts until libcurl has wound it down.
    std::size_t ActiveTransfers() const { return _transfers.size(); }

private:
    struct Transfer;
    struct Completion {
        Callback callback;
        HttpResponse response;
        std::shared_ptr<HttpHandle::State> state;
    };

    // Empty when the transfer is ready, else why it cannot start.
    std::string Configure(Transfer& transfer) const;
    void QueueAborted();
    void CollectFinished();
    void RunCallbacks();
    void Release(Transfer& transfer);

    std::filesystem::path _trustedCertificates;
    void* _multi = nullptr;  // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> _transfers;
    std::deque<Completion> _completions;
    bool _polling = false;
};

}  // namespace Korvel::Engine
