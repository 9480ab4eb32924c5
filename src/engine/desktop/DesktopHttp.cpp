#include "engine/desktop/DesktopHttp.h"

#include "engine/platform/HttpCheck.h"

namespace engine {

void DesktopHttp::State::deliver(HttpRequestId id, const HttpResponse& response) {
    auto it = waiting.find(id);
    if (it == waiting.end()) return;  // cancelled
    Waiting w = std::move(it->second);
    waiting.erase(it);
    if (!lifelineHolds(w.owner) || !w.onReply) return;
    w.onReply(response);
}

void DesktopHttp::State::progress(HttpRequestId id, const HttpProgress& p) {
    auto it = waiting.find(id);
    if (it == waiting.end() || !it->second.onProgress || !lifelineHolds(it->second.owner)) return;
    auto handler = it->second.onProgress;  // a copy: the handler may cancel its own request
    handler(p);
}

DesktopHttp::DesktopHttp(MainQueue& queue, const Files& files, PlatformLog log)
    : queue_(queue), files_(files), log_(std::move(log)) {
    std::weak_ptr<State> state = state_;
    MainQueue* inbox = &queue_;
    worker_ = std::make_unique<CurlWorker>(
        [state, inbox](HttpRequestId id, HttpResponse response) {
            inbox->post([state, id, response = std::move(response)] {
                if (auto s = state.lock()) s->deliver(id, response);
            });
        },
        [state, inbox](HttpRequestId id, HttpProgress progress) {
            inbox->post([state, id, progress] {
                if (auto s = state.lock()) s->progress(id, progress);
            });
        },
        log_);
}

DesktopHttp::~DesktopHttp() {
    state_->waiting.clear();
    worker_.reset();
}

HttpRequestId DesktopHttp::track(const HttpRequest& request, HttpReplyHandler onReply,
                                 HttpProgressHandler onProgress) {
    const HttpRequestId id = nextId_++;
    state_->waiting.emplace(id, Waiting{std::move(onReply), std::move(onProgress), request.owner});
    return id;
}

void DesktopHttp::send(HttpRequestId id, HttpRequest request, std::optional<std::filesystem::path> target) {
    // The owner goes along so that the worker stops a transfer nobody waits for any more; a
    // weak reference, only ever tested for being gone, so the worker never reaches the object.
    worker_->submit(CurlJob{id, std::move(request), std::move(target)});
}

void DesktopHttp::refuse(HttpRequestId id, std::string why) {
    log_("http: request refused: " + why);
    HttpResponse response;
    response.outcome = HttpOutcome::Refused;
    response.error = std::move(why);
    std::weak_ptr<State> state = state_;
    queue_.post([state, id, response] {
        if (auto s = state.lock()) s->deliver(id, response);
    });
}

HttpRequestId DesktopHttp::get(HttpRequest request, HttpReplyHandler onReply) {
    const HttpRequestId id = track(request, std::move(onReply), {});
    if (auto why = HttpCheck::problem(request.url)) refuse(id, std::move(*why));
    else send(id, std::move(request), std::nullopt);
    return id;
}

HttpRequestId DesktopHttp::download(HttpRequest request, Directory dir, std::string name, HttpReplyHandler onReply,
                                    HttpProgressHandler onProgress) {
    const HttpRequestId id = track(request, std::move(onReply), std::move(onProgress));
    if (auto why = HttpCheck::downloadProblem(request.url, dir, name)) refuse(id, std::move(*why));
    else send(id, std::move(request), files_.pathFor(dir, name));
    return id;
}

void DesktopHttp::cancel(HttpRequestId id) {
    if (state_->waiting.erase(id) > 0) worker_->cancel(id);
}

void DesktopHttp::cancelAll() {
    state_->waiting.clear();
    worker_->cancelAll();
}

size_t DesktopHttp::pendingCount() const { return state_->waiting.size(); }

}  // namespace engine
