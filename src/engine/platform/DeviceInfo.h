#pragma once
// What the game may know of the device it runs on. Layouts compare the model name whole
// ("iPhone", "iPad") and read the screen's pixel size; the support mail carries the rest.
#include <string>

namespace engine {

struct DeviceInfo {
    std::string model;              // "iPhone", "iPad", or the desktop's own name
    std::string platformName;       // the operating system, e.g. "Linux"
    std::string platformVersion;    // its version
    std::string architecture;       // processor architecture, e.g. "x86_64"
    std::string buildVersion;       // the game's version
    std::string environment;        // "device" or "simulator"
    std::string preferredLanguage;  // the player's language code, e.g. "fr"
    int pixelWidth = 0;             // screen size in pixels, portrait
    int pixelHeight = 0;
};

}  // namespace engine
