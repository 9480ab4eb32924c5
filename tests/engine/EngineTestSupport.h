#pragma once
// Small pieces that several engine tests build scenes and pictures with.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/scene/Scene.h"

namespace engine::testsupport {

// Where the pictures of the tests go, to be looked at: <build>/screenshots, or
// $QUORVANE_SCREENSHOT_DIR when it is set.
inline std::filesystem::path shotDir() {
    const char* env = std::getenv("QUORVANE_SCREENSHOT_DIR");
    return env ? std::filesystem::path(env) : std::filesystem::path(QUORVANE_SCREENSHOT_DIR);
}

// A scene made of a function, for tests.
class FunctionScene : public Scene {
public:
    explicit FunctionScene(std::function<void(Scene&)> build) : build_(std::move(build)) {}
    void create(const SceneEvent&) override { build_(*this); }

private:
    std::function<void(Scene&)> build_;
};

}  // namespace engine::testsupport
