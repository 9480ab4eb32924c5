#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests that talk HTTP for real: each path
// answers as the test scripts it (status, body, a delay, a body cut short, chunked). Started
// by the constructor on a free port, stopped and joined by the destructor.
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing_http {

struct ServedReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;                       // wait this long before answering (cut short at stop)
    std::optional<size_t> declaredLength;  // a Content-Length larger than the body cuts it short
    bool chunked = false;                  // no length at all
    int chunkDelayMs = 0;                  // a chunked body trickles: this pause before each chunk
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void route(const std::string& path, ServedReply reply);
    std::string url(std::string_view path) const;
    // The raw request text last received for the path, empty when none came.
    std::string lastRequest(const std::string& path) const;
    int hits(const std::string& path) const;
    // Replies to the path sent to their end, and those the client hung up on part way.
    int completed(const std::string& path) const;
    int abandoned(const std::string& path) const;

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, ServedReply> routes_;
    std::map<std::string, std::string> requests_;
    std::map<std::string, int> hits_;
    std::map<std::string, int> completed_;
    std::map<std::string, int> abandoned_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 where nothing listens.
int closedLoopbackPort();

}  // namespace testing_http
