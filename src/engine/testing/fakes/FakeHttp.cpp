/*
 * Each request is recorded, put in waiting_ and given a delivery on the queue at the clock's time
 * plus its route's delay. The delivery builds the response, writes a download's file, reports
 * progress and lastly calls the reply handler. Cancelling only removes the waiting entry: the
 * delivery still runs, finds nothing and stays silent.
 */
#include "engine/testing/fakes/FakeHttp.h"

#include "engine/platform/HttpCheck.h"

namespace engine {
namespace {

HttpResponse failed(HttpOutcome outcome, std::string error) {
    HttpResponse r;
    r.outcome = outcome;
    r.error = std::move(error);
    return r;
}

}  // namespace

HttpRequestId FakeHttp::get(HttpRequest request, HttpReplyHandler onReply) {
    return start(request, Waiting{std::move(onReply), {}, request.owner}, std::nullopt, "");
}

HttpRequestId FakeHttp::download(HttpRequest request, Directory dir, std::string name, HttpReplyHandler onReply,
                                 HttpProgressHandler onProgress) {
    return start(request, Waiting{std::move(onReply), std::move(onProgress), request.owner}, dir, name);
}

// False once the request was cancelled or answered, or when the owner it is bound to has ended.
bool FakeHttp::wanted(HttpRequestId id) const {
    auto it = waiting_.find(id);
    return it != waiting_.end() && lifelineHolds(it->second.owner);
}

HttpResponse FakeHttp::answerFor(const std::string& url, std::optional<Directory> dir, const std::string& name) const {
    // The address is checked before the routes, so a forbidden one is refused even if the test
    // scripted an answer for it.
    if (auto why = dir ? HttpCheck::downloadProblem(url, *dir, name) : HttpCheck::problem(url))
        return failed(HttpOutcome::Refused, *why);
    auto it = routes_.find(url);
    if (it == routes_.end()) return failed(HttpOutcome::NetworkError, "no route to " + url);
    const FakeRoute& route = it->second;
    if (route.failure) return failed(*route.failure, "scripted failure");
    HttpResponse r;
    r.outcome = HttpOutcome::Completed;
    r.status = route.status;
    // A download's content goes to its file, so the reply carries no body.
    if (!dir) r.body = route.body;
    return r;
}

HttpRequestId FakeHttp::start(const HttpRequest& request, Waiting waiting, std::optional<Directory> dir,
                              const std::string& name) {
    const HttpRequestId id = nextId_++;
    sent_.push_back({request.url, request.headers, dir.has_value(), dir.value_or(Directory::Caches), name});
    waiting_.emplace(id, std::move(waiting));
    auto route = routes_.find(request.url);
    // Without a route the delay is 0, but the network error still arrives through the queue.
    const int delay = route == routes_.end() ? 0 : route->second.delayMs;
    const std::string body = route == routes_.end() ? std::string() : route->second.body;
    queue_.postAt(clock_.nowMs() + delay, whileAlive(lifeline_.ref(), [this, id, url = request.url, dir, name, body] {
                      deliver(id, url, dir, name, body);
                  }));
    return id;
}

void FakeHttp::deliver(HttpRequestId id, const std::string& url, std::optional<Directory> dir,
                       const std::string& name, const std::string& body) {
    // An ended owner leaves its entry in waiting_, so it is erased here to keep pendingCount
    // right.
    if (!wanted(id)) {
        waiting_.erase(id);
        return;
    }
    HttpResponse response = answerFor(url, dir, name);
    // Only a 2xx status places a file: a download answered 404 completes but writes nothing.
    const bool placed = dir && response.outcome == HttpOutcome::Completed && response.status >= 200 &&
                        response.status < 300;
    if (placed) {
        if (files_.write(*dir, name, body)) response.file = files_.pathFor(*dir, name);
        else response = failed(HttpOutcome::FileError, "cannot write " + name);
    }
    if (dir && response.outcome == HttpOutcome::Completed && waiting_.at(id).onProgress) {
        auto progress = waiting_.at(id).onProgress;  // a copy: the handler may cancel its own request
        progress(HttpProgress{body.size(), body.size()});
        // The progress handler may have cancelled the request or ended its owner; after a cancel,
        // at(id) below would throw.
        if (!wanted(id)) {
            waiting_.erase(id);
            return;
        }
    }
    // Taken out before the call, so the handler sees this request as no longer pending and may
    // call cancelAll without destroying itself while it runs.
    Waiting w = std::move(waiting_.at(id));
    waiting_.erase(id);
    if (w.onReply) w.onReply(response);
}

}  // namespace engine
