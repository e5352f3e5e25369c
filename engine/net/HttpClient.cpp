/*
 * Runs HTTP exchanges on one libcurl multi handle without blocking the caller. Send configures a
 * Transfer and hands it to libcurl; Poll then queues aborts, lets libcurl make progress, turns
 * finished transfers into completions and runs their callbacks. Results pass through the
 * completion queue even when a request could not start, so Send never calls back directly. The
 * state shared with HttpHandle carries the abort request in and the done flag out.
 */
#include "engine/net/HttpClient.h"

#include "engine/text/Format.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

namespace Korvel::Engine {
namespace {

constexpr const char* ALLOWED_PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

// The result is kept, so after a failed start each later client throws as well instead of using
// libcurl uninitialised.
void InitialiseCurlOnce() {
    // curl_global_init is not safe to race; a function-local static runs it exactly once.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("HttpClient: libcurl failed to start: ") +
                                 curl_easy_strerror(result));
    }
}

// A line break inside a name or value would end the header early and turn the rest into further
// header lines.
bool IsHeaderTextSafe(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

HttpResponse FailedResponse(std::string error) {
    HttpResponse response;
    response.isNetworkError = true;
    response.error = std::move(error);
    return response;
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view SCHEME = "https://";
    return url.size() >= SCHEME.size() &&
           std::equal(SCHEME.begin(), SCHEME.end(), url.begin(), [](char expected, char c) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold; hence the cast.
               return std::tolower(static_cast<unsigned char>(c)) == expected;
           });
}

}  // namespace

// libcurl keeps raw pointers to this object and its error buffer, so its address must not change
// while the transfer runs. That is why the client stores it through unique_ptr: growth of the
// vector moves only the pointers.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;  // owns the POST body until libcurl lets go of the handle
    std::string received;
    bool tooLarge = false;
    bool delivered = false;  // the callback was queued before libcurl finished (abort)
    char errorText[CURL_ERROR_SIZE] = {};
    Callback callback;
    std::shared_ptr<HttpHandle::State> state;
};

HttpClient::HttpClient(std::filesystem::path trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)) {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    if (_multi == nullptr) {
        throw std::runtime_error("HttpClient: libcurl could not create a transfer set");
    }
}

// Flags each state as done before dropping its callback, so handles that outlive the client do not
// wait forever. Easy handles leave the multi handle before they are cleaned up, and the multi
// handle goes last.
HttpClient::~HttpClient() {
    for (auto& completion : _completions) {
        completion.state->done = true;
    }
    _completions.clear();
    for (auto& transfer : _transfers) {
        transfer->state->done = true;
        curl_multi_remove_handle(_multi, transfer->easy);
        Release(*transfer);
    }
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

HttpHandle HttpClient::Send(HttpRequest request, Callback callback) {
    auto state = std::make_shared<HttpHandle::State>();
    auto transfer = std::make_unique<Transfer>();
    // Moved into its final place before Configure runs, because libcurl will keep a pointer to the
    // body.
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    transfer->state = state;
    transfer->easy = curl_easy_init();

    std::string problem =
        transfer->easy == nullptr ? "libcurl could not create a transfer" : Configure(*transfer);
    if (problem.empty()) {
        CURLMcode added = curl_multi_add_handle(_multi, transfer->easy);
        if (added != CURLM_OK) {
            problem = curl_multi_strerror(added);
        }
    }
    // A request that cannot start still gets its callback, from the next Poll, or from the current
    // one if Send was called inside a callback.
    if (!problem.empty()) {
        // Not handed to libcurl yet, so releasing here cannot wait on a resolver.
        _completions.push_back({std::move(transfer->callback), FailedResponse(std::move(problem)), state});
        Release(*transfer);
        return HttpHandle(state);
    }
    _transfers.push_back(std::move(transfer));
    return HttpHandle(state);
}

// Returns the first problem found; Send then releases whatever was already allocated. A timeout of
// 0 or less is raised to 1, because libcurl reads 0 as no timeout at all.
std::string HttpClient::Configure(Transfer& transfer) const {
    curl_write_callback onWrite = [](char* data, size_t size, size_t count, void* user) -> size_t {
        auto& self = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Accepting fewer bytes than were offered makes libcurl end the transfer with a write
        // error.
        if (self.state->abortRequested) {
            return 0;
        }
        // The limit itself is allowed: with a limit of 10 and 8 bytes received, a chunk of 2 is
        // kept, while a chunk of 3 drops the whole body and stops the transfer.
        if (self.received.size() + bytes > self.request.maxResponseBytes) {
            self.tooLarge = true;
            self.received.clear();
            self.received.shrink_to_fit();
            return 0;
        }
        self.received.append(data, bytes);
        return bytes;
    };
    curl_xferinfo_callback onProgress = [](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A non-zero answer makes libcurl end an aborted transfer itself, so that it never has to be
        // torn down from outside while its resolver may still be busy.
        return static_cast<Transfer*>(user)->state->abortRequested ? 1 : 0;
    };

    const HttpRequest& request = transfer.request;
    for (const HttpHeader& header : request.headers) {
        if (header.name.empty() || header.name.find(':') != std::string::npos ||
            !IsHeaderTextSafe(header.name) || !IsHeaderTextSafe(header.value)) {
            return "Invalid header name or value: " + header.name;
        }
        transfer.headers = curl_slist_append(transfer.headers, (header.name + ": " + header.value).c_str());
    }
    // A header name with a colon and no value tells libcurl to leave out the header it would add
    // itself.
    if (request.method == HttpMethod::Post) {
        // Servers that ignore 100-continue would otherwise stall every larger POST for a second.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    }

    CURL* easy = transfer.easy;
    CURLcode result = CURLE_OK;
    // Does nothing after the first failure, so result keeps the original error for the return
    // below.
    auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) {
            result = curl_easy_setopt(easy, option, value);
        }
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_ERRORBUFFER, transfer.errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    // An exchange begun over TLS never goes on in the clear.
    set(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.url) ? "https" : ALLOWED_PROTOCOLS);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_trustedCertificates.empty()) {
        set(CURLOPT_CAINFO, _trustedCertificates.c_str());
    }
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(1, request.timeout.count())));
    set(CURLOPT_WRITEFUNCTION, onWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));
    set(CURLOPT_HTTPHEADER, transfer.headers);
    // libcurl does not copy the body given this way, so request.body must stay unchanged until the
    // handle is cleaned up. The explicit size lets it contain zero bytes.
    if (request.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, request.body.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    return result == CURLE_OK ? std::string() : std::string(curl_easy_strerror(result));
}

void HttpClient::Poll() {
    if (_polling) {
        return;  // a callback polled again; the outer Poll carries on
    }
    _polling = true;
    // Clears the flag on leaving Poll, also when a callback throws; otherwise later calls would
    // return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_polling};

    // Must come before curl_multi_perform, which ends aborted transfers through the progress
    // callback. By then the aborted response is queued and the resulting libcurl error is ignored.
    QueueAborted();
    int running = 0;
    curl_multi_perform(_multi, &running);
    CollectFinished();
    RunCallbacks();
}

// Only the callback is answered here. The transfer stays in the list until libcurl reports its
// end, and the delivered flag prevents a second completion.
void HttpClient::QueueAborted() {
    for (auto& transfer : _transfers) {
        if (transfer->state->abortRequested && !transfer->delivered) {
            transfer->delivered = true;
            HttpResponse response;
            response.isAborted = true;
            response.error = "Aborted";
            _completions.push_back({std::move(transfer->callback), std::move(response), transfer->state});
        }
    }
}

void HttpClient::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        auto found = std::find_if(_transfers.begin(), _transfers.end(), [&](const auto& transfer) {
            return transfer->easy == message->easy_handle;
        });
        if (found == _transfers.end()) {
            continue;
        }
        Transfer& transfer = **found;
        // Copied out now because the message is no longer valid once its handle is removed from
        // the multi handle.
        const CURLcode result = message->data.result;
        if (!transfer.delivered) {
            HttpResponse response;
            // Read for failures too, so an answer cut off by the size limit can carry its status
            // code along with isNetworkError.
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
            if (result == CURLE_OK) {
                response.body = std::move(transfer.received);
            } else {
                response.isNetworkError = true;
                response.isTimeout = result == CURLE_OPERATION_TIMEDOUT;
                // Checked first because libcurl sees only a refused write, and its own text would
                // hide the real cause.
                if (transfer.tooLarge) {
                    response.error = Format("Answer larger than the limit of {0} bytes",
                                            transfer.request.maxResponseBytes);
                } else {
                    response.error =
                        transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
                }
            }
            _completions.push_back({std::move(transfer.callback), std::move(response), transfer.state});
        }
        // The transfer has ended, so libcurl has nothing left to wait for here.
        curl_multi_remove_handle(_multi, transfer.easy);
        Release(transfer);
        // Destroys the Transfer, so the reference to it must not be used after this line.
        _transfers.erase(found);
    }
}

void HttpClient::RunCallbacks() {
    // One at a time from the queue: a callback that throws leaves the rest for the next Poll.
    while (!_completions.empty()) {
        // Moved out and removed before the call, so a callback that throws is not run again and
        // one that sends can append to the queue.
        Completion completion = std::move(_completions.front());
        _completions.pop_front();
        // Set before the call, so the callback already sees its own handle as done.
        completion.state->done = true;
        if (completion.callback) {
            completion.callback(completion.response);
        }
    }
}

// The header list is freed after the easy handle that refers to it. Clearing both pointers makes a
// repeated call harmless.
void HttpClient::Release(Transfer& transfer) {
    if (transfer.easy != nullptr) {
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
}

}  // namespace Korvel::Engine
