#pragma once
// HTTP for tests: each address answers as the test scripts it (a status and body, a delay
// on the virtual clock, or a failure), through the frame loop's inbox like the real one.
// Downloads are written with the Files service the test gives. Every request is recorded.
// An address without a route fails as a network error.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Lifeline.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Http.h"
#include "engine/time/Clock.h"

namespace engine {

struct FakeRoute {
    int status = 200;
    std::string body;
    int delayMs = 0;
    std::optional<HttpOutcome> failure;  // NetworkError, TimedOut, TooLarge... instead of an answer
};

class FakeHttp : public Http {
public:
    struct Sent {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        bool isDownload = false;
        Directory dir = Directory::Caches;
        std::string name;
    };

    FakeHttp(MainQueue& queue, const Clock& clock, Files& files) : queue_(queue), clock_(clock), files_(files) {}

    void route(const std::string& url, FakeRoute answer) { routes_[url] = std::move(answer); }
    const std::vector<Sent>& sent() const { return sent_; }

    HttpRequestId get(HttpRequest request, HttpReplyHandler onReply) override;
    HttpRequestId download(HttpRequest request, Directory dir, std::string name, HttpReplyHandler onReply,
                           HttpProgressHandler onProgress = {}) override;
    void cancel(HttpRequestId id) override { waiting_.erase(id); }
    void cancelAll() override { waiting_.clear(); }
    size_t pendingCount() const override { return waiting_.size(); }

private:
    struct Waiting {
        HttpReplyHandler onReply;
        HttpProgressHandler onProgress;
        LifelineRef owner;  // empty when the request is bound to nothing
    };
    HttpRequestId start(const HttpRequest& request, Waiting waiting, std::optional<Directory> dir,
                        const std::string& name);
    void deliver(HttpRequestId id, const std::string& url, std::optional<Directory> dir, const std::string& name,
                 const std::string& body);
    HttpResponse answerFor(const std::string& url, std::optional<Directory> dir, const std::string& name) const;
    bool wanted(HttpRequestId id) const;

    MainQueue& queue_;
    const Clock& clock_;
    Files& files_;
    std::map<std::string, FakeRoute> routes_;
    std::vector<Sent> sent_;
    std::map<HttpRequestId, Waiting> waiting_;
    HttpRequestId nextId_ = 1;
    Lifeline lifeline_;  // answers still in the inbox stop with this service
};

}  // namespace engine
