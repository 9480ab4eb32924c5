/*
 * Fetches one class's records and reduces the exchange to an array or nothing. queryClass() sends
 * the request, handleReply() checks outcome, status and body in turn, and failures meet in fail(),
 * which logs a redacted line before calling the handler. The keys must be set before the first
 * query, since they are copied into its headers.
 */
#include "game/online/BackendRestClient.h"

namespace online {
namespace {

// An empty secret would match at every position, so it is skipped; the keys are empty until
// setKeys() is called. The search resumes behind the inserted mark, otherwise a secret such as
// "key" would be found again inside "<rest key>" without end.
void replaceAll(std::string& text, const std::string& secret, const std::string& mark) {
    if (secret.empty()) return;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mark.size()))
        text.replace(at, secret.size(), mark);
}

std::string outcomeText(const engine::HttpResponse& response) {
    switch (response.outcome) {
        case engine::HttpOutcome::Completed: return "status " + std::to_string(response.status);
        case engine::HttpOutcome::NetworkError: return "network error: " + response.error;
        case engine::HttpOutcome::TimedOut: return "timed out";
        case engine::HttpOutcome::TooLarge: return "reply too large";
        case engine::HttpOutcome::Refused: return "refused: " + response.error;
        case engine::HttpOutcome::FileError: return "file error: " + response.error;
    }
    // Reached only by an outcome value outside the cases above.
    return "failed";
}

}  // namespace

void BackendRestClient::setKeys(std::string applicationId, std::string restKey) {
    applicationId_ = std::move(applicationId);
    restKey_ = std::move(restKey);
}

std::string BackendRestClient::redact(std::string text) const {
    replaceAll(text, applicationId_, "<application id>");
    replaceAll(text, restKey_, "<rest key>");
    return text;
}

void BackendRestClient::queryClass(const std::string& className, ResultsHandler onResults) {
    engine::HttpRequest request(options_.endpoint + "classes/" + className + "?");
    // The headers hold copies, so a later setKeys() affects only queries made after it.
    request.headers = {{"X-Parse-Application-Id", applicationId_},
                       {"X-Parse-REST-API-Key", restKey_},
                       {"Content-Type", "application/json"}};
    request.timeoutMs = options_.timeoutMs;
    request.owner = lifeline_.ref();
    http_.get(std::move(request), [this, className, onResults = std::move(onResults)](const engine::HttpResponse& r) {
        handleReply(className, r, onResults);
    });
}

void BackendRestClient::handleReply(const std::string& className, const engine::HttpResponse& response,
                                    const ResultsHandler& onResults) {
    // Statuses 200 to 399 go on to the body check, so a 304 with an empty body fails there as not
    // being JSON.
    if (response.isError() || response.status < 200 || response.status >= 400)
        return fail(className, outcomeText(response), onResults);
    core::Json reply;
    try {
        reply = core::Json::parse(response.body);
    } catch (const core::Json::parse_error& error) {
        // The parser's message quotes the body, which is the server's text: name only where.
        return fail(className, "the reply is not JSON (error near byte " + std::to_string(error.byte) + ")", onResults);
    }
    if (!reply.is_object() || !reply.contains("results") || !reply["results"].is_array())
        return fail(className, "the reply holds no \"results\" array", onResults);
    // Only the array is handed on, moved out of the local reply; the object's other members are
    // dropped. An empty array is a success and differs from nothing.
    onResults(std::move(reply["results"]));
}

// The whole line is redacted after it is put together, so keys inside the class name or the reason
// are covered too. The handler is called without a check and must not be empty.
void BackendRestClient::fail(const std::string& className, const std::string& why, const ResultsHandler& onResults) {
    log_.info(redact("backend: the query of " + className + " failed (" + why + "); nothing is stored for it"));
    onResults(std::nullopt);
}

}  // namespace online
