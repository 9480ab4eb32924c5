#pragma once
// Every platform service as a fake, for a test's App: in-memory files, scripted HTTP, silent
// audio, a phone-like device, recorded dialogs, notifications, game network, analytics and
// ads. platform() hands them to the game as one Platform.
#include "engine/core/MainQueue.h"
#include "engine/platform/Platform.h"
#include "engine/testing/fakes/FakeAds.h"
#include "engine/testing/fakes/FakeAnalytics.h"
#include "engine/testing/fakes/FakeAudio.h"
#include "engine/testing/fakes/FakeFiles.h"
#include "engine/testing/fakes/FakeGameNetwork.h"
#include "engine/testing/fakes/FakeHttp.h"
#include "engine/testing/fakes/FakeNotifications.h"
#include "engine/testing/fakes/FakeSystem.h"
#include "engine/time/Clock.h"

namespace engine {

class FakePlatform {
public:
    FakePlatform(MainQueue& queue, const Clock& clock)
        : http(queue, clock, files), system(queue), gameNetwork(queue) {
        device = DeviceInfo{"iPhone", "Linux", "6.1", "x86_64", "1.0.0", "device", "en", 640, 1136};
    }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    Platform platform() {
        return Platform{files, http, audio, device, system, notifications, gameNetwork, analytics, ads};
    }

    FakeFiles files;
    FakeHttp http;
    FakeAudio audio;
    DeviceInfo device;
    FakeSystem system;
    FakeNotifications notifications;
    FakeGameNetwork gameNetwork;
    FakeAnalytics analytics;
    FakeAds ads;
};

}  // namespace engine
