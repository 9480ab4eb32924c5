#pragma once
// Asynchronous HTTP GET requests and downloads.
//
// Every answer (the reply, download progress) reaches the caller through the frame loop's
// inbox (MainQueue), on the event thread, never on a worker thread. Call the service from
// the event thread only.
//
// A request that is cancelled, whose owner is gone, or that is still running when the
// service is destroyed delivers nothing at all: no reply and no progress.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifeline.h"
#include "engine/platform/Files.h"

namespace engine {

struct HttpRequest {
    HttpRequest() = default;
    explicit HttpRequest(std::string address) : url(std::move(address)) {}

    std::string url;  // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutMs = 30000;                      // the whole exchange, connection included
    size_t maxBodyBytes = 10 * 1024 * 1024;     // a longer body fails with TooLarge
    // When bound to an object or a lifeline, answers stop once that object is gone or the
    // lifeline is cut (the screen that asked was removed). Left empty, answers always come.
    LifelineRef owner;
};

enum class HttpOutcome {
    Completed,     // the server answered; status holds its code, 4xx and 5xx included
    NetworkError,  // no answer: refused connection, unknown host, broken transfer, TLS failure
    TimedOut,      // no complete answer within timeoutMs
    TooLarge,      // the body went over maxBodyBytes
    Refused,       // never sent: not an http(s) address, or a file name that is refused
    FileError,     // a download that could not be written to its file
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    int status = 0;         // HTTP status when Completed, else 0
    std::string body;       // the body of a GET; empty for downloads
    std::string error;      // what went wrong, when not Completed
    std::filesystem::path file;  // a download placed in its file (2xx only); else empty

    bool isError() const { return outcome != HttpOutcome::Completed; }
};

struct HttpProgress {
    uint64_t received = 0;
    uint64_t expected = 0;  // 0 when the server did not say
};

using HttpRequestId = uint64_t;
using HttpReplyHandler = std::function<void(const HttpResponse&)>;
using HttpProgressHandler = std::function<void(const HttpProgress&)>;

class Http {
public:
    virtual ~Http() = default;

    // Sends a GET; onReply runs once with the outcome.
    virtual HttpRequestId get(HttpRequest request, HttpReplyHandler onReply) = 0;

    // Downloads into name inside dir. The body goes to a temporary file and is renamed into
    // place only when it is complete and the status is 2xx, replacing any file of that name;
    // otherwise the target is left as it was. Progress is optional.
    virtual HttpRequestId download(HttpRequest request, Directory dir, std::string name,
                                   HttpReplyHandler onReply, HttpProgressHandler onProgress = {}) = 0;

    // Nothing more is delivered for this request. Unknown or finished ids are ignored.
    virtual void cancel(HttpRequestId id) = 0;
    virtual void cancelAll() = 0;

    // Requests whose reply has not been delivered yet.
    virtual size_t pendingCount() const = 0;
};

}  // namespace engine
