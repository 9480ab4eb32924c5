#pragma once
// The one worker thread that runs every HTTP transfer of the game through libcurl's multi
// interface. It knows nothing of the frame loop: results and progress go to the two sinks,
// called on the worker thread. Destroying it aborts every transfer and joins the thread;
// no sink is called after that.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/Http.h"

namespace engine {

struct CurlJob {
    HttpRequestId id = 0;
    HttpRequest request;
    std::optional<std::filesystem::path> target;  // set for a download
};

class CurlWorker {
public:
    using DoneSink = std::function<void(HttpRequestId, HttpResponse)>;
    using ProgressSink = std::function<void(HttpRequestId, HttpProgress)>;

    CurlWorker(DoneSink onDone, ProgressSink onProgress);
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void submit(CurlJob job);
    void cancel(HttpRequestId id);
    void cancelAll();

private:
    void run();

    DoneSink onDone_;
    ProgressSink onProgress_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header

    std::mutex mutex_;
    std::vector<CurlJob> inbox_;
    std::vector<HttpRequestId> cancels_;
    bool cancelAll_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
