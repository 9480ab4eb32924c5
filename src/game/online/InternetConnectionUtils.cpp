#include "game/online/InternetConnectionUtils.h"

namespace online {
namespace {

// The server answered: with a status, or with more body than the platform takes.
bool serverAnswered(const engine::HttpResponse& reply) {
    return reply.outcome == engine::HttpOutcome::Completed || reply.outcome == engine::HttpOutcome::TooLarge;
}

}  // namespace

void InternetConnectionUtils::updateInternetStatus(std::function<void()> callback) {
    engine::HttpRequest request(s_.probeUrl);
    request.owner = lifeline_.ref();
    s_.http.get(std::move(request), [this, callback = std::move(callback)](const engine::HttpResponse& reply) {
        isWorking_ = serverAnswered(reply);
        if (callback) callback();
    });
}

}  // namespace online
