#pragma once
// Every platform service the game uses, by reference. The desktop build fills it from
// DesktopPlatform, tests from FakePlatform; modules take the services they need from it.
#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/GameNetwork.h"
#include "engine/platform/Http.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/System.h"

namespace engine {

struct Platform {
    Files& files;
    Http& http;
    Audio& audio;
    const DeviceInfo& device;
    System& system;
    Notifications& notifications;
    GameNetwork& gameNetwork;
    Analytics& analytics;
    Ads& ads;
};

}  // namespace engine
