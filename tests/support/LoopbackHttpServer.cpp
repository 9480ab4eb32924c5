/*
 * Serves scripted HTTP replies on a loopback socket and counts how each one ended. An acceptor
 * thread polls the listening socket and starts a thread per connection, which reads the request
 * head, looks up the reply by path, sends it whole or in chunks and records the outcome. The
 * tables of routes, requests and counters are shared with the test's thread under one mutex.
 * Stopping sets a flag and wakes the delayed replies, then joins the acceptor before the
 * connections.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_http {
namespace {

int boundSocket(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, which getsockname reads back below.
    addr.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("cannot bind a loopback socket");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// False when the client went away (a test that aborts on purpose).
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
        // whole test process. A send may take part of the bytes, hence the loop.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Takes the text between the first two spaces and drops the query: "GET /a?x=1 HTTP/1.1" gives
// "/a". Routes and counters are therefore keyed without a query. A malformed request line gives an
// empty path.
std::string requestPath(const std::string& request) {
    const size_t start = request.find(' ');
    const size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    std::string target = request.substr(start + 1, end - start - 1);
    return target.substr(0, target.find('?'));
}

}  // namespace

// The port is bound but never listened on, then released, so its number comes from the kernel and
// not from a fixed guess.
int closedLoopbackPort() {
    int port = 0;
    ::close(boundSocket(&port));
    return port;
}

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = boundSocket(&port_);
    ::listen(listenFd_, 16);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // The flag is set under the mutex so that a reply just about to wait cannot miss the
        // notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // The acceptor goes first: once it has ended, nothing can add to connections_, and the loop
    // below can walk it without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
}

void LoopbackHttpServer::route(const std::string& path, ServedReply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LoopbackHttpServer::lastRequest(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? std::string() : it->second;
}

int LoopbackHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int LoopbackHttpServer::completed(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = completed_.find(path);
    return it == completed_.end() ? 0 : it->second;
}

int LoopbackHttpServer::abandoned(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = abandoned_.find(path);
    return it == abandoned_.end() ? 0 : it->second;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 50 ms limit bounds how long the loop takes to notice stopping_ when no client
        // connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackHttpServer::serve(int fd) {
    // The two-second receive limit keeps a silent client from holding this thread, and with it the
    // destructor, forever.
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[4096];
    // Reading stops at the blank line that ends the headers; body bytes are kept if they arrived
    // along with them.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    const std::string path = requestPath(request);
    ServedReply reply{404, "no such route", {}, 0, std::nullopt, false};
    {
        std::unique_lock lock(mutex_);
        requests_[path] = request;
        // The hit is counted before any delay, so a test can see that a request has arrived while
        // its reply is still pending.
        ++hits_[path];
        // The reply is copied, so the test may script the path anew while this one is being sent.
        if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
        // The wait releases the mutex, so other connections and the test's queries go on
        // meanwhile.
        if (reply.delayMs > 0)
            stopped_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_.load(); });
        // A request caught here by the stop stays a hit but counts as neither completed nor
        // abandoned.
        if (stopping_) {
            ::close(fd);
            return;
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    bool whole = true;
    if (reply.chunked) {
        head += "Transfer-Encoding: chunked\r\n\r\n";
        whole = sendAll(fd, head);
        // A body of 2500 bytes goes out as chunks of 1000, 1000 and 500; an empty one sends just
        // the terminator.
        for (size_t at = 0; whole && at < reply.body.size(); at += 1000) {
            if (reply.chunkDelayMs > 0) {
                std::unique_lock lock(mutex_);
                if (stopped_.wait_for(lock, std::chrono::milliseconds(reply.chunkDelayMs),
                                      [this] { return stopping_.load(); })) {
                    whole = false;
                    break;
                }
            }
            const std::string chunk = reply.body.substr(at, 1000);
            char size[16];
            // Chunk sizes are written in hexadecimal, so 1000 becomes "3e8".
            std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            whole = sendAll(fd, std::string(size) + chunk + "\r\n");
        }
        whole = whole && sendAll(fd, "0\r\n\r\n");
    } else {
        // With a declared length of 100 and a 40-byte body, the client is left waiting for 60
        // bytes when the connection closes. The reply still counts as completed, because all the
        // server had was sent.
        head += "Content-Length: " + std::to_string(reply.declaredLength.value_or(reply.body.size())) + "\r\n\r\n";
        whole = sendAll(fd, head + reply.body);
    }
    {
        std::lock_guard lock(mutex_);
        ++(whole ? completed_ : abandoned_)[path];
    }
    ::shutdown(fd, SHUT_WR);
    // Closing with unread input can reset the connection and cost the client the end of the reply.
    // Reading on until the client closes, or the receive limit passes, avoids that.
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
}

}  // namespace testing_http
