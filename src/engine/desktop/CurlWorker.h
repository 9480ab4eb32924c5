#pragma once
// The one worker thread that runs every HTTP transfer of the game through libcurl's multi
// interface. It knows nothing of the frame loop: results and progress go to the two sinks,
// called on the worker thread. Destroying it aborts every transfer and joins the thread;
// no sink is called after that. libcurl is opened on that thread (CurlLibrary) when the first
// request comes, so the game starts without waiting for it; requests made meanwhile wait in
// the inbox, and where libcurl cannot be opened each of them fails with the reason.
//
// A transfer whose request has an owner stops as soon as that owner is gone (the screen that
// asked was removed): it is not downloaded to its end for nobody. The thread outlives any
// exception a sink throws: the exception is logged and the transfer ends with an error.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

class CurlLibrary;

struct CurlJob {
    HttpRequestId id = 0;
    HttpRequest request;  // its owner is only ever checked for being gone, never reached
    std::optional<std::filesystem::path> target;  // set for a download
};

class CurlWorker {
public:
    using DoneSink = std::function<void(HttpRequestId, HttpResponse)>;
    using ProgressSink = std::function<void(HttpRequestId, HttpProgress)>;

    CurlWorker(DoneSink onDone, ProgressSink onProgress, PlatformLog log = stderrLog());
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void submit(CurlJob job);
    void cancel(HttpRequestId id);
    void cancelAll();

    struct Transfer;  // one transfer under way, known to the worker's source only

private:
    using Transfers = std::map<HttpRequestId, std::unique_ptr<Transfer>>;
    void run();
    // Without libcurl every request fails; the thread only answers them until it stops.
    void refuseAll(const std::string& why);
    // Wakes the thread from its wait for transfers or for requests.
    void wake();
    // One round: takes the new jobs and cancels, moves the transfers on, reports those done.
    // False when the worker is stopping.
    bool runOnce(Transfers& active);
    void start(Transfers& active, CurlJob job);
    void report(HttpRequestId id, HttpResponse response);

    DoneSink onDone_;
    ProgressSink onProgress_;
    PlatformLog log_;

    std::mutex mutex_;
    std::condition_variable wakeUp_;  // waited on for the first request, and when there is no libcurl
    // Set by the thread once libcurl is open, under the mutex; kept until it is destroyed.
    std::unique_ptr<CurlLibrary> curl_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    std::vector<CurlJob> inbox_;
    std::vector<HttpRequestId> cancels_;
    bool cancelAll_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
