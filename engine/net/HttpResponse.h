#pragma once

#include <string>

namespace Korvel::Engine {

// The outcome of one exchange, handed to the completion callback. Exactly one of three cases: an
// answer (statusCode set, no flag), a transport failure (isNetworkError, with isTimeout when the time
// ran out), or an abort by the caller (isAborted).
struct HttpResponse {
    long statusCode = 0;  // 0 when no status line arrived
    std::string body;     // empty unless an answer arrived whole
    std::string error;    // why the transfer failed; empty for an answer
    bool isNetworkError = false;
    bool isTimeout = false;
    bool isAborted = false;

    // An answer whose status reports a failure (400 and above).
    bool IsHttpError() const { return !isNetworkError && !isAborted && statusCode >= 400; }
    // An answer below 400: what callers treat as success.
    bool IsSuccess() const { return !isNetworkError && !isAborted && statusCode > 0 && statusCode < 400; }
};

}  // namespace Korvel::Engine
