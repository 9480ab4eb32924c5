/*
 * Runs HTTP transfers on one thread, fed by other threads through lists guarded by mutex_.
 * submit() and cancel() add to a list and wake the thread; runOnce() takes the lists, starts or
 * drops transfers, lets libcurl move the data, and reports what is done. While libcurl works it
 * calls onData() and onTransferInfo(), which note in the Transfer why they abort, and finish()
 * turns those notes and libcurl's result into the response. The map of active transfers belongs to
 * the thread alone and needs no lock.
 */
#include "engine/desktop/CurlWorker.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <string>

#include "engine/desktop/AtomicFile.h"
#include "engine/desktop/CurlLibrary.h"

namespace engine {

// libcurl keeps raw pointers to this object, its error buffer and its header list, so it must stay
// at one address while the transfer runs; the map therefore holds it by unique_ptr.
struct CurlWorker::Transfer {
    const CurlLibrary* curl = nullptr;
    CurlJob job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::unique_ptr<AtomicFile> file;
    size_t received = 0;
    bool tooLarge = false;
    bool fileFailed = false;
    bool ownerGone = false;
    std::string sinkError;  // what a progress sink threw
    curl_off_t lastProgress = -1;
    const CurlWorker::ProgressSink* progress = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle. A file not committed is discarded when the members are destroyed
    // after this body.
    ~Transfer() {
        if (easy) curl->easy_cleanup(easy);
        if (headers) curl->slist_free_all(headers);
    }
};

namespace {

using Transfer = CurlWorker::Transfer;

bool ownerIsGone(const CurlJob& job) { return !lifelineHolds(job.request.owner); }

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before the bytes are stored. With a limit of 1000 and 900 received, a piece of 100
    // still fits and a piece of 200 aborts.
    if (t->received + bytes > t->job.request.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->received += bytes;
    if (t->file) {
        if (!t->file->append({data, bytes})) {
            t->fileFailed = true;
            return 0;
        }
    } else {
        t->body.append(data, bytes);
    }
    return bytes;
}

// Called by libcurl often (at least once a second, and as data comes), so it is where a
// transfer notices that nobody waits for it any more. Nothing may be thrown through libcurl.
int onTransferInfo(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (ownerIsGone(t->job)) {
        t->ownerGone = true;
        return 1;  // aborts the transfer
    }
    // Downloads alone report progress, and a repeated count is skipped: 0, 4096, 4096, 8192 gives
    // two reports.
    if (t->job.target && now != t->lastProgress && now > 0) {
        t->lastProgress = now;
        try {
            (*t->progress)(t->job.id, HttpProgress{static_cast<uint64_t>(now), static_cast<uint64_t>(total)});
        } catch (const std::exception& e) {
            // Kept until the transfer is over, when runOnce() logs it; the transfer itself goes
            // on.
            t->sinkError = e.what();
        } catch (...) {
            t->sinkError = "an unknown exception";
        }
    }
    return 0;
}

// The size limit set here covers a length the server announces; onData() counts the bytes for
// replies that announce none. Signals are off because libcurl runs beside other threads, and
// NOPROGRESS must be 0 or onTransferInfo() is not called. A timeout of 0 or less becomes 30000 ms.
bool configure(Transfer& t) {
    CURL* e = t.easy;
    const HttpRequest& r = t.job.request;
    auto set = [&t, e](CURLoption option, auto value) { t.curl->easy_setopt(e, option, value); };
    for (const auto& [name, value] : r.headers)
        t.headers = t.curl->slist_append(t.headers, (name + ": " + value).c_str());
    set(CURLOPT_URL, r.url.c_str());
    set(CURLOPT_HTTPHEADER, t.headers);
    set(CURLOPT_PRIVATE, &t);
    set(CURLOPT_ERRORBUFFER, t.errorBuffer);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs > 0 ? r.timeoutMs : 30000));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, "Quorvane");
    set(CURLOPT_WRITEFUNCTION, onData);
    set(CURLOPT_WRITEDATA, &t);
    set(CURLOPT_XFERINFOFUNCTION, onTransferInfo);
    set(CURLOPT_XFERINFODATA, &t);
    set(CURLOPT_NOPROGRESS, 0L);
    return true;
}

HttpResponse failure(HttpOutcome outcome, std::string error) {
    HttpResponse r;
    r.outcome = outcome;
    r.error = std::move(error);
    return r;
}

HttpResponse finish(Transfer& t, CURLcode result) {
    const size_t cap = t.job.request.maxBodyBytes;
    // The flags come before the result: a callback that aborts leaves libcurl with a general write
    // or callback error, which would hide the real reason.
    if (t.ownerGone) return failure(HttpOutcome::NetworkError, "stopped: the requester is gone");
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return failure(HttpOutcome::TooLarge, "the reply is larger than " + std::to_string(cap) + " bytes");
    if (t.fileFailed) return failure(HttpOutcome::FileError, t.file->error());
    if (result == CURLE_OPERATION_TIMEDOUT)
        return failure(HttpOutcome::TimedOut, "no reply within " + std::to_string(t.job.request.timeoutMs) + " ms");
    if (result != CURLE_OK)
        return failure(HttpOutcome::NetworkError, t.errorBuffer[0] ? t.errorBuffer : t.curl->easy_strerror(result));

    HttpResponse r;
    r.outcome = HttpOutcome::Completed;
    long status = 0;
    t.curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    if (!t.file) {
        // A status such as 404 still counts as Completed. For a download it drops the temporary
        // file, so an error page does not replace the target.
        r.body = std::move(t.body);
    } else if (status >= 200 && status < 300) {
        if (!t.file->commit()) return failure(HttpOutcome::FileError, t.file->error());
        r.file = *t.job.target;
    } else {
        t.file->discard();
    }
    return r;
}

}  // namespace

CurlWorker::CurlWorker(DoneSink onDone, ProgressSink onProgress, PlatformLog log)
    : onDone_(std::move(onDone)), onProgress_(std::move(onProgress)), log_(std::move(log)) {
    // Started in the body, when every member run() uses has been built.
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    thread_.join();
    // After the join nothing uses the multi handle any more, and curl_, whose functions are needed
    // here, is destroyed later with the members. The handle is null if no request ever opened
    // libcurl.
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

// The thread can be waiting in either of two places: on the condition variable before libcurl is
// open or when it cannot be, and in curl_multi_poll afterwards. Both are woken.
void CurlWorker::wake() {
    void* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        multi = multi_;
    }
    wakeUp_.notify_one();
    // The thread sets the handle once and it lives until the destructor has joined the
    // thread, so it is safe to use outside the lock; curl_multi_wakeup is made to be called
    // from any thread.
    if (multi) curl_->multi_wakeup(static_cast<CURLM*>(multi));
}

void CurlWorker::submit(CurlJob job) {
    {
        std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(job));
    }
    wake();
}

void CurlWorker::cancel(HttpRequestId id) {
    {
        std::lock_guard lock(mutex_);
        cancels_.push_back(id);
    }
    wake();
}

void CurlWorker::cancelAll() {
    {
        std::lock_guard lock(mutex_);
        cancelAll_ = true;
        // Queued jobs go at once and without a report; the running transfers are dropped in the
        // thread's next round.
        inbox_.clear();
    }
    wake();
}

// An exception stops here so that the caller still does its remaining steps, such as dropping the
// finished transfer.
void CurlWorker::report(HttpRequestId id, HttpResponse response) {
    try {
        onDone_(id, std::move(response));
    } catch (const std::exception& e) {
        log_(std::string("http: the answer to a request was lost: ") + e.what());
    } catch (...) {
        log_("http: the answer to a request was lost to an unknown exception");
    }
}

void CurlWorker::start(Transfers& active, CurlJob job) {
    auto t = std::make_unique<Transfer>();
    t->curl = curl_.get();
    t->job = std::move(job);
    t->progress = &onProgress_;
    if (ownerIsGone(t->job)) {
        report(t->job.id, failure(HttpOutcome::NetworkError, "not sent: the requester is gone"));
        return;
    }
    t->easy = curl_->easy_init();
    if (t->job.target) {
        t->file = std::make_unique<AtomicFile>(*t->job.target);
        if (!t->file->isOpen()) {
            report(t->job.id, failure(HttpOutcome::FileError, t->file->error()));
            return;
        }
    }
    // On each early return the local Transfer frees its handle and discards its temporary file.
    if (!t->easy || !configure(*t) ||
        curl_->multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
        report(t->job.id, failure(HttpOutcome::NetworkError, "cannot start the request"));
        return;
    }
    // Copied first, since t may already be moved from when the arguments of emplace are evaluated.
    const HttpRequestId id = t->job.id;
    active.emplace(id, std::move(t));
}

bool CurlWorker::runOnce(Transfers& active) {
    auto* multi = static_cast<CURLM*>(multi_);
    auto drop = [&](Transfers::iterator it) {
        // Must precede the erase, whose destructor frees the easy handle: libcurl wants it out of
        // the multi handle by then.
        curl_->multi_remove_handle(multi, it->second->easy);
        return active.erase(it);  // the transfer's file, if any, is discarded with it
    };
    std::vector<CurlJob> jobs;
    std::vector<HttpRequestId> cancels;
    bool all = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        // The lists are swapped out so that the lock is held briefly and the sinks run without it;
        // a sink may therefore call submit() or cancel().
        jobs.swap(inbox_);
        cancels.swap(cancels_);
        all = cancelAll_;
        cancelAll_ = false;
    }
    // cancelAll() emptied the inbox when it was called, so the jobs taken with it came
    // later and are not part of what it cancels: drop the running ones before adding them.
    if (all) {
        for (auto it = active.begin(); it != active.end();) it = drop(it);
    }
    for (auto& job : jobs) start(active, std::move(job));
    // Cancels come after the starts, so a job submitted and cancelled within one round is found.
    // An id that has already finished is ignored, and a dropped transfer is not reported.
    for (HttpRequestId id : cancels) {
        if (auto it = active.find(id); it != active.end()) drop(it);
    }

    int running = 0;
    curl_->multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        const CURLcode result = msg->data.result;
        auto it = active.find(t->job.id);
        if (!t->sinkError.empty()) log_("http: a progress report was lost: " + t->sinkError);
        report(t->job.id, finish(*t, result));
        drop(it);
    }
    // Sleeps until a socket is ready, wake() is called or a second has passed. A wake-up sent
    // between two polls makes the next one return at once.
    curl_->multi_poll(multi, nullptr, 0, 1000, nullptr);
    return true;
}

void CurlWorker::refuseAll(const std::string& why) {
    log_("http: no request can be sent: " + why);
    std::unique_lock lock(mutex_);
    for (;;) {
        wakeUp_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
        if (stopping_) return;
        std::vector<CurlJob> jobs;
        jobs.swap(inbox_);
        // Released while reporting, so that a sink can submit again without a deadlock.
        lock.unlock();
        for (const auto& job : jobs) report(job.id, failure(HttpOutcome::NetworkError, "cannot start the request: " + why));
        lock.lock();
    }
}

void CurlWorker::run() {
    {
        // libcurl is opened for the first request. Opening it holds the program loader's
        // lock for some 20 ms, which the main thread needs too while the game starts (SDL
        // looks up a function whenever it starts a thread, as the sound does); the first
        // request comes after those.
        std::unique_lock lock(mutex_);
        wakeUp_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
        if (stopping_) return;
    }
    std::string why;
    std::unique_ptr<CurlLibrary> curl = CurlLibrary::open(&why);
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    if (curl && !multi) why = "libcurl cannot run transfers";
    if (!multi) return refuseAll(why);
    {
        // Other threads read multi_ in wake(), hence the lock. Jobs that came before this are
        // still in the inbox for the first round.
        std::lock_guard lock(mutex_);
        curl_ = std::move(curl);
        multi_ = multi;
    }
    Transfers active;
    for (;;) {
        try {
            if (!runOnce(active)) break;
        } catch (const std::exception& e) {
            // Nothing may end the game from this thread; the round is tried again.
            log_(std::string("http: the worker met an error and goes on: ") + e.what());
        }
    }
    // Transfers cut off by the stop are not reported. They must leave the multi handle before the
    // destructor cleans it up.
    for (auto it = active.begin(); it != active.end();) {
        curl_->multi_remove_handle(multi, it->second->easy);
        it = active.erase(it);
    }
}

}  // namespace engine
