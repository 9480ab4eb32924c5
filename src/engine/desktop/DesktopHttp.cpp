#include "engine/desktop/DesktopHttp.h"

#include <cctype>

namespace engine {
namespace {

bool isHttpAddress(std::string_view url) {
    std::string head;
    for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

bool ownerGone(const std::weak_ptr<void>& owner, bool hasOwner) { return hasOwner && owner.expired(); }

}  // namespace

void DesktopHttp::State::deliver(HttpRequestId id, const HttpResponse& response) {
    auto it = waiting.find(id);
    if (it == waiting.end()) return;  // cancelled
    Waiting w = std::move(it->second);
    waiting.erase(it);
    if (ownerGone(w.owner, w.hasOwner) || !w.onReply) return;
    w.onReply(response);
}

void DesktopHttp::State::progress(HttpRequestId id, const HttpProgress& p) {
    auto it = waiting.find(id);
    if (it == waiting.end() || !it->second.onProgress) return;
    if (ownerGone(it->second.owner, it->second.hasOwner)) return;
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
        });
}

DesktopHttp::~DesktopHttp() {
    state_->waiting.clear();
    worker_.reset();
}

HttpRequestId DesktopHttp::enqueue(HttpRequest request, std::optional<std::filesystem::path> target, Waiting waiting) {
    const HttpRequestId id = nextId_++;
    waiting.hasOwner = isBound(request.owner);
    waiting.owner = request.owner;
    request.owner.reset();  // the worker has no business with the caller's objects
    state_->waiting.emplace(id, std::move(waiting));
    worker_->submit(CurlJob{id, std::move(request), std::move(target)});
    return id;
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
    if (!isHttpAddress(request.url)) {
        const HttpRequestId id = nextId_++;
        state_->waiting.emplace(id, Waiting{std::move(onReply), {}, request.owner, isBound(request.owner)});
        refuse(id, "only http and https addresses are fetched");
        return id;
    }
    return enqueue(std::move(request), std::nullopt, Waiting{std::move(onReply), {}, {}, false});
}

HttpRequestId DesktopHttp::download(HttpRequest request, Directory dir, std::string name, HttpReplyHandler onReply,
                                    HttpProgressHandler onProgress) {
    std::string why;
    std::filesystem::path target;
    if (!isHttpAddress(request.url)) {
        why = "only http and https addresses are fetched";
    } else if (dir == Directory::Resource) {
        why = "the resources are read-only";
    } else if (name.empty()) {
        why = "a download needs a file name";
    } else if (auto problem = FileName::problem(name)) {
        why = *problem;
    } else {
        target = files_.pathFor(dir, name);
    }
    if (!why.empty()) {
        const HttpRequestId id = nextId_++;
        state_->waiting.emplace(id, Waiting{std::move(onReply), {}, request.owner, isBound(request.owner)});
        refuse(id, why);
        return id;
    }
    return enqueue(std::move(request), target, Waiting{std::move(onReply), std::move(onProgress), {}, false});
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
