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
    // Opening libcurl holds the program loader's lock for some 20 ms, and on the way to its
    // first frame the main thread takes that lock too (SDL starting the sound's thread, Xlib
    // loading the busy cursor), so the requests of the start wait until the frame loop has
    // shown the first screen: a callback posted from a callback runs in a later round.
    CurlWorker* worker = worker_.get();
    queue_.post([state, inbox, worker] {
        inbox->post([state, worker] {
            auto s = state.lock();
            if (!s) return;
            s->sending = true;
            for (auto& job : s->held) worker->submit(std::move(job));
            s->held.clear();
        });
    });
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
    CurlJob job{id, std::move(request), std::move(target)};
    if (state_->sending) worker_->submit(std::move(job));
    else state_->held.push_back(std::move(job));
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
    if (state_->waiting.erase(id) == 0) return;
    std::erase_if(state_->held, [id](const CurlJob& job) { return job.id == id; });
    worker_->cancel(id);
}

void DesktopHttp::cancelAll() {
    state_->waiting.clear();
    state_->held.clear();
    worker_->cancelAll();
}

size_t DesktopHttp::pendingCount() const { return state_->waiting.size(); }

}  // namespace engine
