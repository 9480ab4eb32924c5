#pragma once
// HTTP through libcurl on a worker thread (CurlWorker). Answers are posted to the frame
// loop's inbox and delivered there, and only while the request is still wanted: not after
// cancel(), not once its owner is gone, not after this service is destroyed. A transfer whose
// owner is gone is stopped on the worker, not run to its end. Destroying the service aborts
// every transfer and joins the worker, so exiting leaves no thread behind. Nothing is sent
// before the frame loop's second round, so that the first screen is drawn before libcurl
// is opened (see CurlWorker).
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Lifeline.h"
#include "engine/core/MainQueue.h"
#include "engine/desktop/CurlWorker.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

class DesktopHttp : public Http {
public:
    DesktopHttp(MainQueue& queue, const Files& files, PlatformLog log = stderrLog());
    ~DesktopHttp() override;

    HttpRequestId get(HttpRequest request, HttpReplyHandler onReply) override;
    HttpRequestId download(HttpRequest request, Directory dir, std::string name, HttpReplyHandler onReply,
                           HttpProgressHandler onProgress = {}) override;
    void cancel(HttpRequestId id) override;
    void cancelAll() override;
    size_t pendingCount() const override;

private:
    struct Waiting {
        HttpReplyHandler onReply;
        HttpProgressHandler onProgress;
        LifelineRef owner;  // empty when the request is bound to nothing
    };
    // Event-thread state, shared with the answers posted to the inbox through a weak pointer.
    struct State {
        std::map<HttpRequestId, Waiting> waiting;
        // Requests made before the first screen is shown wait here (see the constructor).
        bool sending = false;
        std::vector<CurlJob> held;
        void deliver(HttpRequestId id, const HttpResponse& response);
        void progress(HttpRequestId id, const HttpProgress& progress);
    };

    // Registers the answer a request waits for, refused or sent.
    HttpRequestId track(const HttpRequest& request, HttpReplyHandler onReply, HttpProgressHandler onProgress);
    void send(HttpRequestId id, HttpRequest request, std::optional<std::filesystem::path> target);
    void refuse(HttpRequestId id, std::string why);

    MainQueue& queue_;
    const Files& files_;
    PlatformLog log_;
    HttpRequestId nextId_ = 1;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::unique_ptr<CurlWorker> worker_;  // last: destroyed first, before the state it posts to
};

}  // namespace engine
