#pragma once
// The backend of the journey's game, on loopback: the starting values, the banner switch on,
// a cross-promotion list of one entry with its picture, and the connectivity probe answering.
// The real game talks to it over HTTP; the twin's fake HTTP service is given the same answers.
#include "engine/testing/fakes/FakeHttp.h"
#include "game/shell/BuildSettings.h"
#include "support/LoopbackHttpServer.h"

#include <map>
#include <string>

namespace journey {

class JourneyBackend {
public:
    JourneyBackend();

    // The environment that points the real game at it.
    std::map<std::string, std::string> gameEnv() const;
    // The same answers for the twin, at the addresses of its settings.
    void answer(engine::FakeHttp& http, const game::BuildSettings& settings) const;

    static constexpr const char* K_ENTRY = "journeyGame1";

private:
    testing_http::LoopbackHttpServer server_;     // first: the addresses below name its port
    std::map<std::string, std::string> classes_;  // class name -> reply body
    std::string bannerUrl_, banner_;
};

}  // namespace journey
