#pragma once
// The backend's REST interface, as far as the game uses it: the records of one class, fetched
// with the application identifier and the REST key. The reply comes back through the frame
// loop; once the client is gone, nothing more is delivered.
//
// The keys travel in request headers only. Every text this client logs or hands on passes
// through redact(), because the backend's own addresses (its file addresses) can carry the
// application identifier.
#include "engine/core/Lifeline.h"
#include "engine/platform/Http.h"
#include "game/core/RecordJson.h"
#include "game/shell/VRKLog.h"

#include <functional>
#include <optional>
#include <string>

namespace online {

class BackendRestClient {
public:
    struct Options {
        std::string endpoint;    // ends in "/1/"
        int timeoutMs = 30000;   // the whole exchange of one query
    };
    // The class's "results" array, or nothing when the query failed.
    using ResultsHandler = std::function<void(std::optional<core::Json> results)>;

    BackendRestClient(engine::Http& http, shell::VRKLog& log, Options options)
        : http_(http), log_(log), options_(std::move(options)) {}
    BackendRestClient(const BackendRestClient&) = delete;
    BackendRestClient& operator=(const BackendRestClient&) = delete;

    void setKeys(std::string applicationId, std::string restKey);

    // GET <endpoint>classes/<className>? with the keys. A status of 400 or more, a network
    // failure, a time-out, a body that does not decode or that holds no "results" array is a
    // failure: logged (without the reason's keys) and handed on as nothing.
    void queryClass(const std::string& className, ResultsHandler onResults);

    // The text with the application identifier and the REST key blotted out.
    std::string redact(std::string text) const;

private:
    void handleReply(const std::string& className, const engine::HttpResponse& response,
                     const ResultsHandler& onResults);
    void fail(const std::string& className, const std::string& why, const ResultsHandler& onResults);

    engine::Http& http_;
    shell::VRKLog& log_;
    Options options_;
    std::string applicationId_;
    std::string restKey_;
    engine::Lifeline lifeline_;  // replies stop with the client
};

}  // namespace online
